// A folder's sync, which puts a new name on the disk: one that cannot be done is a failure the
// caller hears of, never a name taken for safe. (Windows has no folder sync to fail.)

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "format/disk.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

struct SyncedPlace {
    const char* name;
    std::function<fs::path(const fs::path& folder)> place;  // made in an empty folder
    Refusal refusal;
};

void PrintTo(const SyncedPlace& place, std::ostream* out) {
    *out << place.name;
}

class FolderSync : public ::testing::TestWithParam<SyncedPlace> {};

TEST_P(FolderSync, ReportsWhatStoodInTheWay) {
    const TempFolder folder;
    EXPECT_EQ(SystemDisk().SyncFolder(GetParam().place(folder.Path())), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FolderSync,
    ::testing::Values(
        SyncedPlace{"Folder", [](const fs::path& folder) { return folder; }, std::nullopt},
        SyncedPlace{"Missing", [](const fs::path& folder) { return folder / "fehlt"; },
                    FileProblem::Missing},
        SyncedPlace{"InAMissingFolder",
                    [](const fs::path& folder) { return folder / "fehlt" / "innen"; },
                    FileProblem::Missing},
        SyncedPlace{"File",
                    [](const fs::path& folder) {
                        WriteFile(folder / "Datei", "kein Ordner");
                        return folder / "Datei";
                    },
                    FileProblem::NotAFolder}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub::test
