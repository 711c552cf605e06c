/*
 * Flags a selection whose command is exactly Select with Rows while the base class carries it out.
 */
#include "window/car_list_selection.h"

#include <QScopedValueRollback>

namespace kolbenhub {

void CarListSelection::select(const QModelIndex& index,
                              QItemSelectionModel::SelectionFlags command) {
    // Set before the base call, which emits selectionChanged; ClearAndSelect with Rows gives
    // false.
    const QScopedValueRollback choosing(
        readerChoosing_, command == (QItemSelectionModel::Select | QItemSelectionModel::Rows));
    QItemSelectionModel::select(index, command);
}

}  // namespace kolbenhub
