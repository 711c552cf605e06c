// The power-cut model itself: hand-written calls with every state a journaling file system may
// leave after them, and write paths known to be wrong that the survival check must reject. A
// model that loses nothing and undoes nothing would let any write path pass.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "support/power_cut.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Checks a model of what a folder can hold after a power cut, in two stages. First, short lists of
// recorded calls go through StatesAfterPowerCut and the result is compared with states written out
// by hand. Then whole write paths go through ForEveryPowerCut, which hands each state to
// ExpectSaveGameSurvives; the right path must pass and each wrong one must fail with its own
// message. The second stage relies on the first, since a state the model leaves out is one no
// write path is tested against.
const fs::path kFolder = "Spiele";

FileBytes Text(const std::string& text) {
    return {text.begin(), text.end()};
}

struct ModelCase {
    std::string name;
    FolderFiles before;
    std::vector<RecordedCall> calls;
    fs::path folder;  // whose states are asked for
    // The states possible once all the calls have run, not those of a cut between two of them. An
    // empty map is a folder without files.
    std::vector<FolderFiles> states;
};

void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<FolderFiles> Sorted(std::vector<FolderFiles> states) {
    std::ranges::sort(states);
    return states;
}

class PowerCutModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(PowerCutModel, GivesEveryStateAndNoOther) {
    const ModelCase& c = GetParam();
    // The order of the states does not matter, so both sides are sorted. Their number does: a
    // state given twice fails just as a missing one.
    EXPECT_EQ(Sorted(StatesAfterPowerCut(c.before, c.calls, c.folder)), Sorted(c.states));
}

const fs::path kFile = kFolder / "a";
const fs::path kOther = kFolder / "b";
const fs::path kNewFolder = kFolder / "neu";

// An unsynced write is lost, half kept or whole: "abcd" leaves nothing, "ab" or "abcd", and "yy"
// at offset 2 of "xxxx" can leave "xxyx". Syncing a file secures its bytes but not its name, which
// needs its folder synced, and a new folder's own name needs the parent synced. Name changes are
// undone from the latest back, so after creating a and then b, b alone is no possible state.
INSTANTIATE_TEST_SUITE_P(
    Calls, PowerCutModel,
    ::testing::Values(
        ModelCase{"UnsyncedWriteIsLostWhollyInPartOrNotAtAll",
                  {},
                  {Created(kFile), FolderSynced(kFolder), Written(kFile, 0, Text("abcd"))},
                  kFolder,
                  {{{"a", {}}}, {{"a", Text("ab")}}, {{"a", Text("abcd")}}}},
        ModelCase{
            "SyncedWriteStays",
            {},
            {Created(kFile), FolderSynced(kFolder), Written(kFile, 0, Text("abcd")), Synced(kFile)},
            kFolder,
            {{{"a", Text("abcd")}}}},
        ModelCase{"WriteOverOldBytesKeepsThemWhereLost",
                  {{"a", Text("xxxx")}},
                  {Written(kFile, 2, Text("yy"))},
                  kFolder,
                  {{{"a", Text("xxxx")}}, {{"a", Text("xxyx")}}, {{"a", Text("xxyy")}}}},
        ModelCase{"CreateIsUndoneUntilTheFolderIsSynced",
                  {},
                  {Created(kFile), Written(kFile, 0, Text("ab")), Synced(kFile)},
                  kFolder,
                  {{}, {{"a", Text("ab")}}}},
        ModelCase{"RenameIsUndoneUntilTheFolderIsSynced",
                  {{"b", Text("alt")}},
                  {Created(kFile), Written(kFile, 0, Text("neu")), Synced(kFile),
                   FolderSynced(kFolder), Renamed(kFile, kOther)},
                  kFolder,
                  {{{"a", Text("neu")}, {"b", Text("alt")}}, {{"b", Text("neu")}}}},
        ModelCase{"RenameOfUnsyncedBytesCanKeepTheNameAndLoseTheBytes",
                  {{"b", Text("alt")}},
                  {Created(kFile), FolderSynced(kFolder), Written(kFile, 0, Text("neu!")),
                   Renamed(kFile, kOther), FolderSynced(kFolder)},
                  kFolder,
                  {{{"b", {}}}, {{"b", Text("ne")}}, {{"b", Text("neu!")}}}},
        ModelCase{"RemoveIsUndoneUntilTheFolderIsSynced",
                  {{"a", Text("alt")}},
                  {Removed(kFile)},
                  kFolder,
                  {{{"a", Text("alt")}}, {}}},
        ModelCase{"LatestNameChangesAreUndoneFirst",
                  {},
                  {Created(kFile), Synced(kFile), Created(kOther), Synced(kOther)},
                  kFolder,
                  {{}, {{"a", {}}}, {{"a", {}}, {"b", {}}}}},
        ModelCase{"NewFolderIsGoneWithAllItHoldsUntilItsParentIsSynced",
                  {},
                  {FolderCreated(kNewFolder), Created(kNewFolder / "a"),
                   Written(kNewFolder / "a", 0, Text("ab")), Synced(kNewFolder / "a"),
                   FolderSynced(kNewFolder)},
                  kNewFolder,
                  {{}, {{"a", Text("ab")}}}},
        ModelCase{"NewFolderStaysOnceItsParentIsSynced",
                  {},
                  {FolderCreated(kNewFolder), FolderSynced(kFolder), Created(kNewFolder / "a"),
                   Written(kNewFolder / "a", 0, Text("ab")), Synced(kNewFolder / "a"),
                   FolderSynced(kNewFolder)},
                  kNewFolder,
                  {{{"a", Text("ab")}}}},
        ModelCase{"CallsInOtherFoldersChangeNothing",
                  {{"a", Text("alt")}},
                  {Created(kNewFolder / "a"), Written(kNewFolder / "a", 0, Text("x"))},
                  kFolder,
                  {{{"a", Text("alt")}}}}),
    [](const auto& info) { return info.param.name; });

// Write paths that lose the save game at some power cut, each as its recorded calls.
class WrongWritePath : public ::testing::Test {
protected:
    // Stops at the first cut the save game does not survive, so that a wrong path reports
    // one failure however many cuts it fails at.
    void ExpectEveryCutSurvived(const std::vector<RecordedCall>& calls) const {
        bool survived = true;
        ForEveryPowerCut(before, calls, kFolder, [&](const FolderFiles& state, bool done) {
            // The flag must stand left of the call: once it is false, && skips the check and no
            // second failure is reported. EXPECT_NONFATAL_FAILURE accepts exactly one.
            survived = survived && ExpectSaveGameSurvives(state, "Spiel01", original, result, done);
        });
    }

    const fs::path save = kFolder / "Spiel01";
    const fs::path backup = kFolder / "Spiel01.~1";
    const fs::path pending = kFolder / "Spiel01.~tmp";
    // The two contents differ in every byte, so a mixture of them equals neither. They come before
    // the members below, whose initialisers copy them.
    const FileBytes original = FileBytes(layout::kSaveSize, 0x11);
    const FileBytes result = FileBytes(layout::kSaveSize, 0x22);
    const FolderFiles before = {{"Spiel01", original}};
    // A backup as it must be made: whole on the disk before it is named, and named for good.
    const std::vector<RecordedCall> backedUp = {Created(pending), Written(pending, 0, original),
                                                Synced(pending), Renamed(pending, backup),
                                                FolderSynced(kFolder)};

    std::vector<RecordedCall> AfterTheBackup(std::vector<RecordedCall> calls) const {
        calls.insert(calls.begin(), backedUp.begin(), backedUp.end());
        return calls;
    }
};

// The counterpart to the tests below: it shows that the check does not simply reject everything.
// Until the rename the save game is the original, afterwards the result, and the backup is whole
// before that.
TEST_F(WrongWritePath, TheRightOneSurvivesEveryCut) {
    ExpectEveryCutSurvived(
        AfterTheBackup({Created(pending), Written(pending, 0, result), Synced(pending),
                        Renamed(pending, save), FolderSynced(kFolder)}));
}

// A cut before the sync can leave the first half as 0x22 and the rest as 0x11. The whole backup
// beside it does not make up for that.
TEST_F(WrongWritePath, BytesWrittenInPlace) {
    EXPECT_NONFATAL_FAILURE(
        ExpectEveryCutSurvived(AfterTheBackup({Written(save, 0, result), Synced(save)})),
        "neither the original nor the result");
}

// Syncing under the new name comes too late: at a cut before it, Spiel01 can already be the new
// file and still be empty or half written.
TEST_F(WrongWritePath, NewFileRenamedBeforeItIsSynced) {
    EXPECT_NONFATAL_FAILURE(ExpectEveryCutSurvived(AfterTheBackup(
                                {Created(pending), Written(pending, 0, result),
                                 Renamed(pending, save), FolderSynced(kFolder), Synced(save)})),
                            "neither the original nor the result");
}

// Written out in full because AfterTheBackup would put a good backup first. The save game itself
// stays whole here; only the backup can be empty or cut short.
TEST_F(WrongWritePath, BackupNamedBeforeItIsSynced) {
    EXPECT_NONFATAL_FAILURE(
        ExpectEveryCutSurvived({Created(pending), Written(pending, 0, original),
                                Renamed(pending, backup), FolderSynced(kFolder), Synced(backup),
                                Created(pending), Written(pending, 0, result), Synced(pending),
                                Renamed(pending, save), FolderSynced(kFolder)}),
        "is no complete backup");
}

// The calls of the right path without the backup. Spiel01 is whole at each cut, but once the
// result has replaced it, the original is nowhere.
TEST_F(WrongWritePath, NewFileInPlaceWithoutABackup) {
    EXPECT_NONFATAL_FAILURE(
        ExpectEveryCutSurvived({Created(pending), Written(pending, 0, result), Synced(pending),
                                Renamed(pending, save), FolderSynced(kFolder)}),
        "no backup");
}

// Nothing is damaged here. With all calls done, the rename can still be undone, and the original
// comes back where the result is due.
TEST_F(WrongWritePath, FolderNotSyncedAfterTheRename) {
    EXPECT_NONFATAL_FAILURE(
        ExpectEveryCutSurvived(AfterTheBackup({Created(pending), Written(pending, 0, result),
                                               Synced(pending), Renamed(pending, save)})),
        "not the result");
}

}  // namespace
}  // namespace kolbenhub::test
