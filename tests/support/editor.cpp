/*
 * Drives an Editor for the tests and keeps what it answers. Each act goes to editor_, and Show
 * gathers the resulting messages; the getters read the session afresh on every call, so they
 * reflect the latest act.
 */
#include "support/editor.h"

#include "editor/list_cells.h"

namespace kolbenhub::test {

SaveBytes LoadedBytes(const EditingSession& session) {
    const LoadedSaveGame* loaded = session.Loaded();
    return loaded ? loaded->bytes : SaveBytes{};
}

std::optional<std::size_t> CarsUnderOtherFilter(const EditingSession& session) {
    const LoadedSaveGame* loaded = session.Loaded();
    // Empty for two reasons: no save game is loaded, or the loaded one carries no count.
    return loaded ? loaded->carsUnderOtherFilter : std::nullopt;
}

EditorDriver::EditorDriver(CarTable cars, const Disk& disk) : editor_(std::move(cars), disk) {}

void EditorDriver::Show(Messages told) {
    // Appended, so messages from earlier acts stay in front of the new ones.
    messages.shown.insert(messages.shown.end(), told.begin(), told.end());
}

void EditorDriver::Open(const std::filesystem::path& path, const std::string& name) {
    Opening opening = editor_.OpenSaveGame(ChosenFile{path, name});
    Show(std::move(opening.told));
    if (opening.opened) {
        opened.push_back(path);
    }
}

void EditorDriver::RestoreBackup(const std::filesystem::path& save, const std::string& name,
                                 const std::filesystem::path& backup,
                                 std::span<const std::uint8_t> listed) {
    Opening opening = editor_.RestoreBackup(ChosenFile{save, name}, backup, listed);
    Show(std::move(opening.told));
    if (opening.opened) {
        // Records the save game's path, not the backup's.
        opened.push_back(save);
    }
}

std::vector<std::string> EditorDriver::LevelEntries(Category category) const {
    const std::optional<LevelList> list = session().tuning[category].levels;
    return list ? captions::LevelEntries(*list) : std::vector<std::string>{};
}

std::string EditorDriver::SelectedEntry(Category category) const {
    const std::optional<std::size_t> level = session().tuning[category].level;
    // at() throws std::out_of_range if a level is set while the list is missing or too short:
    // level 4 needs five entries.
    return level ? LevelEntries(category).at(*level) : std::string();
}

std::string EditorDriver::Cell(std::size_t row, Column column) const {
    return ListedCellText(session(), row, column);
}

std::array<std::string, kColumnCount> EditorDriver::Texts(std::size_t row) const {
    std::array<std::string, kColumnCount> texts;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        // The cast relies on Column's values running from 0 to kColumnCount - 1.
        texts[column] = Cell(row, static_cast<Column>(column));
    }
    return texts;
}

}  // namespace kolbenhub::test
