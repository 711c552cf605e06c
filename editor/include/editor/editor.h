#pragma once

// The editor: what the player does to the session, one act per method. The window calls the
// act for each change the player makes, by mouse, keyboard or an assistive technology, draws
// the session it leaves, and then tells the player what the act returned; tests call the same
// acts.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "editor/chosen_file.h"
#include "editor/session.h"
#include "format/car_table.h"
#include "format/disk.h"
#include "format/save_writer.h"
#include "rules/car_rules.h"
#include "texts/texts.h"

namespace kolbenhub {

// What an act tells the player, one message box after the other.
using Messages = std::vector<Message>;

// Opening a file: what the player is told, and whether the save game is now loaded, so that
// the dialog starts in its folder next time.
struct Opening {
    Messages told;
    bool opened = false;
};

class Editor {
public:
    // Starts in the window's first state: no save game loaded, no car chosen, the tuning frame
    // ready when there are cars to recognise, nothing to save.
    Editor(CarTable cars, const Disk& disk);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    const EditingSession& Session() const { return session_; }

    // A save game chosen in the dialog, named on the command line or dropped onto the window.
    [[nodiscard]] Opening OpenSaveGame(const ChosenFile& file);
    // One of the two options: lists the records of that kind.
    [[nodiscard]] Messages ChooseFilter(CarFilter filter);
    // A row of the car list, from 0: the tuning frame shows that car.
    [[nodiscard]] Messages SelectCar(std::size_t row);
    [[nodiscard]] Messages ChooseLevel(Category category, std::size_t level);
    [[nodiscard]] Messages SetJunkmanPart(Category category, bool fitted);
    // "Änderungen speichern".
    [[nodiscard]] Messages SaveChanges();
    // "Sicherung wiederherstellen", once the player said yes: the save game replaced by the
    // backup, its present state kept first as its next backup, then opened as "Öffnen" opens
    // it, unsaved changes dropped. Only while the save game still holds `listed`, the bytes the
    // player saw when choosing it.
    [[nodiscard]] Opening RestoreBackup(const ChosenFile& save, const std::filesystem::path& backup,
                                        std::span<const std::uint8_t> listed);
    // The player said yes to a car list offered as their own: it is copied into `ownFolder`
    // and the cars are recognised by it from now on; a loaded save game is searched again.
    [[nodiscard]] Messages AdoptCarList(const std::filesystem::path& file,
                                        const std::filesystem::path& ownFolder);

private:
    // Reads the save game and lists its cars; false, with no save game loaded, where that
    // fails. A refused file has been reported to the player.
    bool LoadSaveGame(const ChosenFile& file);
    // Lists the cars of the loaded save game, if any; false when its records do not fit in it.
    bool SearchCars();
    // Lists the cars, or refuses the save game whose records do not fit in it, and says so;
    // false when it refused.
    bool SearchOrRefuse();
    // A new list: nothing selected, nothing being edited.
    void StartNewList();
    void UnloadSaveGame(std::optional<std::string> refusedFile = std::nullopt);

    void SetLevelLists(const std::optional<CarRules>& rules);
    void SetJunkmanParts(std::uint8_t stored, const std::optional<CarRules>& rules);
    void SetStoredLevels(const TuningBlock& block);
    void RefuseJunkmanWithoutLevel(Category category);

    // The eight bytes the tuning frame holds for the edited row.
    std::optional<TuningBlock> EditedTuning() const;
    void Report(const WriteOutcome& outcome);

    // Keeps a message for the end of the act; `Told` hands them over.
    void Tell(Message message) { told_.push_back(std::move(message)); }
    Messages Told();

    const Disk& disk_;
    EditingSession session_;
    Messages told_;
};

}  // namespace kolbenhub
