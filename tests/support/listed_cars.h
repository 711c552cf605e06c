#pragma once

// Cars of a save game listed in the editor, one row each, ready to be clicked.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "format/categories.h"
#include "support/editor.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {

// A car record with its own data set; data sets from 88 on have no block to fill.
struct StoredCar {
    int carIndex;  // into NumberedCars
    std::uint8_t dataSet;
    LevelBytes levels;
    std::uint8_t junkman;
};

using Selection = std::array<std::optional<std::size_t>, kCategoryCount>;

// The selected entry of each level list, Motor first.
Selection SelectedLevels(const EditorDriver& editor);

// Levels the car takes without a message and that let every Junkman part stay: the first
// level above "Serie" where the car's rules offer one, else "Serie".
LevelBytes FittingLevels(int carIndex);

class ListedCars : public ::testing::Test {
protected:
    ListedCars();

    // Opens a save game holding the cars, given in the order of the car table.
    void Show(const std::vector<StoredCar>& cars);

    TempFolder folder;
    EditorDriver editor;
};

}  // namespace kolbenhub::test
