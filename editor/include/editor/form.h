#pragma once

// What the window keeps between events, and the controls the editor's handlers reach.

#include <array>
#include <cstddef>
#include <filesystem>

#include "editor/form_controls.h"
#include "format/categories.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub {

struct FormState {
    std::filesystem::path SavePath;    // the save game chosen last
    SaveBytes SaveBuffer;              // empty while no save game is loaded
    bool ChecksumsHeld = false;        // the game's checksums held when SaveBuffer was read
    std::size_t SelectedRowIndex = 0;  // row clicked last, from 1; 0 before the first click
};

struct FormControls {
    CarListView& lvCars;
    Control& title;  // both copies of the window's title
    Control& frame2;
    Control& cmdSave;
    FilterOptions& options;
    std::array<LevelList*, kCategoryCount> cmbTuning;
    std::array<CheckBox*, kCategoryCount> chkJunk;
    MessageBoxes& messages;
    OpenFileDialog& comDia;
};

}  // namespace kolbenhub
