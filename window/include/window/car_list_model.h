#pragma once

#include <QAbstractTableModel>
#include <cstddef>

#include "editor/session.h"

namespace kolbenhub {

// The car list as Qt's views read it: the session's rows, or the row that says that no save
// game is loaded.
class CarListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Gives the views the session's list from now on; true when it is a new list, which the
    // views then read anew.
    bool SetSession(const EditingSession& session);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const EditingSession* session_ = nullptr;
    std::size_t listShown_ = 0;  // the session's list number when it was read last
};

}  // namespace kolbenhub
