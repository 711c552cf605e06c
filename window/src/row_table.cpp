#include "window/row_table.h"

#include <QHeaderView>

namespace kolbenhub {

RowTable::RowTable(QAbstractItemModel& model, QWidget* parent) : QTableView(parent) {
    setModel(&model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Each column as wide as its texts in the font the system gives, at any scale.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

QModelIndex RowTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Qt's table goes to the row's first or last cell on Pos1 and Ende; a row is chosen whole
    // here, so they go where they go with Strg in a table: to the first or the last row.
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

}  // namespace kolbenhub
