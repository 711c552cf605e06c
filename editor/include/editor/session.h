#pragma once

// The editing session: everything the window shows, and the one place it is kept. The editor's
// acts change it; the window draws it and never asks its controls what the state is.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/car_row.h"
#include "format/categories.h"
#include "format/save_file.h"

namespace kolbenhub {

// Which records the search lists: career cars (none won in races) or the player's own cars.
enum class CarFilter { CareerCars, MyCars };

// One category of the tuning frame: its level list and its Junkman box.
struct CategoryTuning {
    // The levels the selected car offers, the highest one marked; none for a car of no level
    // group, whose stored level a save keeps.
    std::vector<std::string> levels;
    std::optional<std::size_t> level;  // the level being edited, a position in `levels`
    bool junkman = false;              // the Junkman part is fitted
    bool junkmanLocked = false;        // the car cannot take this part

    bool operator==(const CategoryTuning&) const = default;
};

struct EditingSession {
    // The save game.
    std::filesystem::path path;  // the file chosen last
    SaveBytes loaded;            // the file as read; empty while no save game is loaded
    bool checksumsHeld = false;  // the game's checksums held in `loaded`

    // The car list.
    CarFilter filter = CarFilter::CareerCars;
    std::vector<CarRow> rows;                // the records found, or the placeholder row
    std::optional<std::size_t> selectedRow;  // the row the player chose, from 0
    // Set when the loaded save game holds no car of the chosen kind: how many cars the other
    // option would list, so that the empty list can say why it is empty.
    std::optional<std::size_t> carsUnderOtherFilter;

    // The tuning frame.
    std::array<CategoryTuning, kCategoryCount> tuning;
    std::string frameCaption;
    bool frameEnabled = false;

    std::string title;  // what the title bar shows
    bool saveEnabled = false;
};

}  // namespace kolbenhub
