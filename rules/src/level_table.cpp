#include "rules/level_table.h"

#include <algorithm>

namespace kolbenhub {

namespace {

using enum LevelListKind;

constexpr std::array<std::string_view, 5> kL5 = {"Serie", "Race", "Pro", "Super Pro", "Ultimate"};
constexpr std::array<std::string_view, 4> kL4 = {"Serie", "Pro", "Super Pro", "Ultimate"};
constexpr std::array<std::string_view, 3> kL3 = {"Serie", "Super Pro", "Ultimate"};
constexpr std::array<std::string_view, 2> kL2 = {"Serie", "Ultimate"};
constexpr std::array<std::string_view, 1> kL1 = {"Serie"};

// Lists per group, in category order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo.
constexpr std::array<GroupLists, 6> kGroupLists = {{
    {L4, L4, L3, L4, L3, L4, L3},
    {L5, L5, L4, L4, L4, L5, L4},
    {L3, L3, L2, L4, L3, L3, L2},
    {L2, L2, L2, L4, L2, L2, L2},
    {L1, L1, L1, L4, L1, L1, L1},
    {L1, L1, L1, L1, L1, L1, L1},
}};

// The level group (1 to 6) of each car index from 1 to 50, in the car list's order.
constexpr std::array<int, 50> kGroupOfCar = {1, 2, 2, 2, 2, 3, 3, 2, 4, 1,   // 1 to 10
                                             2, 3, 4, 2, 1, 1, 2, 1, 2, 4,   // 11 to 20
                                             2, 1, 1, 3, 1, 4, 1, 2, 1, 2,   // 21 to 30
                                             2, 1, 5, 5, 5, 6, 6, 6, 5, 3,   // 31 to 40
                                             5, 1, 1, 6, 6, 6, 6, 6, 6, 5};  // 41 to 50

}  // namespace

std::span<const std::string_view> LevelNames(LevelListKind kind) {
    switch (kind) {
        case L5:
            return kL5;
        case L4:
            return kL4;
        case L3:
            return kL3;
        case L2:
            return kL2;
        case L1:
            break;
    }
    return kL1;
}

std::optional<GroupLists> LevelGroupLists(long long carIndex) {
    if (carIndex < 1 || carIndex > static_cast<long long>(kGroupOfCar.size())) {
        return std::nullopt;
    }
    return kGroupLists[kGroupOfCar[static_cast<std::size_t>(carIndex - 1)] - 1];
}

}  // namespace kolbenhub
