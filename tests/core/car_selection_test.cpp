// A click on a row of the car list: the tuning frame shows that car, or locks a car held twice.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/categories.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace kolbenhub {
namespace {

using test::SelectedLevels;
using test::Selection;
using CarSelectionTest = test::ListedCars;

TEST_F(CarSelectionTest, DataSet87ShowsTheCar) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 87, {4, 4, 3, 3, 3, 4, 3}, 0}}));
    editor.ClickRow(0);
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_TRUE(editor.session().frameEnabled);
    EXPECT_EQ(editor.session().frameCaption, "Wagen 2");
    EXPECT_TRUE(editor.session().saveEnabled);
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{0});
    EXPECT_EQ(SelectedLevels(editor), (Selection{4, 4, 3, 3, 3, 4, 3}));
    EXPECT_EQ(editor.session().tuning[Engine].levels.at(4), "Ultimate [max]");
}

TEST_F(CarSelectionTest, DataSet88LocksTheCarAndKeepsTheBoxes) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 1, 1, 1, 1, 1, 1}, 127}, {9, 88, {}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kDuplicateCar});
    EXPECT_EQ(editor.session().frameCaption, "Wagen zur Zeit gesperrt!");
    EXPECT_FALSE(editor.session().frameEnabled);
    EXPECT_FALSE(editor.session().saveEnabled);
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{1});
    for (const CategoryTuning& tuning : editor.session().tuning) {
        EXPECT_TRUE(tuning.junkman);
        EXPECT_FALSE(tuning.junkmanLocked);
    }
    EXPECT_EQ(editor.session().tuning[Engine].levels,
              (std::vector<std::string>{"Serie", "Ultimate [max]"}));  // car 9's list
    EXPECT_EQ(SelectedLevels(editor), Selection{});
}

TEST_F(CarSelectionTest, NormalRowAfterALockedOneUnlocksTheFrame) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 88, {}, 0}, {9, 1, {1, 1, 1, 1, 1, 1, 1}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_TRUE(editor.session().frameEnabled);
    EXPECT_TRUE(editor.session().saveEnabled);
    EXPECT_EQ(editor.session().frameCaption, "Wagen 9");
    EXPECT_EQ(editor.messages.shown.size(), 1u);
}

// Everything a click could change but the highlighted row, with the messages shown so far.
struct Window {
    EditingSession session;
    std::size_t messages;
};

Window Look(const test::EditorDriver& editor) {
    Window window{editor.session(), editor.messages.shown.size()};
    window.session.selectedRow.reset();
    return window;
}

void ExpectUnchanged(const Window& before, const Window& after) {
    EXPECT_EQ(after.session.rows, before.session.rows);
    EXPECT_EQ(after.session.title, before.session.title);
    EXPECT_EQ(after.session.frameCaption, before.session.frameCaption);
    EXPECT_EQ(after.session.frameEnabled, before.session.frameEnabled);
    EXPECT_EQ(after.session.saveEnabled, before.session.saveEnabled);
    EXPECT_EQ(after.session.tuning, before.session.tuning);
    EXPECT_EQ(after.messages, before.messages);
}

TEST_F(CarSelectionTest, PlaceholderRowAfterARefusedFileChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 2, 3, 1, 2, 3, 1}, 5}}));
    editor.ClickRow(0);
    const test::TempFolder folder;
    editor.Open(folder / "fehlt", "fehlt");  // refused: no save game is loaded any more
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kSaveGameMissing});
    const Window before = Look(editor);
    ASSERT_EQ(editor.session().rows, std::vector<CarRow>{CarRow::Placeholder()});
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
    for (const std::size_t row : {2u, 1u, 0u}) {
        editor.ClickRow(row);
        EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{row});
    }
}

}  // namespace
}  // namespace kolbenhub
