#pragma once

// The editor as the window builds it, with the dialogs as plain data, driven as the player
// drives the window: each method is one thing the player does, and the session is what the
// window would show.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "editor/editor.h"
#include "format/car_table.h"
#include "format/categories.h"
#include "support/fake_view.h"

namespace kolbenhub::test {

class EditorDriver {
public:
    explicit EditorDriver(CarTable cars, const Disk& disk = SystemDisk());
    EditorDriver(const EditorDriver&) = delete;
    EditorDriver& operator=(const EditorDriver&) = delete;

    // The player presses "Spielstand laden" and picks the file, or cancels.
    void Open(const std::filesystem::path& path, const std::string& fileTitle);
    void CancelOpen();
    // The file is named on the command line or dropped onto the window.
    void OpenFromOutside(const std::filesystem::path& path, const std::string& fileTitle) {
        editor_.OpenFile(ChosenFile{path, fileTitle});
    }
    // The player switches to one of the two filter options.
    void ChooseMyCars() { editor_.ShowCars(CarFilter::MyCars); }
    void ChooseCareerCars() { editor_.ShowCars(CarFilter::CareerCars); }
    // `row` counts from 0, like the list view.
    void ClickRow(std::size_t row) { editor_.SelectCar(row); }
    void ChooseLevel(Category category, std::size_t level) { editor_.ChooseLevel(category, level); }
    void SetBox(Category category, bool ticked) { editor_.SetJunkmanPart(category, ticked); }
    void Save() { editor_.SaveChanges(); }

    const EditingSession& session() const { return editor_.Session(); }
    // What the list shows in a cell of a row, counted from 0.
    std::string Cell(std::size_t row, Column column) const;
    std::array<std::string, kColumnCount> Texts(std::size_t row) const;

    MessageLog messages;
    ScriptedOpenDialog dialog;

private:
    FakeView view_{messages, dialog};
    Editor editor_;
};

}  // namespace kolbenhub::test
