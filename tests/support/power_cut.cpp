#include "support/power_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "format/backup.h"
#include "format/car_list_adoption.h"
#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::size_t>;  // a name and the file it stands for

struct Write {
    std::size_t offset;
    FileBytes bytes;
};

// A file's bytes: those sure to be on the disk, and the writes since its last sync.
struct ModelFile {
    FileBytes synced;
    std::vector<Write> unsynced;
};

FileBytes WithWrites(FileBytes bytes, std::span<const Write> writes) {
    for (const Write& write : writes) {
        if (bytes.size() < write.offset + write.bytes.size()) {
            bytes.resize(write.offset + write.bytes.size());
        }
        std::copy(write.bytes.begin(), write.bytes.end(), bytes.begin() + write.offset);
    }
    return bytes;
}

template <typename T>
void AddOnce(T item, std::vector<T>& items) {
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(std::move(item));
    }
}

// What a power cut can leave of a file: its synced bytes, with none, the first half, or all of
// the writes since.
std::vector<FileBytes> Survivors(const ModelFile& file) {
    if (file.unsynced.empty()) {
        return {file.synced};
    }
    std::vector<Write> half;
    std::size_t total = 0;
    for (const Write& write : file.unsynced) {
        total += write.bytes.size();
    }
    std::size_t left = total / 2;
    for (const Write& write : file.unsynced) {
        const std::size_t taken = std::min(left, write.bytes.size());
        half.push_back({write.offset, FileBytes(write.bytes.begin(), write.bytes.begin() + taken)});
        left -= taken;
    }
    std::vector<FileBytes> survivors;
    for (FileBytes bytes :
         {file.synced, WithWrites(file.synced, half), WithWrites(file.synced, file.unsynced)}) {
        AddOnce(std::move(bytes), survivors);
    }
    return survivors;
}

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

// A change of the folder's names, made in one step: `name` stands for `file` from now on, or
// for nothing; a rename also takes the file's old name, `from`, away.
struct NameChange {
    std::string name;
    std::optional<std::size_t> file;
    std::optional<std::string> from;
};

class FolderModel {
public:
    explicit FolderModel(const FolderFiles& before) {
        for (const auto& [name, bytes] : before) {
            files_.push_back({bytes, {}});
            synced_[name] = current_[name] = files_.size() - 1;
        }
    }

    void Replay(const RecordedCall& recorded) {
        const std::string name = recorded.call.path.filename().string();
        switch (recorded.call.call) {
            case Call::Create:
                files_.push_back({});
                Change({name, files_.size() - 1, std::nullopt});
                return;
            case Call::Write:
                files_[current_.at(name)].unsynced.push_back({recorded.offset, recorded.bytes});
                return;
            case Call::Sync: {
                ModelFile& file = files_[current_.at(name)];
                file.synced = WithWrites(file.synced, file.unsynced);
                file.unsynced.clear();
                return;
            }
            case Call::Replace:
            case Call::RenameToFree: {
                const std::size_t file = current_.at(name);
                Change({recorded.target.filename().string(), file, name});
                return;
            }
            case Call::Remove:
                Change({name, std::nullopt, std::nullopt});
                return;
            case Call::SyncFolder:
                synced_ = current_;
                unsyncedNames_.clear();
                return;
            case Call::Read:
            case Call::CheckReplaceable:
            case Call::Close:
            case Call::CreateFolder:
                return;  // nothing a power cut could undo
        }
    }

    std::vector<FolderFiles> States() const {
        std::vector<FolderFiles> states;
        Entries names = synced_;
        for (std::size_t kept = 0;; ++kept) {
            AddStates(names, states);
            if (kept == unsyncedNames_.size()) {
                break;
            }
            Apply(unsyncedNames_[kept], names);
        }
        return states;
    }

private:
    static void Apply(const NameChange& change, Entries& names) {
        if (change.from) {
            names.erase(*change.from);
        }
        if (change.file) {
            names[change.name] = *change.file;
        } else {
            names.erase(change.name);
        }
    }

    void Change(const NameChange& change) {
        Apply(change, current_);
        unsyncedNames_.push_back(change);
    }

    // Every combination of what each file under these names can have kept.
    void AddStates(const Entries& names, std::vector<FolderFiles>& states) const {
        std::vector<FolderFiles> partial = {{}};
        for (const auto& [name, file] : names) {
            std::vector<FolderFiles> next;
            for (const FileBytes& bytes : Survivors(files_[file])) {
                for (FolderFiles state : partial) {
                    state[name] = bytes;
                    next.push_back(std::move(state));
                }
            }
            partial = std::move(next);
        }
        for (FolderFiles& state : partial) {
            AddOnce(std::move(state), states);
        }
    }

    std::vector<ModelFile> files_;
    Entries synced_;
    Entries current_;
    std::vector<NameChange> unsyncedNames_;  // since the folder was synced last
};

}  // namespace

FolderFiles FilesIn(const fs::path& folder) {
    FolderFiles files;
    if (!fs::exists(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

void LayOut(const fs::path& folder, const FolderFiles& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        WriteFile(folder / name, bytes);
    }
}

RecordedCall Created(const fs::path& file) {
    return {{Call::Create, file}, 0, {}, {}};
}

RecordedCall Written(const fs::path& file, std::size_t offset, FileBytes bytes) {
    return {{Call::Write, file}, offset, std::move(bytes), {}};
}

RecordedCall Synced(const fs::path& file) {
    return {{Call::Sync, file}, 0, {}, {}};
}

RecordedCall Renamed(const fs::path& file, const fs::path& target) {
    return {{Call::Replace, file}, 0, {}, target};
}

RecordedCall Removed(const fs::path& file) {
    return {{Call::Remove, file}, 0, {}, {}};
}

RecordedCall FolderSynced(const fs::path& folder) {
    return {{Call::SyncFolder, folder}, 0, {}, {}};
}

RecordedCall FolderCreated(const fs::path& folder) {
    return {{Call::CreateFolder, folder}, 0, {}, {}};
}

Refusal RecordingDisk::WriteAt(std::FILE* file, std::size_t offset,
                               std::span<const std::uint8_t> bytes) const {
    const Refusal refusal = FaultyDisk::WriteAt(file, offset, bytes);
    extras_[Calls().size() - 1] = {offset, FileBytes(bytes.begin(), bytes.end()), {}};
    return refusal;
}

Refusal RecordingDisk::ReplaceWith(const fs::path& replacement, const fs::path& target) const {
    const Refusal refusal = FaultyDisk::ReplaceWith(replacement, target);
    extras_[Calls().size() - 1] = {0, {}, target};
    return refusal;
}

Refusal RecordingDisk::RenameToFree(const fs::path& file, const fs::path& name) const {
    const Refusal refusal = FaultyDisk::RenameToFree(file, name);
    extras_[Calls().size() - 1] = {0, {}, name};
    return refusal;
}

std::vector<RecordedCall> RecordingDisk::Recorded() const {
    std::vector<RecordedCall> recorded;
    for (std::size_t i = 0; i < Calls().size(); ++i) {
        RecordedCall call{Calls()[i], 0, {}, {}};
        if (const auto extra = extras_.find(i); extra != extras_.end()) {
            call.offset = extra->second.offset;
            call.bytes = extra->second.bytes;
            call.target = extra->second.target;
        }
        recorded.push_back(std::move(call));
    }
    return recorded;
}

std::vector<FolderFiles> StatesAfterPowerCut(const FolderFiles& before,
                                             std::span<const RecordedCall> calls,
                                             const fs::path& folder) {
    FolderModel model(before);
    // The folder and those above it, made but not yet synced into the folders that hold them.
    std::set<fs::path> unsureFolders;
    for (const RecordedCall& call : calls) {
        const fs::path& path = call.call.path;
        if (call.call.call == Call::CreateFolder) {
            if (IsWithin(folder, path)) {
                unsureFolders.insert(path);
            }
        } else if (call.call.call == Call::SyncFolder) {
            std::erase_if(unsureFolders,
                          [&](const fs::path& made) { return made.parent_path() == path; });
            if (path == folder) {
                model.Replay(call);
            }
        } else if (path.parent_path() == folder) {
            model.Replay(call);
        }
    }
    std::vector<FolderFiles> states = model.States();
    if (!unsureFolders.empty()) {
        AddOnce(FolderFiles{}, states);  // the folder gone, and everything in it
    }
    return states;
}

bool IsBackupName(const std::string& name, const std::string& of) {
    const std::optional<BackupNameParts> parts = SplitBackupName(name);
    return parts && parts->of == of;
}

namespace {

// The backups of `of` in the state: each as it was before the write, or, made by it, a complete
// copy of `kept`. Whether the write made one, and whether all are complete.
struct Backups {
    bool made = false;
    bool complete = true;
};

Backups ExpectCompleteBackups(const FolderFiles& state, const FolderFiles& before,
                              const std::string& of, const std::optional<FileBytes>& kept) {
    Backups backups;
    for (const auto& [name, bytes] : state) {
        if (!IsBackupName(name, of)) {
            continue;
        }
        const auto earlier = before.find(name);
        const bool made = earlier == before.end();
        const bool complete = made ? kept && bytes == *kept : bytes == earlier->second;
        EXPECT_TRUE(complete) << name << " is no complete backup";
        backups.made = backups.made || made;
        backups.complete = backups.complete && complete;
    }
    return backups;
}

}  // namespace

bool ExpectReplacementSurvives(const FolderFiles& state, const FolderFiles& before,
                               const std::string& saveGame, const FileBytes& original,
                               const FileBytes& result, bool done) {
    const auto save = state.find(saveGame);
    if (save == state.end()) {
        ADD_FAILURE() << "the save game is gone";
        return false;
    }
    const bool whole = save->second == original || save->second == result;
    EXPECT_TRUE(whole) << "the save game is neither the original nor the result";
    const Backups backups = ExpectCompleteBackups(state, before, saveGame, original);
    if (!done) {
        return whole && backups.complete;
    }
    const bool saved = save->second == result;
    EXPECT_TRUE(saved) << "the save game is not the result";
    EXPECT_TRUE(backups.made) << "no backup";
    return whole && backups.complete && saved && backups.made;
}

bool ExpectSaveGameSurvives(const FolderFiles& state, const std::string& saveGame,
                            const FileBytes& original, const FileBytes& result, bool done) {
    return ExpectReplacementSurvives(state, {}, saveGame, original, result, done);
}

void ExpectCarListSurvives(const FolderFiles& state, const std::optional<FileBytes>& earlier,
                           const FileBytes& adopted, bool done) {
    const auto list = state.find("Cardata.bin");
    if (list == state.end()) {
        EXPECT_FALSE(earlier || done) << "the own car list is gone";
    } else if (done) {
        EXPECT_TRUE(list->second == adopted) << "the adopted list is not in place";
    } else {
        EXPECT_TRUE(list->second == adopted || list->second == earlier)
            << "the own car list is a mix";
    }
    ExpectCompleteBackups(state, {}, "Cardata.bin", earlier);
    // Whatever the cut left behind, the next list is adopted as if nothing had happened.
    const TempFolder next;
    const fs::path own = next / "own";
    LayOut(own, state);
    const std::string nextList = "77 = Nachher\r\n";
    LayOut(next / "offered", {{"Liste.bin", FileBytes(nextList.begin(), nextList.end())}});
    const CarListAdoption adoption =
        AdoptCarList(SystemDisk(), next / "offered" / "Liste.bin", own);
    EXPECT_EQ(adoption.status, AdoptionStatus::Adopted) << "the next adoption fails";
    EXPECT_TRUE(FilesIn(own)["Cardata.bin"] == FileBytes(nextList.begin(), nextList.end()));
}

}  // namespace kolbenhub::test
