/*
 * Puts a save game on disk and takes the editor to the point where saving is possible, keeping the
 * written bytes in original for comparison.
 */
#include "support/save_game_on_disk.h"

#include <string>

#include "support/car_tables.h"
#include "support/file_bytes.h"

namespace kolbenhub::test {

namespace {

constexpr int kCars = 51;

}  // namespace

// Members are built in the order of their declaration: the folder before the path inside it, the
// disk before the editor that receives it.
SaveGameOnDisk::SaveGameOnDisk() : path(folder / "Spiel01"), editor(NumberedCars(kCars), disk) {}

SaveBuilder SaveGameOnDisk::TwoCars() {
    return SaveBuilder()
        .Record(1000, NumberedKey(2), layout::kFilterCareerCars, 1)
        .Levels(1, {1, 1, 1, 1, 1, 1, 1})
        .Junkman(1, 0)
        .Record(1100, NumberedKey(3), layout::kFilterCareerCars, 2)
        .Levels(2, {2, 2, 2, 2, 2, 2, 2})
        .Junkman(2, 8);
}

void SaveGameOnDisk::OpenAndClick(const SaveBuilder& save, std::size_t row) {
    original = save.Bytes();
    WriteFile(path, original);
    editor.Open(path, "Spiel01");
    // Rows count from 0, so row 1 needs two cars.
    ASSERT_GT(editor.session().Rows().size(), row);
    editor.ClickRow(row);
    ASSERT_TRUE(editor.session().SaveEnabled());
}

std::filesystem::path SaveGameOnDisk::Backup(int number) const {
    std::filesystem::path name = path;
    // += extends the file name, giving "Spiel01.~1" for 1, where / would add a folder level.
    name += ".~" + std::to_string(number);
    return name;
}

}  // namespace kolbenhub::test
