#include "rules/level_table.h"

namespace kolbenhub {

namespace {

// The lists by the lowest level they offer above stock.
constexpr LevelList kRace = LevelList::FromRace;
constexpr LevelList kPro = LevelList::FromPro;
constexpr LevelList kSuperPro = LevelList::FromSuperPro;
constexpr LevelList kUltimate = LevelList::StockAndUltimate;
constexpr LevelList kNone = LevelList::StockOnly;

// Lists per group, in category order: engine, gearbox, suspension, nitro, tyres, brakes, turbo.
constexpr std::array<GroupLists, kLevelGroupCount> kGroupLists = {{
    {kPro, kPro, kSuperPro, kPro, kSuperPro, kPro, kSuperPro},
    {kRace, kRace, kPro, kPro, kPro, kRace, kPro},
    {kSuperPro, kSuperPro, kUltimate, kPro, kSuperPro, kSuperPro, kUltimate},
    {kUltimate, kUltimate, kUltimate, kPro, kUltimate, kUltimate, kUltimate},
    {kNone, kNone, kNone, kPro, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
}};

}  // namespace

const GroupLists& LevelGroupLists(int levelGroup) {
    return kGroupLists.at(static_cast<std::size_t>(levelGroup - 1));
}

}  // namespace kolbenhub
