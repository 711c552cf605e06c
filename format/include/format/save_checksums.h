#pragma once

// The checksums the game checks before it loads a save game: an MD5 and three CRCs (see
// save_layout.h for where each lies). The editor corrects them only for a save game whose
// stored checksums all equal what it computes itself: that proves its computation for that
// very file. Any other file keeps its checksum bytes as they are.

#include <span>
#include <vector>

#include "format/byte_patch.h"

namespace kolbenhub {

// The size, the magic bytes, the length field and both block sizes are the game's.
bool HasGameHeader(std::span<const std::uint8_t> save);
// Writes the game's magic bytes, length field and block sizes into a save game's bytes.
void WriteGameHeader(std::span<std::uint8_t> save);

// What makes the checksums of a save game with the game's header hold: the bytes of each
// checksum field whose stored value differs from the computed one, in the order the game
// computes them (the MD5, the CRCs of block A and of block B, the header's CRC; each covers
// the ones before it). Empty when all hold.
std::vector<BytePatch> ChecksumCorrections(std::span<const std::uint8_t> save);

// The game's header, and every stored checksum equal to the computed one.
bool ChecksumsHold(std::span<const std::uint8_t> save);

}  // namespace kolbenhub
