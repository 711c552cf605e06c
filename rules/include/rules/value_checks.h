#pragma once

// What the game accepts of the values a save game holds and the player chooses.

#include <cstddef>
#include <cstdint>

namespace kolbenhub {

// A Junkman byte with bit 7 set comes from no game: somebody changed the save game by hand.
bool IsValidJunkmanByte(std::uint8_t value);

// A stored level lies within the car's list of `listLength` entries; beyond it the game's
// highest level takes its place.
struct CheckedLevel {
    std::size_t level;
    bool valid;
};
CheckedLevel CheckStoredLevel(std::size_t stored, std::size_t listLength);

// A Junkman part for Nitro or Turbo needs a level above "Serie" in that category, where the
// car offers one. The other categories take a Junkman part at any level.
bool JunkmanFits(int category, std::size_t level, std::size_t listLength);

}  // namespace kolbenhub
