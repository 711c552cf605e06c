#pragma once

// The list of the player's save games that "Spielstand laden" shows: a row for each save game
// found, newest first, and for the one chosen a row for each of its backups, newest first,
// with how it differs from the save game now. Qt-free: the dialog draws it and hands the
// player's choices back to it; nothing is read back from a widget.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/chosen_file.h"
#include "format/car_table.h"
#include "format/save_game_list.h"
#include "format/whole_file.h"

namespace kolbenhub {

// A save game as its row shows it, every text German and ready to show.
struct SaveGameRow {
    std::string profile;
    std::string place;      // in a few words: "Dokumente", "Steam-Proton 2345678", …
    std::string path;       // the whole path: the place's tooltip and accessible description
    std::string written;    // the local date and time, "04.01.2027 14:05"
    std::string stage;      // "Prolog", "Blacklist-Platz 7", or empty
    std::string cash;       // "55.200 $", or empty
    std::string cars;       // "2 Karrierewagen, 1 eigener Wagen"
    std::string checksums;  // a short word; "nicht lesbar" for a file that cannot be read
                            // or is not of a save game's size, whose other facts are empty
};

struct BackupRow {
    std::filesystem::path file;
    std::string name;     // the file's name without its folder
    std::string written;  // as the save game's
    // The cars' names, "keine Wagenänderung" or "gleich"; "nicht lesbar" for a backup that
    // cannot be read or is not of a save game's size, empty when the save game is such a file.
    std::string difference;
};

class SaveGameBrowser {
public:
    SaveGameBrowser(const CarTable& cars, std::vector<ListedSaveGame> found);

    const std::vector<SaveGameRow>& SaveGames() const { return rows_; }
    // Reads the save game and its backups for the backups' rows; nothing chosen before.
    // Throws std::out_of_range for a row beyond the list.
    void ChooseSaveGame(std::size_t row);
    std::optional<std::size_t> ChosenRow() const { return chosen_; }
    const std::vector<BackupRow>& Backups() const { return backups_; }

    // The chosen save game, as "Öffnen" opens it.
    std::optional<ChosenFile> ChosenSaveGame() const;
    // The chosen save game's bytes as they were read when it was chosen: a restore replaces
    // the file only while it still holds them. Empty when it could not be read then.
    const FileContent& ChosenBytes() const { return chosenBytes_; }

private:
    const CarTable& cars_;
    std::vector<ListedSaveGame> found_;
    std::vector<SaveGameRow> rows_;
    std::optional<std::size_t> chosen_;
    FileContent chosenBytes_;
    std::vector<BackupRow> backups_;
};

}  // namespace kolbenhub
