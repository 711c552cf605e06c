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
    const CarRow& Row(std::size_t index) const { return rows_[index]; }
    std::size_t RowCount() const { return rows_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CarRow> rows_;
};

}  // namespace kolbenhub
