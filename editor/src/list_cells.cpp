#include "editor/list_cells.h"

#include "editor/texts.h"

namespace kolbenhub {

std::string ListedCellText(const EditingSession& session, std::size_t row, Column column) {
    if (!session.listsNoSaveGame) {
        return CellText(session.rows.at(row), row + 1, column);
    }
    return column == Column::Name ? std::string(captions::kNoSaveGameLoaded) : std::string();
}

}  // namespace kolbenhub
