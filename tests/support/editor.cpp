#include "support/editor.h"

#include "editor/list_cells.h"

namespace kolbenhub::test {

EditorDriver::EditorDriver(CarTable cars, const Disk& disk)
    : editor_(std::move(cars), dialog, disk) {}

void EditorDriver::Show(Messages told) {
    messages.shown.insert(messages.shown.end(), told.begin(), told.end());
}

void EditorDriver::Open(const std::filesystem::path& path, const std::string& fileTitle) {
    dialog.answers.push_back(ChosenFile{path, fileTitle});
    Show(editor_.OpenSaveGame());
}

void EditorDriver::CancelOpen() {
    dialog.answers.push_back(std::nullopt);
    Show(editor_.OpenSaveGame());
}

std::vector<std::string> EditorDriver::LevelEntries(Category category) const {
    const std::optional<LevelList> list = session().tuning[category].levels;
    return list ? captions::LevelEntries(*list) : std::vector<std::string>{};
}

std::string EditorDriver::SelectedEntry(Category category) const {
    const std::optional<std::size_t> level = session().tuning[category].level;
    return level ? LevelEntries(category).at(*level) : std::string();
}

std::string EditorDriver::Cell(std::size_t row, Column column) const {
    return ListedCellText(session(), row, column);
}

std::array<std::string, kColumnCount> EditorDriver::Texts(std::size_t row) const {
    std::array<std::string, kColumnCount> texts;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        texts[column] = Cell(row, static_cast<Column>(column));
    }
    return texts;
}

}  // namespace kolbenhub::test
