#include "editor/session.h"

namespace kolbenhub {

bool EditingSession::DuplicateSelected() const {
    return !listsNoSaveGame && selectedRow && *selectedRow < rows.size() &&
           rows[*selectedRow].IsDuplicate();
}

// The frame is for tuning a car of the list: closed while the list has none, and for a car the
// game keeps no tuning of. Before any search the car list beside the program decides.
bool EditingSession::TuningFrameEnabled() const {
    const bool carsToTune = listsNoSaveGame ? !carListEmpty : !rows.empty();
    return carsToTune && !DuplicateSelected();
}

}  // namespace kolbenhub
