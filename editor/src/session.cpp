#include "editor/session.h"

#include "format/save_checksums.h"

namespace kolbenhub {

bool LoadedSaveGame::StartsLikeSaveGame() const {
    return HasGameHeader(bytes);
}

std::optional<std::string> EditingSession::FileName() const {
    if (const LoadedSaveGame* loaded = Loaded()) {
        return loaded->name;
    }
    return std::get<NoSaveGame>(saveGame).refusedFile;
}

const std::vector<CarRow>& EditingSession::Rows() const {
    static const std::vector<CarRow> kNone;
    const LoadedSaveGame* loaded = Loaded();
    return loaded ? loaded->rows : kNone;
}

bool EditingSession::ListsNoSaveGame() const {
    const auto* none = std::get_if<NoSaveGame>(&saveGame);
    return none && !none->listEmptied;
}

bool EditingSession::DuplicateSelected() const {
    const std::vector<CarRow>& rows = Rows();
    return selectedRow && *selectedRow < rows.size() && rows[*selectedRow].IsDuplicate();
}

// The frame is for tuning a car of the list: closed while the list has none, and for a car the
// game keeps no tuning of. At start the car list decides; a refused file leaves no car to tune.
bool EditingSession::TuningFrameEnabled() const {
    if (const auto* none = std::get_if<NoSaveGame>(&saveGame)) {
        return !cars.empty() && !none->refusedFile && !none->listEmptied;
    }
    return !Rows().empty() && !DuplicateSelected();
}

}  // namespace kolbenhub
