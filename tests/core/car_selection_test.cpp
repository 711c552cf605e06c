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
    EXPECT_TRUE(editor.frame2.enabled);
    EXPECT_EQ(editor.frame2.text, "Wagen 2");
    EXPECT_TRUE(editor.cmdSave.enabled);
    EXPECT_EQ(editor.state.SelectedRowIndex, 1u);
    EXPECT_EQ(SelectedLevels(editor), (Selection{4, 4, 3, 3, 3, 4, 3}));
    EXPECT_EQ(editor.Levels(Motor).entries.at(4), "Ultimate [max]");
}

TEST_F(CarSelectionTest, DataSet88LocksTheCarAndKeepsTheBoxes) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 1, 1, 1, 1, 1, 1}, 127}, {9, 88, {}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kDuplicateCar});
    EXPECT_EQ(editor.frame2.text, "Wagen zur Zeit gesperrt!");
    EXPECT_FALSE(editor.frame2.enabled);
    EXPECT_FALSE(editor.cmdSave.enabled);
    EXPECT_EQ(editor.state.SelectedRowIndex, 2u);
    for (const test::FakeCheckBox& box : editor.boxes) {
        EXPECT_TRUE(box.checked);
        EXPECT_TRUE(box.enabled);
    }
    EXPECT_EQ(editor.Levels(Motor).entries,
              (std::vector<std::string>{"Serie", "Ultimate [max]"}));  // car 9's list
    EXPECT_EQ(SelectedLevels(editor), Selection{});
}

TEST_F(CarSelectionTest, NormalRowAfterALockedOneUnlocksTheFrame) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 88, {}, 0}, {9, 1, {1, 1, 1, 1, 1, 1, 1}, 0}}));
    editor.ClickRow(0);
    editor.ClickRow(1);
    EXPECT_TRUE(editor.frame2.enabled);
    EXPECT_TRUE(editor.cmdSave.enabled);
    EXPECT_EQ(editor.frame2.text, "Wagen 9");
    EXPECT_EQ(editor.messages.shown.size(), 1u);
}

// Everything a click could change.
struct Window {
    std::vector<CarRow> rows;
    std::optional<std::size_t> selectedRow;
    std::string frameText;
    bool frameEnabled;
    bool saveEnabled;
    std::array<std::vector<std::string>, kCategoryCount> entries;
    Selection levels;
    std::array<bool, kCategoryCount> checked;
    std::array<bool, kCategoryCount> enabled;
    std::size_t messages;
    std::size_t selectedRowIndex;

    bool operator==(const Window&) const = default;
};

Window Look(const test::Editor& editor) {
    Window window{};
    window.rows = editor.list.rows;
    window.selectedRow = editor.list.selected;
    window.frameText = editor.frame2.text;
    window.frameEnabled = editor.frame2.enabled;
    window.saveEnabled = editor.cmdSave.enabled;
    window.levels = SelectedLevels(editor);
    for (int category = 0; category < kCategoryCount; ++category) {
        window.entries[category] = editor.levels[category].entries;
        window.checked[category] = editor.boxes[category].checked;
        window.enabled[category] = editor.boxes[category].enabled;
    }
    window.messages = editor.messages.shown.size();
    window.selectedRowIndex = editor.state.SelectedRowIndex;
    return window;
}

TEST_F(CarSelectionTest, PlaceholderRowAfterARefusedFileChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {1, 2, 3, 1, 2, 3, 1}, 5}}));
    editor.ClickRow(0);
    const test::TempFolder folder;
    editor.Open(folder / "fehlt", "fehlt");  // refused: no save game is loaded any more
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kSaveGameMissing});
    const Window before = Look(editor);
    ASSERT_EQ(editor.list.rows, std::vector<CarRow>{CarRow::Placeholder()});
    editor.ClickRow(0);
    EXPECT_TRUE(Look(editor) == before);
    EXPECT_EQ(editor.state.SelectedRowIndex, 1u);
}

TEST_F(CarSelectionTest, PlaceholderRowAtStartChangesNothing) {
    const Window before = Look(editor);
    editor.ClickRow(0);
    EXPECT_TRUE(Look(editor) == before);
    EXPECT_EQ(editor.state.SelectedRowIndex, 0u);
}

TEST_F(CarSelectionTest, SelectedRowIndexFollowsEveryClickOnACar) {
    ASSERT_NO_FATAL_FAILURE(Show({{2, 1, {}, 0}, {3, 88, {}, 0}, {4, 2, {}, 0}}));
    editor.ClickRow(2);
    EXPECT_EQ(editor.state.SelectedRowIndex, 3u);
    editor.ClickRow(1);
    EXPECT_EQ(editor.state.SelectedRowIndex, 2u);
    editor.ClickRow(0);
    EXPECT_EQ(editor.state.SelectedRowIndex, 1u);
}

}  // namespace
}  // namespace kolbenhub
