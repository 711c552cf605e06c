// Whether the player can use the tuning frame and the save button, and whom the frame names,
// after each thing the player does: all of it follows from the session's list, selection and
// the car clicked last.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/car_tables.h"
#include "support/listed_cars.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

struct Shown {
    bool frameEnabled;
    bool saveEnabled;
    FramedCar framed;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{frame " << (shown.frameEnabled ? "on" : "off") << ", save "
         << (shown.saveEnabled ? "on" : "off") << ", framed " << static_cast<int>(shown.framed)
         << "}";
}

Shown ShownBy(const EditingSession& session) {
    return {session.TuningFrameEnabled(), session.SaveEnabled(), session.framedCar};
}

// A tunable car 2 in row 0 and a second car 3 in row 1, which the game keeps no block for.
const std::vector<test::StoredCar> kCars = {{2, 1, {}, 0}, {3, 88, {}, 0}};

struct StateCase {
    std::string name;
    std::function<void(test::EditorDriver&, const test::TempFolder&)> steps;
    Shown shown;
};

class FrameAndSaveStates : public test::ListedCars,
                           public ::testing::WithParamInterface<StateCase> {};

TEST_P(FrameAndSaveStates, FollowWhatThePlayerDid) {
    ASSERT_NO_FATAL_FAILURE(Show(kCars));
    GetParam().steps(editor, folder);
    EXPECT_EQ(ShownBy(editor.session()), GetParam().shown);
}

void OpenMissing(test::EditorDriver& editor, const test::TempFolder& folder) {
    editor.Open(folder / "fehlt", "fehlt");
}

INSTANTIATE_TEST_SUITE_P(
    Acts, FrameAndSaveStates,
    ::testing::Values(
        StateCase{"Listed", [](auto&, auto&) {}, {true, false, FramedCar::None}},
        StateCase{"TunableClicked",
                  [](auto& editor, auto&) { editor.ClickRow(0); },
                  {true, true, FramedCar::Named}},
        StateCase{"DuplicateClicked",
                  [](auto& editor, auto&) { editor.ClickRow(1); },
                  {false, false, FramedCar::Duplicate}},
        StateCase{"TunableAfterDuplicate",
                  [](auto& editor, auto&) {
                      editor.ClickRow(1);
                      editor.ClickRow(0);
                  },
                  {true, true, FramedCar::Named}},
        // A new list opens the frame again but keeps its caption.
        StateCase{"DuplicateThenListedAgain",
                  [](auto& editor, auto&) {
                      editor.ClickRow(1);
                      editor.ChooseCareerCars();
                  },
                  {true, false, FramedCar::Duplicate}},
        StateCase{"OptionWithoutCars",
                  [](auto& editor, auto&) {
                      editor.ClickRow(0);
                      editor.ChooseMyCars();
                  },
                  {false, false, FramedCar::Named}},
        StateCase{"Saved",
                  [](auto& editor, auto&) {
                      editor.ClickRow(0);
                      editor.Save();
                  },
                  {true, false, FramedCar::Named}},
        StateCase{"SavedThenClickedAgain",
                  [](auto& editor, auto&) {
                      editor.ClickRow(0);
                      editor.Save();
                      editor.ClickRow(0);
                  },
                  {true, true, FramedCar::Named}},
        // A refused file leaves no car to tune: the frame keeps its caption but is closed.
        StateCase{"RefusedFileAfterATunableCar",
                  [](auto& editor, auto& folder) {
                      editor.ClickRow(0);
                      OpenMissing(editor, folder);
                  },
                  {false, false, FramedCar::Named}},
        StateCase{"RefusedFileAfterADuplicate",
                  [](auto& editor, auto& folder) {
                      editor.ClickRow(1);
                      OpenMissing(editor, folder);
                  },
                  {false, false, FramedCar::Duplicate}},
        StateCase{"RefusedFileAfterAnEmptyList",
                  [](auto& editor, auto& folder) {
                      editor.ChooseMyCars();
                      OpenMissing(editor, folder);
                  },
                  {false, false, FramedCar::None}}),
    [](const auto& info) { return info.param.name; });

TEST(FrameAndSaveStatesAtStart, FrameIsReadyExactlyWhenTheCarListKnowsCars) {
    EXPECT_EQ(ShownBy(test::EditorDriver(test::NumberedCars(3)).session()),
              (Shown{true, false, FramedCar::None}));
    EXPECT_EQ(ShownBy(test::EditorDriver(test::NumberedCars(0)).session()),
              (Shown{false, false, FramedCar::None}));
}

// The save button is off after a save; the act itself saves nothing more until a car is
// clicked again, whoever calls it.
using SavedCar = test::ListedCars;

TEST_F(SavedCar, SavingTwiceWithoutAClickWritesOnce) {
    ASSERT_NO_FATAL_FAILURE(Show(kCars));
    editor.ClickRow(0);
    editor.Save();
    editor.Save();
    EXPECT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "Spiel01.~2"));
}

}  // namespace
}  // namespace kolbenhub
