// A click on a row of the car list: the tuning frame shows that car, or locks a car held twice.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/categories.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

using test::SelectedLevels;
using test::Selection;
using CarSelectionTest = test::ListedCars;

// 87 is one below 88, the data set that marks a car held twice, so this test and the next pin both
// sides of that limit.
TEST_F(CarSelectionTest, DataSet87ShowsTheCar) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 87, {4, 4, 3, 3, 3, 4, 3}, 0}}));
    editor.ClickRow(0);
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_EQ(editor.session().framedCar, FramedCar::Named);
    EXPECT_EQ(editor.session().framedCarName, "Wagen 2");
    EXPECT_TRUE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{0});
    // Levels are indexes into each list, counted from 0 for "Serie", so Engine level 4 is the
    // fifth entry, the name checked next.
    EXPECT_EQ(SelectedLevels(editor), (Selection{4, 4, 3, 3, 3, 4, 3}));
    EXPECT_EQ(editor.SelectedEntry(Engine), "Ultimate [max]");
}

TEST_F(CarSelectionTest, DataSet88LocksTheCarAndKeepsTheBoxes) {
    // 127 has all seven low bits set, so the first click checks every Junkman box and leaves
    // something for the locked row to keep.
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 1, 1, 1, 1, 1, 1}, 127}, {9, 88, {}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kDuplicateCar});
    EXPECT_EQ(editor.session().framedCar, FramedCar::Duplicate);
    EXPECT_FALSE(editor.session().TuningFrameEnabled());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{1});
    // The checks come from car 2, as car 9 is stored with 0. No box is locked by itself, since
    // neither car has a lock in the rules; the disabled frame does the locking.
    for (const CategoryTuning& tuning : editor.session().tuning) {
        EXPECT_TRUE(tuning.junkman);
        EXPECT_FALSE(tuning.junkmanLocked);
    }
    EXPECT_EQ(editor.LevelEntries(Engine),
              (std::vector<std::string>{"Serie", "Ultimate [max]"}));  // car 9's list
    // The level lists do change to the locked car's, but nothing is selected in them.
    EXPECT_EQ(SelectedLevels(editor), Selection{});
}

TEST_F(CarSelectionTest, NormalRowAfterALockedOneUnlocksTheFrame) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 88, {}, 0}, {9, 1, {1, 1, 1, 1, 1, 1, 1}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_TRUE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().framedCar, FramedCar::Named);
    EXPECT_EQ(editor.session().framedCarName, "Wagen 9");
    // The one message is from the locked row; the second click must add none.
    EXPECT_EQ(editor.messages.shown.size(), 1u);
}

// Everything a click could change but the highlighted row, with the messages shown so far.
struct Window {
    // Held by value, so a later click on the editor cannot alter an earlier look.
    EditingSession session;
    std::size_t messages;
};

Window Look(const test::EditorDriver& editor) {
    Window window{editor.session(), editor.messages.shown.size()};
    window.session.selectedRow.reset();
    return window;
}

// Compares member by member, so a failure names what changed. A new member of the session goes
// unchecked until it gets a line here.
void ExpectUnchanged(const Window& before, const Window& after) {
    EXPECT_EQ(after.session.Rows(), before.session.Rows());
    EXPECT_EQ(after.session.FileName(), before.session.FileName());
    EXPECT_EQ(after.session.framedCar, before.session.framedCar);
    EXPECT_EQ(after.session.framedCarName, before.session.framedCarName);
    EXPECT_EQ(after.session.TuningFrameEnabled(), before.session.TuningFrameEnabled());
    EXPECT_EQ(after.session.SaveEnabled(), before.session.SaveEnabled());
    EXPECT_EQ(after.session.tuning, before.session.tuning);
    // Comparing counts is enough only while nothing clears the messages between the two looks.
    EXPECT_EQ(after.messages, before.messages);
}

TEST_F(CarSelectionTest, PlaceholderRowAfterARefusedFileChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 2, 3, 1, 2, 3, 1}, 5}}));
    editor.ClickRow(0);
    const test::TempFolder folder;
    editor.Open(folder / "fehlt", "fehlt");  // refused: no save game is loaded any more
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kSaveGameMissing});
    // Taken after the refusal, so its message and any effect on the frame count as before, and
    // only the next click is measured.
    const Window before = Look(editor);
    ASSERT_TRUE(editor.session().ListsNoSaveGame());
    editor.ClickRow(0);
    ExpectUnchanged(before, Look(editor));
    // Like any list, it highlights the row clicked.
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{0});
}

TEST_F(CarSelectionTest, PlaceholderRowAtStartChangesNothing) {
    const Window before = Look(editor);
    editor.ClickRow(0);
    ExpectUnchanged(before, Look(editor));
}

TEST_F(CarSelectionTest, TheSelectedRowFollowsEveryClickOnACar) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {}, 0}, {3, 88, {}, 0}, {4, 2, {}, 0}}));
    // Starts at the last row, so a selection stuck at 0 fails at once, and passes through the
    // locked car in row 1.
    for (const std::size_t row : {2u, 1u, 0u}) {
        editor.ClickRow(row);
        EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{row});
    }
}

}  // namespace
}  // namespace kolbenhub
