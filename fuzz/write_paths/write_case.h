#pragma once

// One write to try, read from the fuzzer's bytes: which write, what the folder holds before
// it, which disk calls are refused, whether another program writes the file meanwhile, and
// after how many calls the power fails.
//
// The bytes are read in order, a missing one as 0:
//   0      the write (WriteKind, modulo its count)
//   1      what else the folder holds: bit 0 a copy a cut left, bits 1-2 how many backups of
//          earlier writes, bit 3 the own folder made already, bit 4 the rest of the input as
//          the offered car list or laid over the save game, bit 5 checksums that hold, bit 6
//          the levels changed after them
//   2      the power cut, after this many calls (modulo their number plus one)
//   3      how many refused calls (modulo 4), then three bytes each: the kind of call, which
//          of its kind, counted from 0, and the problem
//   next   another program: 0 for none, else it writes before call number (byte - 1), and a
//          byte for what it writes: the same bytes, one byte changed, or half of them
//   next   the car's data set, its seven levels and its Junkman byte
//   next   where the rest lies in the save game, in steps of 256 bytes
//   rest   laid over the save game, or the offered car list

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "format/tuning_block.h"
#include "support/power_cut.h"
#include "write_paths/injecting_disk.h"

namespace kolbenhub::fuzz {

enum class WriteKind {
    SaveKeepingChecksums,
    SaveCorrectingChecksums,
    FixChecksums,
    AdoptOverEarlierList,
    AdoptAsFirstList,
};

struct OtherProgram {
    std::size_t beforeCall;  // counted from 0 among the calls that reach the system
    test::FileBytes bytes;
};

struct WriteCase {
    WriteKind kind = WriteKind::SaveKeepingChecksums;
    test::FileBytes target;                      // the file the write replaces, as it is before
    std::optional<test::FileBytes> earlierList;  // for an adoption: the own list there before
    test::FileBytes offeredList;                 // for an adoption
    TuningBlock tuning;                          // for a save
    bool ownFolderThere = true;
    bool leftCopy = false;
    int earlierBackups = 0;
    std::vector<Fault> faults;
    std::optional<OtherProgram> other;
    std::size_t powerCut = 0;

    bool Adopts() const {
        return kind == WriteKind::AdoptOverEarlierList || kind == WriteKind::AdoptAsFirstList;
    }
};

WriteCase ReadCase(std::span<const std::uint8_t> input);

// The folder the write changes and the file in it, below `root`.
std::filesystem::path FolderOf(const WriteCase& writeCase, const std::filesystem::path& root);
std::filesystem::path TargetOf(const WriteCase& writeCase, const std::filesystem::path& root);
// Where an adoption finds the list it is offered.
std::filesystem::path OfferedOf(const std::filesystem::path& root);

// Lays out below `root` what the folder holds before the write, and the offered list.
void LayOut(const WriteCase& writeCase, const std::filesystem::path& root);

}  // namespace kolbenhub::fuzz
