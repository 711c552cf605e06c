#pragma once

// What must hold after any write of a case, whatever the disk refused and whoever else wrote
// the file, and after a power cut at the case's chosen point. A failed check fails through
// GoogleTest's assertions.

#include <filesystem>
#include <string>
#include <vector>

#include "support/power_cut.h"
#include "write_paths/injecting_disk.h"
#include "write_paths/write_case.h"

namespace kolbenhub::fuzz {

// What a write said of itself, whichever write it was.
struct Written {
    bool done = false;         // saved, corrected or adopted
    bool nothingToDo = false;  // it found nothing to write, and left the disk alone
    // The backup it says is complete beside the file; empty for none.
    std::filesystem::path backup;
    Refusal problem;
};

// A case as it ran, with the folder before and after it.
struct Run {
    const WriteCase& writeCase;
    std::filesystem::path folder;
    std::string target;      // the name of the file written in the folder
    test::FileBytes result;  // what the write is to make of the file
    Written written;
    const InjectingDisk& disk;
    bool interfered = false;  // another program wrote the file while it ran
    test::FolderFiles before;
    test::FolderFiles after;
};

void CheckAfterWrite(const Run& run);

// The states a power cut after the case's chosen number of calls leaves; the calls are those
// that reached the recording disk, of which DoneBehind() says which were done.
void CheckPowerCut(const Run& run, const std::vector<test::RecordedCall>& reached);

}  // namespace kolbenhub::fuzz
