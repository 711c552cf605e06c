#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "editor/car_row.h"

namespace kolbenhub {

// The car list's rows as Qt's views read them.
class CarListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<CarRow> rows);
    const std::vector<CarRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CarRow> rows_;
};

}  // namespace kolbenhub
