#pragma once

// The editor's handlers wired to fake controls the way the window wires them to its own,
// started in the window's start state: no save game loaded.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "editor/editor_handlers.h"
#include "editor/form.h"
#include "editor/title.h"
#include "format/car_table.h"
#include "format/categories.h"
#include "support/fake_controls.h"

namespace kolbenhub::test {

class Editor {
public:
    explicit Editor(CarTable carTable, const Disk& disk = SystemDisk());
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The player presses "Spielstand laden" and picks the file, or cancels.
    void Open(const std::filesystem::path& path, const std::string& fileTitle);
    void CancelOpen();
    // The save game is in memory as if it had been read; then the search runs.
    bool Load(const SaveBytes& save);
    // The player clicks one of the two filter options.
    void ChooseMyCars();
    void ChooseCareerCars();
    // `row` counts from 0, like the list view.
    void ClickRow(std::size_t row);
    void ChooseLevel(Category category, std::size_t position);
    void SetBox(Category category, bool checked);
    void Save();

    FakeLevelList& Levels(Category category) { return levels[category]; }
    FakeCheckBox& Box(Category category) { return boxes[category]; }

    CarTable cars;
    FormState state;
    MessageLog messages;
    ScriptedOpenDialog dialog;
    FakeListView list;
    FakeControl title;
    FakeControl frame2;
    FakeControl cmdSave;
    FakeFilterOptions options;
    std::array<FakeLevelList, kCategoryCount> levels;
    std::array<FakeCheckBox, kCategoryCount> boxes;
    FormControls controls;
    EditorHandlers handlers;
};

}  // namespace kolbenhub::test
