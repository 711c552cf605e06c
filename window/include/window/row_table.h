#pragma once

#include <QTableView>

namespace kolbenhub {

// A table of rows, each chosen whole: Qt's table view with its header naming the columns for
// screen readers, the keys of a list (Pos1 and Ende go to the first and the last row), and Tab
// leaving it for the next control rather than walking through its cells.
class RowTable final : public QTableView {
public:
    RowTable(QAbstractItemModel& model, QWidget* parent);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace kolbenhub
