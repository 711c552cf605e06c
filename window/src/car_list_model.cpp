/*
 * Serves the session's listed cars to Qt's views as a flat table, with texts and alignments looked
 * up on demand. SetSession stores a pointer, not a copy, so the session must stay alive while a
 * view can ask for rows. Until it is called there are columns but no rows.
 */
#include "window/car_list_model.h"

#include "editor/list_cells.h"
#include "qt_text/qt_strings.h"
#include "texts/texts.h"
#include "window/car_list_columns.h"

namespace kolbenhub {

bool CarListModel::SetSession(const EditingSession& session) {
    // An unchanged list number on the same session skips the reset, which would clear the views'
    // selection; false tells the caller so.
    if (session_ == &session && session.listNumber == listShown_) {
        return false;
    }
    // Both fields change inside the reset, so the views drop their old indexes before the row
    // count can differ.
    beginResetModel();
    session_ = &session;
    listShown_ = session.listNumber;
    endResetModel();
    return true;
}

int CarListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || session_ == nullptr ? 0 : static_cast<int>(session_->ListedRows());
}

int CarListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumnCount);
}

QVariant CarListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || session_ == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQString(ListedCellText(*session_, static_cast<std::size_t>(index.row()),
                                        static_cast<Column>(index.column())));
    }
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(
            car_list_columns::LookOf(static_cast<Column>(index.column())).alignment);
    }
    return {};
}

QVariant CarListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    return ToQString(captions::ColumnHeader(static_cast<Column>(section)));
}

}  // namespace kolbenhub
