#pragma once

// One row of the car list. Its cells are decimal texts: the list is the only store of the
// cars found, and selecting and saving read them back from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolbenhub {

enum class Column : int {
    Wagen,
    Slot,
    Position,
    Datensatz,
    Motor,
    Getriebe,
    Fahrwerk,
    Nitro,
    Reifen,
    Bremsen,
    Turbo,
    DatenStart,
    CarIndex,
    Junkman,
};

inline constexpr std::size_t kColumnCount = 14;

inline constexpr std::array<std::string_view, kColumnCount> kColumnHeaders = {
    "Wagen", "Slot",   "Position", "Datensatz", "Motor",      "Getriebe", "Fahrwerk",
    "Nitro", "Reifen", "Bremsen",  "Turbo",     "DatenStart", "CarIndex", "Junkman"};

// The level column of a tuning category (0 Motor ... 6 Turbo).
constexpr Column LevelColumn(int category) {
    return static_cast<Column>(static_cast<int>(Column::Motor) + category);
}

struct CarRow {
    std::array<std::string, kColumnCount> cells;

    const std::string& operator[](Column column) const {
        return cells[static_cast<std::size_t>(column)];
    }
    std::string& operator[](Column column) { return cells[static_cast<std::size_t>(column)]; }

    // The row the list shows while no save game is loaded; it carries no car.
    static CarRow Placeholder();

    bool CarriesCar() const { return !(*this)[Column::CarIndex].empty(); }

    // The cell read as a number; nothing for an empty cell or one that is not a number.
    std::optional<std::int64_t> Number(Column column) const;

    bool operator==(const CarRow&) const = default;
};

inline constexpr std::string_view kNoSaveGameLoaded = "Kein Spielstand geladen";

// Decimal text with at least `width` digits, filled with leading zeros.
std::string ZeroPadded(std::uint64_t value, int width);

}  // namespace kolbenhub
