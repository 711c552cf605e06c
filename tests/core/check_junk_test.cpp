// The rule that a Junkman part for Nitro or Turbo needs a level above "Serie", from both
// sides: the player checks the box, or chooses the level.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/junkman.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"

namespace kolbenhub {
namespace {

using test::expected::kJunkmanNitro;
using test::expected::kJunkmanTurbo;

using CheckJunkTestWithoutLevel = test::ListedCars;

enum class Via { Box, Level };

JunkmanParts Only(Category category) {
    JunkmanParts parts{};
    parts[category] = true;
    return parts;
}

struct JunkCase {
    std::string name;
    int carIndex;
    Category category;
    std::optional<std::size_t> level;  // the entry selected; nothing when none is
    bool boxChecked;
    Via via;  // what the player touched last
    std::optional<Message> message;
    bool checkedAfterwards;
};

class CheckJunkTest : public test::ListedCars, public ::testing::WithParamInterface<JunkCase> {};

// The player clicks the car, stored with levels that keep every part and, when the level is
// chosen last, the part under test already fitted; then touches the box or the list.
TEST_P(CheckJunkTest, RefusesOnlyNitroAndTurboOnSerie) {
    const JunkCase& c = GetParam();
    const std::uint8_t fitted =
        c.via == Via::Level && c.boxChecked ? JunkmanByte(Only(c.category)) : 0;
    ASSERT_NO_FATAL_FAILURE(Show({{c.carIndex, 1, test::FittingLevels(c.carIndex), fitted}}));
    editor.ClickRow(0);
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{});
    ASSERT_EQ(editor.session().tuning[c.category].junkman, c.via == Via::Level && c.boxChecked);
    if (c.via == Via::Box) {
        if (c.level) {
            editor.ChooseLevel(c.category, *c.level);
        }
        editor.SetBox(c.category, c.boxChecked);
    } else {
        editor.ChooseLevel(c.category, c.level.value());
    }
    const std::vector<Message> expected =
        c.message ? std::vector<Message>{*c.message} : std::vector<Message>{};
    EXPECT_EQ(editor.messages.shown, expected);
    EXPECT_EQ(editor.session().tuning[c.category].junkman, c.checkedAfterwards);
    EXPECT_EQ(editor.session().tuning[c.category].level, c.level);
}

// Car 1 offers four Nitro and three Turbo levels; car 36 only "Serie"; car 50 four Nitro
// levels and only "Serie" for Turbo. Which categories need a level is the rule's own, tested
// where the rules are; here, what the editor makes of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckJunkTest,
    ::testing::Values(
        JunkCase{"NitroBoxOnSerie", 1, Nitro, 0, true, Via::Box, kJunkmanNitro, false},
        JunkCase{"TurboBoxOnSerie", 1, Turbo, 0, true, Via::Box, kJunkmanTurbo, false},
        JunkCase{"SerieChosenUnderNitroBox", 1, Nitro, 0, true, Via::Level, kJunkmanNitro, false},
        JunkCase{"SerieChosenUnderTurboBox", 1, Turbo, 0, true, Via::Level, kJunkmanTurbo, false},
        JunkCase{"NitroBoxOnPro", 1, Nitro, 1, true, Via::Box, std::nullopt, true},
        JunkCase{"TurboBoxOnUltimate", 1, Turbo, 2, true, Via::Box, std::nullopt, true},
        JunkCase{"ProChosenUnderNitroBox", 1, Nitro, 1, true, Via::Level, std::nullopt, true},
        JunkCase{"UltimateChosenUnderTurboBox", 1, Turbo, 2, true, Via::Level, std::nullopt, true},
        JunkCase{"NitroBoxWhenSerieIsAllTheCarOffers", 36, Nitro, 0, true, Via::Box, std::nullopt,
                 true},
        JunkCase{"TurboBoxWhenSerieIsAllTheCarOffers", 50, Turbo, 0, true, Via::Box, std::nullopt,
                 true},
        JunkCase{"NitroBoxOnSerieOfCar50", 50, Nitro, 0, true, Via::Box, kJunkmanNitro, false},
        JunkCase{"SerieChosenWithoutNitroBox", 1, Nitro, 0, false, Via::Level, std::nullopt, false},
        JunkCase{"NitroBoxUncheckedOnSerie", 1, Nitro, 0, false, Via::Box, std::nullopt, false},
        JunkCase{"TurboBoxOfCarWithoutLists", 51, Turbo, std::nullopt, true, Via::Box, std::nullopt,
                 true}),
    [](const auto& info) { return info.param.name; });

// A list with entries but none selected: those of a car held twice, after the player clicked
// it and then the search ran again.
TEST_F(CheckJunkTestWithoutLevel, NitroBoxWithoutSelectedLevelIsKept) {
    ASSERT_NO_FATAL_FAILURE(Show({{1, 1, test::FittingLevels(1), 0}, {9, 88, {}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    editor.ChooseCareerCars();
    editor.messages.shown.clear();
    ASSERT_TRUE(editor.session().tuning[Nitro].levels.has_value());
    ASSERT_EQ(editor.session().tuning[Nitro].level, std::nullopt);
    editor.SetBox(Nitro, true);
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{});
    EXPECT_TRUE(editor.session().tuning[Nitro].junkman);
}

}  // namespace
}  // namespace kolbenhub
