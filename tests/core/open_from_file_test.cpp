// Opening a save game from its file lists exactly what searching the same bytes in memory
// finds: the fuzzer searches in memory only, so this keeps the way through the file covered.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "format/car_search.h"
#include "format/save_layout.h"
#include "support/editor.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/random_search_case.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

using test::LoadedBytes;

constexpr std::uint32_t kSeeds = 16;

void ChooseFilter(test::EditorDriver& editor, std::uint8_t filter) {
    if (filter == layout::kFilterMyCars) {
        editor.ChooseMyCars();
    } else {
        editor.ChooseCareerCars();
    }
}

TEST(OpenFromFile, ListsWhatTheSearchInMemoryLists) {
    const test::TempFolder folder;
    int failed = 0;
    int withRows = 0;
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const test::RandomSearchCase c = test::MakeRandomSearchCase(seed);
        const CarTable cars(c.cars);
        const std::optional<std::vector<CarRecord>> found = FindCarRecords(cars, c.save, c.filter);

        const std::string name = "Spielstand" + std::to_string(seed);
        test::WriteFile(folder / name, c.save);
        test::EditorDriver fromFile{cars};
        ChooseFilter(fromFile, c.filter);
        fromFile.Open(folder / name, name);

        const EditingSession& session = fromFile.session();
        if (found) {
            EXPECT_TRUE(fromFile.messages.shown.empty());
            std::vector<std::optional<CarRecord>> listed;
            for (const CarRow& row : session.Rows()) {
                listed.push_back(row.record);
            }
            EXPECT_EQ(listed, std::vector<std::optional<CarRecord>>(found->begin(), found->end()));
            EXPECT_EQ(LoadedBytes(session), c.save);
            EXPECT_EQ(session.FileName(), name);
        } else {
            // Records that do not fit in the save game: it is refused, and the player told.
            EXPECT_EQ(fromFile.messages.shown,
                      std::vector<Message>{test::expected::kRecordBeyondEnd});
            EXPECT_TRUE(session.ListsNoSaveGame());
            EXPECT_EQ(session.Loaded(), nullptr);
            EXPECT_EQ(session.FileName(), name);
        }
        failed += found ? 0 : 1;
        withRows += found && !found->empty() ? 1 : 0;
    }
    // So that a change to the generator cannot quietly leave one of the outcomes untried.
    EXPECT_GE(failed, 1);
    EXPECT_GE(withRows, 8);
}

}  // namespace
}  // namespace kolbenhub
