#include "support/editor.h"

namespace kolbenhub::test {

EditorDriver::EditorDriver(CarTable cars, const Disk& disk)
    : editor_(std::move(cars), view_, disk) {}

void EditorDriver::Open(const std::filesystem::path& path, const std::string& fileTitle) {
    dialog.answers.push_back(ChosenFile{path, fileTitle});
    editor_.OpenSaveGame();
}

void EditorDriver::CancelOpen() {
    dialog.answers.push_back(std::nullopt);
    editor_.OpenSaveGame();
}

std::string EditorDriver::Cell(std::size_t row, Column column) const {
    return CellText(session().rows.at(row), row + 1, column);
}

std::array<std::string, kColumnCount> EditorDriver::Texts(std::size_t row) const {
    std::array<std::string, kColumnCount> texts;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        texts[column] = Cell(row, static_cast<Column>(column));
    }
    return texts;
}

}  // namespace kolbenhub::test
