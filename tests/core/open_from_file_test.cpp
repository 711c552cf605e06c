// Opening a save game from its file lists exactly what searching the same bytes in memory
// lists: the fuzzer searches in memory only, so this keeps the way through the file covered.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/editor.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/random_search_case.h"
#include "support/temp_folder.h"

namespace kolbenhub {
namespace {

constexpr std::uint32_t kSeeds = 16;

void ChooseFilter(test::Editor& editor, std::uint8_t filter) {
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
        test::Editor inMemory{cars};
        ChooseFilter(inMemory, c.filter);
        const bool listed = inMemory.Load(c.save);

        const std::string name = "Spielstand" + std::to_string(seed);
        test::WriteFile(folder / name, c.save);
        test::Editor fromFile{cars};
        ChooseFilter(fromFile, c.filter);
        fromFile.Open(folder / name, name);

        EXPECT_TRUE(fromFile.messages.shown.empty());
        if (listed) {
            EXPECT_EQ(fromFile.list.rows, inMemory.list.rows);
            EXPECT_EQ(fromFile.state.SaveBuffer, c.save);
            EXPECT_EQ(fromFile.title.text, TitleWith(name));
        } else {
            // Records that do not fit in the save game: nothing stays loaded.
            EXPECT_EQ(fromFile.list.rows, std::vector<CarRow>{CarRow::Placeholder()});
            EXPECT_TRUE(fromFile.state.SaveBuffer.empty());
            EXPECT_EQ(fromFile.title.text, TitleWith(kNoSaveGameLoaded));
        }
        failed += listed ? 0 : 1;
        withRows += listed && !inMemory.list.rows.empty() ? 1 : 0;
    }
    // So that a change to the generator cannot quietly leave one of the outcomes untried.
    EXPECT_GE(failed, 1);
    EXPECT_GE(withRows, 8);
}

}  // namespace
}  // namespace kolbenhub
