// Every write of the program through a disk that refuses chosen calls, while another program
// may write the file, and then a power cut after any number of the calls that reached the
// disk: the file is always the original or the result, never anything between, a write
// reported done left the result and a complete backup, and a failed one says why.
// fuzz/write_paths/write_case.h says how the input's bytes choose the case.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "format/car_list_adoption.h"
#include "format/categories.h"
#include "format/checksum_files.h"
#include "format/save_checksums.h"
#include "format/save_writer.h"
#include "support/file_bytes.h"
#include "support/power_cut.h"
#include "testkit/temp_folder.h"
#include "write_paths/write_case.h"
#include "write_paths/write_checks.h"

namespace {

using namespace kolbenhub;
using fuzz::WriteKind;
namespace fs = std::filesystem;

// The checks speak GoogleTest's assertions; here a failed one ends the run with its input.
class AbortOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed()) {
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                         result.line_number(), result.message());
            std::abort();
        }
    }
};

// What the write is to make of the file, worked out without the write.
test::FileBytes IntendedResult(const fuzz::WriteCase& writeCase) {
    if (writeCase.Adopts()) {
        return writeCase.offeredList;
    }
    test::FileBytes bytes = writeCase.target;
    if (writeCase.kind != WriteKind::FixChecksums) {
        const auto block = static_cast<std::size_t>(writeCase.tuning.blockOffset);
        for (int category = 0; category < kCategoryCount; ++category) {
            bytes[block + kCategories[category].levelOffset] = writeCase.tuning.levels[category];
        }
        bytes[block + layout::kJunkmanOffset] = writeCase.tuning.junkman;
    }
    if (writeCase.kind != WriteKind::SaveKeepingChecksums) {
        ApplyPatches(bytes, ChecksumCorrections(bytes));
    }
    return bytes;
}

fuzz::Written Save(const Disk& disk, const fuzz::WriteCase& writeCase, const fs::path& save) {
    const ChecksumUpkeep upkeep = writeCase.kind == WriteKind::SaveCorrectingChecksums
                                      ? ChecksumUpkeep::Correct
                                      : ChecksumUpkeep::Keep;
    const WriteOutcome outcome =
        WriteChanges(disk, save, writeCase.target, writeCase.tuning, upkeep);
    const bool backedUp = outcome.status != WriteStatus::BackupFailed;
    return {outcome.status == WriteStatus::Saved, false, backedUp ? outcome.backup : fs::path(),
            outcome.problem};
}

fuzz::Written Fix(const Disk& disk, const fs::path& save) {
    const ChecksumFixOutcome outcome = FixChecksums(disk, save);
    const bool untouched =
        outcome.status == ChecksumFix::AlreadyHeld || outcome.status == ChecksumFix::ForeignHeader;
    const bool backedUp = outcome.status != ChecksumFix::BackupFailed;
    return {outcome.status == ChecksumFix::Corrected, untouched,
            backedUp ? outcome.backup : fs::path(), outcome.problem};
}

fuzz::Written Adopt(const Disk& disk, const fs::path& offered, const fs::path& ownFolder) {
    const CarListAdoption adoption = AdoptCarList(disk, offered, ownFolder);
    return {adoption.status == AdoptionStatus::Adopted,
            adoption.status == AdoptionStatus::NotACarList, adoption.backup.value_or(fs::path()),
            adoption.problem};
}

fuzz::Written Write(const Disk& disk, const fuzz::WriteCase& writeCase, const fs::path& root) {
    switch (writeCase.kind) {
        case WriteKind::SaveKeepingChecksums:
        case WriteKind::SaveCorrectingChecksums:
            return Save(disk, writeCase, fuzz::TargetOf(writeCase, root));
        case WriteKind::FixChecksums:
            return Fix(disk, fuzz::TargetOf(writeCase, root));
        case WriteKind::AdoptOverEarlierList:
        case WriteKind::AdoptAsFirstList:
            break;
    }
    return Adopt(disk, fuzz::OfferedOf(root), fuzz::FolderOf(writeCase, root));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());  // it would say it all twice
    listeners.Append(new AbortOnFailure);
    // Every write syncs its files; on a memory file system a sync costs nothing, on a disk it
    // would take most of each input's time.
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) {
        setenv("TMPDIR", "/dev/shm", 1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::WriteCase writeCase = fuzz::ReadCase(std::span(data, size));
    const test::TempFolder root;
    fuzz::LayOut(writeCase, root.Path());
    const fs::path folder = fuzz::FolderOf(writeCase, root.Path());
    const fs::path target = fuzz::TargetOf(writeCase, root.Path());
    const test::FolderFiles before = test::FilesIn(folder);

    test::RecordingDisk recording;
    bool interfered = false;
    recording.beforeCall = [&](std::size_t number, const test::DiskCall&) {
        std::error_code error;
        if (writeCase.other && number == writeCase.other->beforeCall &&
            fs::is_directory(folder, error)) {
            test::WriteFile(target, writeCase.other->bytes);
            interfered = true;
        }
    };
    const fuzz::InjectingDisk disk(recording, writeCase.faults);
    const fuzz::Written written = Write(disk, writeCase, root.Path());

    const fuzz::Run run{
        writeCase,  folder, target.filename().string(), IntendedResult(writeCase), written, disk,
        interfered, before, test::FilesIn(folder)};
    fuzz::CheckAfterWrite(run);
    fuzz::CheckPowerCut(run, recording.Recorded());
    return 0;
}
