// The save games opened last: the newest first, each once, none that is gone, ten at most.

#include "format/remembered_save_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

class RememberedSaveGamesTest : public ::testing::Test {
protected:
    // Creates the file on the first call for a number; later calls only return its path. Calling
    // it for a deleted save game would bring the file back.
    fs::path Save(int n) const {
        const fs::path file = folder / ("Spielstand" + std::to_string(n));
        if (!fs::exists(file)) {
            test::WriteFile(file, "x");
        }
        return file;
    }

    // The list after opening save games 1 to `count` in their order.
    std::vector<fs::path> Opened(int count) const {
        std::vector<fs::path> list;
        for (int n = 1; n <= count; ++n) {
            // Each result is the next call's input, so the list grows as it would over successive
            // openings.
            list = RememberOpened(list, Save(n));
        }
        return list;
    }

    test::TempFolder folder;
};

TEST_F(RememberedSaveGamesTest, TheLastTenNewestFirst) {
    std::vector<fs::path> expected;
    // Twelve opened, ten kept: 12 down to 3, with 1 and 2 pushed out.
    for (int n = 12; n >= 3; --n) {
        expected.push_back(Save(n));
    }
    EXPECT_EQ(Opened(12), expected);
}

TEST_F(RememberedSaveGamesTest, OpenedAgainMovesToTheFrontOnce) {
    // The paths differ as text but name one file, so comparing paths alone would list it twice.
    // The newer spelling is the one kept.
    const std::vector<fs::path> list = RememberOpened(Opened(3), folder / "." / "Spielstand1");
    EXPECT_EQ(list, (std::vector<fs::path>{folder / "." / "Spielstand1", Save(3), Save(2)}));
}

TEST_F(RememberedSaveGamesTest, ADeletedOneIsDropped) {
    const std::vector<fs::path> list = Opened(3);
    fs::remove(Save(2));
    EXPECT_EQ(StillThere(list), (std::vector<fs::path>{Save(3), Save(1)}));
    // `list` still holds save game 2, so remembering another must drop it too.
    EXPECT_EQ(RememberOpened(list, Save(4)), (std::vector<fs::path>{Save(4), Save(3), Save(1)}));
}

TEST_F(RememberedSaveGamesTest, AStoredListLongerThanTenIsCut) {
    std::vector<fs::path> stored;
    for (int n = 1; n <= 12; ++n) {
        stored.push_back(Save(n));
    }
    EXPECT_EQ(StillThere(stored).size(), kRememberedSaveGames);
    // All twelve files exist, so only the length limit cuts, and it cuts from the end.
    EXPECT_EQ(StillThere(stored).back(), Save(10));
}

}  // namespace
}  // namespace kolbenhub
