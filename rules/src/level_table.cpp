#include "rules/level_table.h"

namespace kolbenhub {

namespace {

using enum LevelListKind;

// Lists per group, in category order: engine, gearbox, suspension, nitro, tyres, brakes, turbo.
constexpr std::array<GroupLists, 6> kGroupLists = {{
    {L4, L4, L3, L4, L3, L4, L3},
    {L5, L5, L4, L4, L4, L5, L4},
    {L3, L3, L2, L4, L3, L3, L2},
    {L2, L2, L2, L4, L2, L2, L2},
    {L1, L1, L1, L4, L1, L1, L1},
    {L1, L1, L1, L1, L1, L1, L1},
}};

}  // namespace

const GroupLists& LevelGroupLists(int levelGroup) {
    return kGroupLists.at(static_cast<std::size_t>(levelGroup - 1));
}

}  // namespace kolbenhub
