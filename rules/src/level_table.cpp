#include "rules/level_table.h"

#include "rules/car_rules.h"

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
    const std::optional<CarRules> rules = RulesOfCar(carIndex);
    if (!rules) {
        return std::nullopt;
    }
    return kGroupLists[static_cast<std::size_t>(rules->levelGroup - 1)];
}

}  // namespace kolbenhub
