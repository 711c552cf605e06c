#pragma once

// Power cuts at every step of a write, as a journaling file system lets them fall: the disk
// calls of a write are recorded as they reach the real disk, then replayed on a model of one
// folder to find every state the folder could be left in had the power failed after any one
// of them.
//
// - Bytes written to a file but not yet synced may be lost, wholly or in part.
// - A file created, renamed, renamed over another or removed keeps its new name, or loses its
//   old one, only once the folder is synced; until then the latest such changes may be undone,
//   latest first.
// - A folder made keeps its name only once the folder that holds it is synced; until then it
//   may be gone, and everything in it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/faulty_disk.h"

namespace kolbenhub::test {

using FileBytes = std::vector<std::uint8_t>;
// What a folder holds: its files by name, each with its bytes.
using FolderFiles = std::map<std::string, FileBytes>;

// What the folder holds; nothing when it is not there.
FolderFiles FilesIn(const std::filesystem::path& folder);
// Empties the folder and lays the files into it.
void LayOut(const std::filesystem::path& folder, const FolderFiles& files);

// A disk call with what it wrote, or where it renamed a file to.
struct RecordedCall {
    DiskCall call;
    std::size_t offset = 0;
    FileBytes bytes;
    std::filesystem::path target;
};

// Recorded calls, written by hand.
RecordedCall Created(const std::filesystem::path& file);
RecordedCall Written(const std::filesystem::path& file, std::size_t offset, FileBytes bytes);
RecordedCall Synced(const std::filesystem::path& file);
RecordedCall Renamed(const std::filesystem::path& file, const std::filesystem::path& target);
RecordedCall Removed(const std::filesystem::path& file);
RecordedCall FolderSynced(const std::filesystem::path& folder);
RecordedCall FolderCreated(const std::filesystem::path& folder);

// The system's disk, every call recorded with its bytes. Nothing fails.
class RecordingDisk : public FaultyDisk {
public:
    Refusal WriteAt(std::FILE* file, std::size_t offset,
                    std::span<const std::uint8_t> bytes) const override;
    Refusal ReplaceWith(const std::filesystem::path& replacement,
                        const std::filesystem::path& target) const override;
    Refusal RenameToFree(const std::filesystem::path& file,
                         const std::filesystem::path& name) const override;

    // Every call in the order it was made.
    std::vector<RecordedCall> Recorded() const;

private:
    struct Extra {
        std::size_t offset = 0;
        FileBytes bytes;
        std::filesystem::path target;
    };
    mutable std::map<std::size_t, Extra> extras_;  // by the call's number in Calls()
};

// Every state `folder` could be in after a power cut that came once the calls had been made,
// from what it held before the first of them. Calls on files in other folders change nothing
// here.
std::vector<FolderFiles> StatesAfterPowerCut(const FolderFiles& before,
                                             std::span<const RecordedCall> calls,
                                             const std::filesystem::path& folder);

// Calls `check` with every state the folder could be in after a power cut at any point of the
// recorded calls, from before the first to after the last, and whether the write was done.
template <typename Check>
void ForEveryPowerCut(const FolderFiles& before, std::span<const RecordedCall> calls,
                      const std::filesystem::path& folder, Check check) {
    for (std::size_t made = 0; made <= calls.size(); ++made) {
        for (const FolderFiles& state : StatesAfterPowerCut(before, calls.first(made), folder)) {
            check(state, made == calls.size());
        }
    }
}

// What must hold of a save game's folder after a power cut while the save game was written:
// the save game is the original or the result, never anything between, and every file named
// as its backup is a complete copy of the original; once the write is done, the result and
// a backup are both sure. Whether all of it held.
bool ExpectSaveGameSurvives(const FolderFiles& state, const std::string& saveGame,
                            const FileBytes& original, const FileBytes& result, bool done);
// The same, for a folder that held backups `before` the write, such as the one a restore
// brings back: those stay as they were, and only one the write made is a copy of the original.
bool ExpectReplacementSurvives(const FolderFiles& state, const FolderFiles& before,
                               const std::string& saveGame, const FileBytes& original,
                               const FileBytes& result, bool done);

// What must hold of the player's own car list after a power cut while a list was adopted: the
// earlier list, if there was one, or the new one, whole, and every file named as its backup a
// complete copy of the earlier one; once the adoption is done, the new one. A list adopted
// next must take over that state.
// Whether `name` is a backup's name of the file `of`: ".~" and a number after it.
bool IsBackupName(const std::string& name, const std::string& of);

void ExpectCarListSurvives(const FolderFiles& state, const std::optional<FileBytes>& earlier,
                           const FileBytes& adopted, bool done);

}  // namespace kolbenhub::test
