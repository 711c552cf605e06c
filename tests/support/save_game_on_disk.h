#pragma once

// A save game in a temporary folder, opened in the editor, for the tests of saving.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/editor.h"
#include "support/faulty_disk.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {

class SaveGameOnDisk : public ::testing::Test {
protected:
    SaveGameOnDisk();

    // Car 2 (record 1000, data set 1, every level 1, no Junkman part) and car 3 (record
    // 1100, data set 2, every level 2, the Getriebe part).
    static SaveBuilder TwoCars();

    // Writes the save game, opens it and clicks the row.
    void OpenAndClick(const SaveBuilder& save, std::size_t row);
    void OpenAndClick(std::size_t row = 0) { OpenAndClick(TwoCars(), row); }

    // The save game's name followed by ".~" and the number.
    std::filesystem::path Backup(int number) const;

    const TempFolder folder;
    const std::filesystem::path path;
    SaveBytes original;  // the file as written before the save
    FaultyDisk disk;     // the system's disk until a test makes one of its calls fail
    EditorDriver editor;
};

}  // namespace kolbenhub::test
