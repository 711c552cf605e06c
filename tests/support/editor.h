#pragma once

// The editor as the window builds it, with the dialogs as plain data, driven as the player
// drives the window: each method is one thing the player does, and the session is what the
// window would show.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "format/car_table.h"
#include "format/categories.h"
#include "support/fake_dialogs.h"

namespace kolbenhub::test {

// The bytes of the loaded save game; none while none is loaded.
SaveBytes LoadedBytes(const EditingSession& session);
// How many cars the other option lists, where the empty list says so.
std::optional<std::size_t> CarsUnderOtherFilter(const EditingSession& session);

class EditorDriver {
public:
    explicit EditorDriver(CarTable cars, const Disk& disk = SystemDisk());
    EditorDriver(const EditorDriver&) = delete;
    EditorDriver& operator=(const EditorDriver&) = delete;

    // The player picks the file in the dialog, names it on the command line or drops it.
    void Open(const std::filesystem::path& path, const std::string& name);
    // The player switches to one of the two filter options.
    void ChooseMyCars() { Show(editor_.ChooseFilter(CarFilter::MyCars)); }
    void ChooseCareerCars() { Show(editor_.ChooseFilter(CarFilter::CareerCars)); }
    // `row` counts from 0, like the list view.
    void ClickRow(std::size_t row) { Show(editor_.SelectCar(row)); }
    void ChooseLevel(Category category, std::size_t level) {
        Show(editor_.ChooseLevel(category, level));
    }
    void SetBox(Category category, bool ticked) { Show(editor_.SetJunkmanPart(category, ticked)); }
    void Save() { Show(editor_.SaveChanges()); }
    // The player said yes to a car list offered as their own.
    void AdoptCarList(const std::filesystem::path& file, const std::filesystem::path& ownFolder) {
        Show(editor_.AdoptCarList(file, ownFolder));
    }

    // The player chose a backup of the save game listed with these bytes and said yes.
    void RestoreBackup(const std::filesystem::path& save, const std::string& name,
                       const std::filesystem::path& backup, std::span<const std::uint8_t> listed);

    const EditingSession& session() const { return editor_.Session(); }
    // The entries of a category's level list as the window names them; none for no list.
    std::vector<std::string> LevelEntries(Category category) const;
    // The level list's entry being edited; empty when none is.
    std::string SelectedEntry(Category category) const;
    // What the list shows in a cell of a row, counted from 0.
    std::string Cell(std::size_t row, Column column) const;
    std::array<std::string, kColumnCount> Texts(std::size_t row) const;

    MessageLog messages;
    // The save games that opened, in order: the dialog starts in the last one's folder.
    std::vector<std::filesystem::path> opened;

private:
    // The message boxes the window shows after the act, one after the other.
    void Show(Messages told);

    Editor editor_;
};

}  // namespace kolbenhub::test
