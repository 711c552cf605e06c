/*
 * Judges a finished run with gtest expectations, which report a failure and carry on, so one run
 * can show several. CheckAfterWrite compares the folder before and after with the write's own
 * report and the log of disk calls. CheckPowerCut takes the calls that were really done, cuts them
 * off at a chosen point and tests each folder state that could be found afterwards. Both lean on
 * the log to tell a failure with a cause from one without.
 */
#include "write_paths/write_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "format/file_replacement.h"
#include "support/faulty_disk.h"

namespace kolbenhub::fuzz {

namespace {

using test::Call;
using test::FileBytes;
using test::FolderFiles;

// Counts injected refusals and those of the disk behind alike. An empty name matches every path;
// otherwise only the file name is compared, not its folder.
bool AnyRefused(const Run& run, Call call, const std::string& name = {}) {
    return std::ranges::any_of(run.disk.Results(), [&](const CallResult& result) {
        return result.call == call && result.refusal &&
               (name.empty() || result.path.filename() == name);
    });
}

// A refusal the write rightly goes on after: a removal of what is not needed, a folder sync
// that is not the one a backup waits for, a backup name taken meanwhile, no earlier own list.
bool GoesOnAfter(const Run& run, std::size_t at) {
    const std::vector<CallResult>& results = run.disk.Results();
    const CallResult& result = results[at];
    switch (result.call) {
        case Call::Remove:
            return true;
        // The sync a backup waits for is the one logged directly after RenameToFree, so refusing
        // that one stops the write, while a refused sync after Replace does not. Testing for 0
        // first keeps at - 1 from wrapping around.
        case Call::SyncFolder:
            return at == 0 || results[at - 1].call != Call::RenameToFree;
        case Call::RenameToFree:
            return result.refusal == FileProblem::NameTaken;
        case Call::Read:
            return run.writeCase.Adopts() && result.refusal == FileProblem::Missing;
        default:
            return false;
    }
}

// The first refusal that must stop the write; nothing when there was none.
Refusal StoppingRefusal(const Run& run) {
    for (std::size_t at = 0; at < run.disk.Results().size(); ++at) {
        if (run.disk.Results()[at].refusal && !GoesOnAfter(run, at)) {
            return run.disk.Results()[at].refusal;
        }
    }
    return std::nullopt;
}

// A missing file gives nullopt and an empty one gives empty bytes, so comparing two results also
// tells absent from empty.
std::optional<FileBytes> Find(const FolderFiles& files, const std::string& name) {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

// What the file is where the write failed: as it was, or as the other program wrote it.
std::optional<FileBytes> Unchanged(const Run& run) {
    // Asked first because the other program's bytes replace whatever was there before; interfered
    // therefore requires writeCase.other to be set.
    if (run.interfered) {
        return run.writeCase.other->bytes;
    }
    // A first adoption starts without a list, so after a failure the file must still be absent.
    if (run.writeCase.Adopts() && !run.writeCase.earlierList) {
        return std::nullopt;
    }
    return run.writeCase.target;
}

void CheckTarget(const Run& run) {
    const std::optional<FileBytes> file = Find(run.after, run.target);
    if (run.written.done) {
        // The other program may have written after the write was done.
        EXPECT_TRUE(file == run.result || (run.interfered && file == Unchanged(run)))
            << "reported written, but the file is not the result";
    } else {
        EXPECT_TRUE(file == Unchanged(run)) << "not written, but the file changed";
    }
}

// The backup names the write added to the folder.
std::vector<std::string> NewBackups(const Run& run) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : run.after) {
        if (test::IsBackupName(name, run.target) && !run.before.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

void CheckBackups(const Run& run) {
    for (const auto& [name, bytes] : run.before) {
        if (test::IsBackupName(name, run.target)) {
            EXPECT_TRUE(Find(run.after, name) == bytes) << "an earlier backup changed: " << name;
        }
    }
    const std::optional<FileContent>& read = run.disk.FirstRead();
    // With interference the read may rightly have met the other program's bytes, so only an
    // undisturbed run is held to the original target.
    if (read && !run.interfered) {
        EXPECT_TRUE(*read == run.writeCase.target) << "the write read other bytes than the file's";
    }
    const std::vector<std::string> added = NewBackups(run);
    EXPECT_LE(added.size(), 1u) << "more than one backup";
    // New backups are compared with what the write read, not with the original target, so this
    // holds after interference too.
    for (const std::string& name : added) {
        EXPECT_TRUE(read && run.after.at(name) == *read) << name << " is no complete backup";
    }
    if (!run.written.backup.empty()) {
        // The size is tested first because front() needs an element.
        EXPECT_TRUE(added.size() == 1 && run.folder / added.front() == run.written.backup)
            << "the backup reported is not there: " << run.written.backup;
    } else if (!added.empty()) {
        EXPECT_TRUE(AnyRefused(run, Call::SyncFolder) || AnyRefused(run, Call::Remove))
            << added.front() << " is left though the write says it kept no backup";
    }
    // An adoption that read no earlier list has nothing to back up, so it alone may finish without
    // one.
    if (run.written.done && (!run.writeCase.Adopts() || read)) {
        EXPECT_FALSE(run.written.backup.empty()) << "written without a backup";
    }
}

void CheckPending(const Run& run) {
    const std::string pending = PendingName(run.target).string();
    if (!run.after.contains(pending)) {
        return;
    }
    EXPECT_FALSE(run.written.done) << pending << " left by a write that was done";
    // A leftover copy counts as untouched only if its bytes are the same and the log has no Create
    // for its name, not even a refused one.
    const bool leftByCut = Find(run.before, pending) == Find(run.after, pending) &&
                           std::ranges::none_of(run.disk.Results(), [&](const CallResult& r) {
                               return r.call == Call::Create && r.path.filename() == pending;
                           });
    EXPECT_TRUE(leftByCut || AnyRefused(run, Call::Remove, pending))
        << pending << " left though nothing refused its removal";
}

void CheckProblem(const Run& run) {
    const Refusal stopping = StoppingRefusal(run);
    if (stopping) {
        EXPECT_FALSE(run.written.done) << "done though a disk call failed";
        EXPECT_EQ(run.written.problem, stopping) << "another problem than the one that stopped it";
    } else if (!run.interfered) {
        // Refusals the write goes on after are no excuse here: if a refused Remove was the only
        // trouble, the write must still be done.
        EXPECT_TRUE(run.written.done || run.written.nothingToDo) << "failed without a cause";
    }
    if (run.written.done) {
        EXPECT_EQ(run.written.problem, std::nullopt) << "a problem reported for a write done";
    }
    if (run.written.problem) {
        EXPECT_TRUE(std::ranges::any_of(run.disk.Results(), [&](const CallResult& result) {
            return result.refusal == run.written.problem;
        })) << "a problem reported that no disk call gave";
    }
}

}  // namespace

void CheckAfterWrite(const Run& run) {
    if (run.written.nothingToDo) {
        EXPECT_TRUE(run.disk.Results().empty()) << "disk calls made with nothing to write";
        EXPECT_TRUE(run.after == run.before) << "the folder changed with nothing to write";
    }
    CheckTarget(run);
    CheckBackups(run);
    CheckPending(run);
    CheckProblem(run);
}

void CheckPowerCut(const Run& run, const std::vector<test::RecordedCall>& reached) {
    if (run.interfered) {
        return;  // what the other program wrote is not among the recorded calls
    }
    const std::vector<bool>& done = run.disk.DoneBehind();
    EXPECT_EQ(reached.size(), done.size()) << "calls reached the disk unseen";
    std::vector<test::RecordedCall> calls;
    // Both bounds are needed because a failed size check above does not end the function.
    for (std::size_t at = 0; at < reached.size() && at < done.size(); ++at) {
        if (done[at]) {
            calls.push_back(reached[at]);
        }
    }
    // The added one makes every cut reachable, from no call to all of them, and avoids a modulo by
    // zero. With 5 calls, a powerCut of 13 gives 13 % 6 = 1, so only the first call was made.
    const std::size_t made = run.writeCase.powerCut % (calls.size() + 1);
    // Only a synced folder keeps its names for sure.
    const bool sure =
        made == calls.size() && run.written.done && !AnyRefused(run, Call::SyncFolder);
    // Each state is taken by value because the loop erases the earlier backups from it once
    // checked, leaving the survival checks only the other files.
    for (FolderFiles state :
         test::StatesAfterPowerCut(run.before, std::span(calls).first(made), run.folder)) {
        for (const auto& [name, bytes] : run.before) {
            if (test::IsBackupName(name, run.target)) {
                EXPECT_TRUE(Find(state, name) == bytes) << "a power cut changed " << name;
                state.erase(name);
            }
        }
        if (run.writeCase.Adopts()) {
            test::ExpectCarListSurvives(state, run.writeCase.earlierList, run.result, sure);
        } else {
            test::ExpectSaveGameSurvives(state, run.target, run.writeCase.target, run.result, sure);
        }
    }
}

}  // namespace kolbenhub::fuzz
