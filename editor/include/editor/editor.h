#pragma once

// The editor: what the player does to the session, one act per method. The window calls the
// act for each change the player makes, by mouse, keyboard or an assistive technology, draws
// the session it leaves, and then tells the player what the act returned; tests call the same
// acts.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "editor/save_game_chooser.h"
#include "editor/session.h"
#include "editor/texts.h"
#include "format/car_table.h"
#include "format/disk.h"
#include "format/save_writer.h"
#include "rules/car_rules.h"

namespace kolbenhub {

// What an act tells the player, one message box after the other.
using Messages = std::vector<Message>;

class Editor {
public:
    // Starts in the window's first state: no save game loaded, no car chosen, the tuning frame
    // ready when there are cars to recognise, nothing to save.
    Editor(CarTable cars, SaveGameChooser& chooser, const Disk& disk);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    const EditingSession& Session() const { return session_; }

    // "Spielstand laden": the dialog, then the file chosen in it.
    [[nodiscard]] Messages OpenSaveGame();
    // A file chosen outside the dialog: on the command line or dropped onto the window.
    [[nodiscard]] Messages OpenFile(const ChosenFile& file);
    // One of the two options: lists the records of that kind.
    [[nodiscard]] Messages ShowCars(CarFilter filter);
    // A row of the car list, from 0: the tuning frame shows that car.
    [[nodiscard]] Messages SelectCar(std::size_t row);
    [[nodiscard]] Messages ChooseLevel(Category category, std::size_t level);
    [[nodiscard]] Messages SetJunkmanPart(Category category, bool fitted);
    // "Änderungen speichern".
    [[nodiscard]] Messages SaveChanges();
    // The player said yes to a car list offered as their own: it is copied into `ownFolder`
    // and the cars are recognised by it from now on; a loaded save game is searched again.
    [[nodiscard]] Messages AdoptCarList(const std::filesystem::path& file,
                                        const std::filesystem::path& ownFolder);

private:
    // Reads the save game at the session's path and lists its cars; false, with the list
    // showing no save game, where that fails. A refused file has been reported to the player.
    bool LoadSaveGame();
    // Lists the cars of the loaded save game; false when its records do not fit in it.
    bool SearchCars();
    void ListRows(std::vector<CarRow> rows);
    void RefuseFile(Message message);
    void ShowNoSaveGame();
    void DropSaveGame();

    void ShowLevelLists(const std::optional<CarRules>& rules);
    void ShowJunkmanParts(std::uint8_t stored, const std::optional<CarRules>& rules);
    void ShowStoredLevels(const TuningBlock& block);
    void RefuseJunkmanWithoutLevel(Category category);

    // The eight bytes the tuning frame holds for the edited row.
    std::optional<TuningBlock> EditedTuning() const;
    void Report(const WriteOutcome& outcome);

    // Keeps a message for the end of the act; `Told` hands them over.
    void Tell(Message message) { told_.push_back(std::move(message)); }
    Messages Told();

    CarTable cars_;
    SaveGameChooser& chooser_;
    const Disk& disk_;
    EditingSession session_;
    Messages told_;
};

}  // namespace kolbenhub
