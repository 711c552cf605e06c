// The list of save games the dialog draws, on a fake home folder: a row for each save game,
// and for the chosen one a row for each backup with how it differs.

#include "editor/save_game_browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"
#include "texts/texts.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

using test::NumberedKey;
using test::SaveBuilder;

// Runs the save game browser on real files below a temporary home folder and compares the German
// texts of its rows. A garage with one career car and one car of the player's own supplies the
// bytes, the fixture stores them with a chosen age, and the look-up's result goes into the
// browser. Save game rows are there at once, while the tests read bytes and backups after choosing
// a row. Files have to be written before the browser is made, because it gets the list found at
// that moment.
SaveBuilder Garage(std::uint8_t engine) {
    SaveBuilder save;
    // Data set 2 belongs to the car with key 2, so garages with different engine levels differ in
    // car 2 alone. The cash bytes stand lowest first: 0x10 + 0x27 * 256 = 16 + 9984 = 10,000.
    save.Record(1000, NumberedKey(1), layout::kFilterCareerCars, 1)
        .Record(1100, NumberedKey(2), layout::kFilterMyCars, 2)
        .Levels(2, {engine, 0, 0, 0, 0, 0, 0})
        .Byte(layout::kCareerStageOffset + 1, 16)
        .Byte(layout::kCashOffset + 1, 0x10)
        .Byte(layout::kCashOffset + 2, 0x27);  // 10,000
    return save;
}

class SaveGameBrowserTest : public ::testing::Test {
protected:
    SaveGameBrowserTest() { places.folders.home = home.Path(); }

    fs::path Write(const std::string& name, const SaveBytes& bytes, int age) const {
        const fs::path file = saves / name;
        fs::create_directories(file.parent_path());
        test::WriteFile(file, bytes);
        // Set after the write, which would itself move the time to the present. The ages decide
        // the order of the rows, so files written within the same moment still sort predictably.
        fs::last_write_time(file, kNow - std::chrono::minutes(age));
        return file;
    }

    SaveGameBrowser Browser() const { return SaveGameBrowser(cars, FindSaveGames(places)); }

    static inline const fs::file_time_type kNow = fs::file_time_type::clock::now();
    const CarTable cars = test::NumberedCars(2);
    test::TempFolder home;
    // Built from home, so it has to be declared after it: members are initialized in the order of
    // their declaration.
    const fs::path saves = home / ".wine/drive_c/users/kh/Documents/NFS Most Wanted";
    SaveGamePlaces places;
};

TEST_F(SaveGameBrowserTest, ARowForEachSaveGameNewestFirst) {
    const fs::path file = Write("Kolben/Kolben", Garage(3).WithChecksums().Bytes(), 1);
    Write("Alt/Alt", Garage(0).Bytes(), 5);
    const SaveGameBrowser browser = Browser();
    ASSERT_EQ(browser.SaveGames().size(), 2u);
    const SaveGameRow& row = browser.SaveGames()[0];
    EXPECT_EQ(row.profile, "Kolben");
    EXPECT_EQ(row.place, "Wine ~/.wine");
    // make_preferred changes the path in place, hence the copy of the const file. It turns the
    // separators into the platform's own before the path is shown.
    EXPECT_EQ(row.path, DisplayPath(fs::path(file).make_preferred()));
    // The time is read back from the file, as a file system may store it more coarsely than it was
    // set.
    EXPECT_EQ(row.written, save_list::WrittenText(fs::last_write_time(file)));
    EXPECT_EQ(row.stage, "Prolog");
    EXPECT_EQ(row.cash, "10.000 $");
    EXPECT_EQ(row.cars, "1 Karrierewagen, 1 eigener Wagen");
    EXPECT_EQ(row.checksums, "Prüfsummen stimmen");
    EXPECT_EQ(browser.SaveGames()[1].profile, "Alt");
    // This garage was built without WithChecksums, which the first one had.
    EXPECT_EQ(browser.SaveGames()[1].checksums, "kein Kopf");
    EXPECT_FALSE(browser.ChosenRow());
    EXPECT_FALSE(browser.ChosenSaveGame());
}

TEST_F(SaveGameBrowserTest, TheChosenSaveGamesBackupsSayHowTheyDiffer) {
    const SaveBytes now = Garage(3).WithChecksums().Bytes();
    const fs::path file = Write("Kolben/Kolben", now, 0);
    Write("Kolben/Kolben.~4", now, 1);
    SaveBytes cashOnly = now;
    // Turns the cash from 0x2710 into 0x2700 and leaves the tuning alone. The byte vector is
    // indexed with the offset itself, while the builder is given the offset plus one.
    cashOnly[layout::kCashOffset] = 0;
    Write("Kolben/Kolben.~3", cashOnly, 2);
    Write("Kolben/Kolben.~2", Garage(1).WithChecksums().Bytes(), 3);
    // Far shorter than a save game, so there is nothing to compare and the row says so instead of
    // being left out.
    Write("Kolben/Kolben.~1", SaveBytes(100), 4);
    SaveGameBrowser browser = Browser();
    browser.ChooseSaveGame(0);
    EXPECT_EQ(browser.ChosenRow(), 0u);
    EXPECT_EQ(browser.ChosenBytes(), now);
    ASSERT_TRUE(browser.ChosenSaveGame());
    EXPECT_EQ(browser.ChosenSaveGame()->path, file);
    EXPECT_EQ(browser.ChosenSaveGame()->name, "Kolben");
    std::vector<std::string> names;
    std::vector<std::string> differences;
    for (const BackupRow& backup : browser.Backups()) {
        names.push_back(backup.name);
        differences.push_back(backup.difference);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Kolben.~4", "Kolben.~3", "Kolben.~2", "Kolben.~1"}));
    EXPECT_EQ(differences, (std::vector<std::string>{"gleich", "keine Wagenänderung", "Wagen 2",
                                                     "nicht lesbar"}));
}

TEST_F(SaveGameBrowserTest, ASaveGameGoneSinceItWasFoundGetsAnHonestRow) {
    const fs::path file = Write("Kolben/Kolben", Garage(3).Bytes(), 0);
    Write("Kolben/Kolben.~1", Garage(2).Bytes(), 1);
    // The look-up has to come before the removal: the browser then gets a list that names a file
    // no longer there.
    std::vector<ListedSaveGame> found = FindSaveGames(places);
    fs::remove(file);
    SaveGameBrowser browser(cars, std::move(found));
    ASSERT_EQ(browser.SaveGames().size(), 1u);
    const SaveGameRow& row = browser.SaveGames()[0];
    EXPECT_EQ(row.checksums, "nicht lesbar");
    EXPECT_EQ(row.stage + row.cash + row.cars, "");
    browser.ChooseSaveGame(0);
    EXPECT_TRUE(browser.ChosenBytes().empty());
    ASSERT_EQ(browser.Backups().size(), 1u);
    // The backup itself is still readable, but without the save game's bytes there is nothing it
    // could differ from, so the text stays empty.
    EXPECT_EQ(browser.Backups()[0].difference, "");
}

TEST_F(SaveGameBrowserTest, ChoosingAnotherSaveGameListsItsBackupsOnly) {
    Write("Eins/Eins", Garage(3).Bytes(), 0);
    Write("Eins/Eins.~1", Garage(3).Bytes(), 1);
    Write("Zwei/Zwei", Garage(3).Bytes(), 2);
    SaveGameBrowser browser = Browser();
    browser.ChooseSaveGame(0);
    ASSERT_EQ(browser.Backups().size(), 1u);
    browser.ChooseSaveGame(1);
    EXPECT_EQ(browser.ChosenRow(), 1u);
    EXPECT_TRUE(browser.Backups().empty());
    // Two save games give the rows 0 and 1, so 2 is the first row out of range.
    EXPECT_THROW(browser.ChooseSaveGame(2), std::out_of_range);
}

}  // namespace
}  // namespace kolbenhub
