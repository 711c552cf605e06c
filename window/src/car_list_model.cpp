#include "window/car_list_model.h"

#include "editor/texts.h"
#include "window/form_layout.h"

namespace kolbenhub {

void CarListModel::SetRows(std::vector<CarRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CarListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CarListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumnCount);
}

QVariant CarListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        const auto row = static_cast<std::size_t>(index.row());
        return QString::fromStdString(
            CellText(rows_[row], row + 1, static_cast<Column>(index.column())));
    }
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(form_layout::ColumnAlignment(index.column()));
    }
    return {};
}

QVariant CarListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    const std::string_view header = captions::ColumnHeader(static_cast<Column>(section));
    return QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size()));
}

}  // namespace kolbenhub
