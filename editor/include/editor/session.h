#pragma once

// The editing session: what the window shows, as the game's data, and the one place it is
// kept. The editor's acts change it; the window names and draws it and never asks its controls
// what the state is.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/car_row.h"
#include "format/car_table.h"
#include "format/categories.h"
#include "format/save_file.h"
#include "rules/level_table.h"

namespace kolbenhub {

// Which records the search lists: career cars (none won in races) or the player's own cars.
enum class CarFilter { CareerCars, MyCars };

// One category of the tuning frame: its level list and its Junkman box.
struct CategoryTuning {
    // The list the selected car offers; none for a car of no level group, whose stored level a
    // save keeps.
    std::optional<LevelList> levels;
    std::optional<std::size_t> level;  // the level being edited, a position in `levels`
    bool junkman = false;              // the Junkman part is fitted
    bool junkmanLocked = false;        // the car cannot take this part

    bool operator==(const CategoryTuning&) const = default;
};

// Whom the tuning frame's caption names: nobody yet, the car clicked last, or a second car of
// a kind, which cannot be tuned. A new list leaves the caption as it is.
enum class FramedCar { None, Named, Duplicate };

// No save game is loaded: at start, and after a file that was refused or could not be read.
struct NoSaveGame {
    // The file refused last, which the title still names.
    std::optional<std::string> refusedFile;
    // The list says in its one row that no save game is loaded, until an option is switched:
    // that searches nothing and leaves the list empty.
    bool listEmptied = false;

    bool operator==(const NoSaveGame&) const = default;
};

struct LoadedSaveGame {
    std::filesystem::path path;
    std::string name;            // the file's name, which the title shows
    SaveBytes bytes;             // the file as read
    bool checksumsHeld = false;  // the game's checksums held in `bytes`
    std::vector<CarRow> rows;    // the records the last search found
    // Set when the save game holds no car of the chosen kind: how many cars the other option
    // would list, so that the empty list can say why it is empty.
    std::optional<std::size_t> carsUnderOtherFilter;

    // The file begins as the game's save games do: an empty list then is the car list's doing.
    bool StartsLikeSaveGame() const;
};

using SaveGame = std::variant<NoSaveGame, LoadedSaveGame>;

struct EditingSession {
    SaveGame saveGame;

    // The car list.
    CarFilter filter = CarFilter::CareerCars;
    std::size_t listNumber = 0;  // counts the lists made, so that a view reads a new one anew
    std::optional<std::size_t> selectedRow;  // the row the player chose, from 0

    // The tuning frame.
    std::array<CategoryTuning, kCategoryCount> tuning;
    FramedCar framedCar = FramedCar::None;
    std::string framedCarName;  // the car's name, when `framedCar` is Named
    // The row whose tuning the frame holds for saving: the car clicked last, until the list is
    // made anew or the tuning saved.
    std::optional<std::size_t> editedRow;
    // The cars the search looks for: the car list read at start-up, or adopted since.
    CarTable cars;

    const LoadedSaveGame* Loaded() const { return std::get_if<LoadedSaveGame>(&saveGame); }
    // The file the title names; none while none is.
    std::optional<std::string> FileName() const;
    // The cars listed; none while no save game is loaded.
    const std::vector<CarRow>& Rows() const;
    // The list's one row says that no save game is loaded.
    bool ListsNoSaveGame() const;
    // How many rows the list shows.
    std::size_t ListedRows() const { return ListsNoSaveGame() ? 1 : Rows().size(); }
    // The selected row is a second car of a kind.
    bool DuplicateSelected() const;
    bool TuningFrameEnabled() const;
    bool SaveEnabled() const { return editedRow.has_value(); }
};

}  // namespace kolbenhub
