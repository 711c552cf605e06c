/*
 * Gives the text of a listed cell, or of the placeholder row, which fills only its name column.
 */
#include "editor/list_cells.h"

#include "texts/texts.h"

namespace kolbenhub {

std::string ListedCellText(const EditingSession& session, std::size_t row, Column column) {
    if (!session.ListsNoSaveGame()) {
        // Row 0 shows as slot 1.
        return CellText(session.Rows()[row], row + 1, column);
    }
    return column == Column::Name ? std::string(captions::kNoSaveGameLoaded) : std::string();
}

}  // namespace kolbenhub
