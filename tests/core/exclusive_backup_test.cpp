// A backup never replaces anything: it takes only a name that nothing holds yet, in any form,
// and whatever took the name, even between choosing it and naming the backup, is left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "format/backup.h"
#include "format/disk.h"
#include "format/save_layout.h"
#include "format/save_writer.h"
#include "support/car_tables.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

const std::string kOldBackup = "eine ältere Sicherung";

// What may hold a name before the backup is created there, and the check that it still does,
// just as it did.
struct TakenName {
    std::string name;
    std::function<void(const fs::path&)> take;
    std::function<void(const fs::path&)> expectUnchanged;
};

void PrintTo(const TakenName& taken, std::ostream* out) {
    *out << taken.name;
}

void ExpectOldBackup(const fs::path& path) {
    const std::vector<std::uint8_t> content = test::ReadFile(path);
    EXPECT_EQ(std::string(content.begin(), content.end()), kOldBackup);
}

const TakenName kFileWithContent{"FileWithContent",
                                 [](const fs::path& path) { test::WriteFile(path, kOldBackup); },
                                 ExpectOldBackup};

// A link to nowhere: creating the file anyway would create it at the link's target.
const TakenName kLinkToNowhere{
    "LinkToNowhere",
    [](const fs::path& path) { fs::create_symlink(path.parent_path() / "Ziel", path); },
    [](const fs::path& path) {
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_FALSE(fs::exists(fs::symlink_status(path.parent_path() / "Ziel")));
    }};

const TakenName kFolder{"Folder", [](const fs::path& path) { fs::create_directory(path); },
                        [](const fs::path& path) {
                            EXPECT_TRUE(fs::is_directory(path));
                            EXPECT_TRUE(fs::is_empty(path));
                        }};

#ifndef _WIN32
const TakenName kPipe{"Pipe",
                      [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                      [](const fs::path& path) { EXPECT_TRUE(fs::is_fifo(path)); }};
#endif

class TakenNameTest : public ::testing::TestWithParam<TakenName> {
protected:
    // False where the system cannot make the holder: Windows makes links only for some users.
    bool Take() const {
        try {
            GetParam().take(name);
        } catch (const fs::filesystem_error&) {
            return false;
        }
        return true;
    }

    const test::TempFolder folder;
    const fs::path name = folder / "Spielstand.~1";
};

TEST_P(TakenNameTest, IsNotCreatedAgain) {
    if (!Take()) {
        GTEST_SKIP() << "the system cannot make this holder of the name";
    }
    EXPECT_EQ(std::get<FileProblem>(SystemDisk().CreateNewFile(name, {})), FileProblem::NameTaken);
    GetParam().expectUnchanged(name);
}

TEST_P(TakenNameTest, IsPassedOverByTheBackupAndLeftAsItWas) {
    if (!Take()) {
        GTEST_SKIP() << "the system cannot make this holder of the name";
    }
    const fs::path save = folder / "Spielstand";
    const std::vector<std::uint8_t> bytes(layout::kSaveSize, 0x5A);
    test::WriteFile(save, bytes);
    const KeptBackup backup = KeepBackup(SystemDisk(), save, bytes);
    EXPECT_EQ(backup.problem, std::nullopt);
    EXPECT_EQ(backup.name, folder / "Spielstand.~2");
    EXPECT_EQ(test::ReadFile(backup.name), bytes);
    GetParam().expectUnchanged(name);
}

const std::vector<TakenName> kHolders = {kFileWithContent, kLinkToNowhere, kFolder,
#ifndef _WIN32
                                         kPipe
#endif
};

INSTANTIATE_TEST_SUITE_P(Holders, TakenNameTest, ::testing::ValuesIn(kHolders),
                         [](const auto& info) { return info.param.name; });

// Another program writes a file of the backup's name after the save has chosen the name and
// before it gives the backup that name.
class NameTakenMeanwhile : public Disk {
public:
    Refusal RenameToFree(const fs::path& file, const fs::path& name) const override {
        if (!taken_) {
            test::WriteFile(name, kOldBackup);
            taken_ = true;
        }
        return Disk::RenameToFree(file, name);
    }

private:
    mutable bool taken_ = false;
};

TEST(WriteChanges, BackupNameTakenMeanwhileIsLeftAloneForTheNextFreeOne) {
    const test::TempFolder folder;
    const fs::path save = folder / "Spielstand";
    const SaveBytes original = test::SaveBuilder()
                                   .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                                   .Levels(1, {1, 1, 1, 1, 1, 1, 1})
                                   .Bytes();
    test::WriteFile(save, original);
    const TuningBlock changes{layout::BlockOffset(1), {2, 2, 2, 2, 2, 2, 2}, 16};

    const WriteOutcome outcome =
        WriteChanges(NameTakenMeanwhile(), save, original, changes, ChecksumUpkeep::Keep);

    EXPECT_EQ(outcome.status, WriteStatus::Saved);
    EXPECT_EQ(outcome.backup, folder / "Spielstand.~2");
    ExpectOldBackup(folder / "Spielstand.~1");
    EXPECT_EQ(test::ReadFile(folder / "Spielstand.~2"), original);
}

}  // namespace
}  // namespace kolbenhub
