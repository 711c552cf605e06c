#pragma once

// The editor: what the player does to the session, one act per method. The window calls the
// act for each change the player makes, by mouse, keyboard or an assistive technology, and
// draws the session afterwards; tests call the same acts.

#include <cstddef>
#include <optional>

#include "editor/editor_view.h"
#include "editor/session.h"
#include "format/car_table.h"
#include "format/disk.h"
#include "format/save_writer.h"
#include "rules/car_rules.h"

namespace kolbenhub {

class Editor {
public:
    // Starts in the window's first state: no save game loaded, no car chosen, the tuning frame
    // ready when there are cars to recognise, nothing to save.
    Editor(CarTable cars, EditorView& view, const Disk& disk);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    const EditingSession& Session() const { return session_; }

    // "Spielstand laden": the dialog, then the file chosen in it.
    void OpenSaveGame();
    // A file chosen outside the dialog: on the command line or dropped onto the window.
    void OpenFile(const ChosenFile& file);
    // One of the two options: lists the records of that kind.
    void ShowCars(CarFilter filter);
    // A row of the car list, from 0: the tuning frame shows that car.
    void SelectCar(std::size_t row);
    void ChooseLevel(Category category, std::size_t level);
    void SetJunkmanPart(Category category, bool fitted);
    // "Änderungen speichern".
    void SaveChanges();

private:
    // Reads the save game at the session's path and lists its cars; false, with the list
    // showing no save game, where that fails. A refused file has been reported to the player.
    bool LoadSaveGame();
    // Lists the cars of the loaded save game; false when its records do not fit in it.
    bool SearchCars();
    void ListRows(std::vector<CarRow> rows);
    void RefuseFile(const Message& message);
    void ShowNoSaveGame();
    void DropSaveGame();

    void ShowLevelLists(const std::optional<CarRules>& rules);
    void ShowJunkmanParts(std::uint8_t stored, const std::optional<CarRules>& rules);
    void ShowStoredLevels(const TuningBlock& block);
    void LockDuplicate();
    void RefuseJunkmanWithoutLevel(Category category);

    // The eight bytes the tuning frame holds for the selected row.
    std::optional<TuningBlock> EditedTuning() const;
    void Report(const WriteOutcome& outcome);

    const CarTable cars_;
    EditorView& view_;
    const Disk& disk_;
    EditingSession session_;
};

}  // namespace kolbenhub
