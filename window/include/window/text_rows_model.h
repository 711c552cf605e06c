#pragma once

#include <QAbstractTableModel>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qt_text/qt_strings.h"

namespace kolbenhub {

// A column of rows whose cells are ready-made texts: its header, which a screen reader names
// the column by, the row's text in it, and what a tooltip and a screen reader add to a cell.
template <typename Row>
struct TextColumn {
    std::string_view header;
    std::string Row::*text;
    std::string Row::*description = nullptr;
};

// Rows of ready-made texts as Qt's views read them: one row per row of the vector shown.
template <typename Row>
class TextRowsModel final : public QAbstractTableModel {
public:
    TextRowsModel(std::span<const TextColumn<Row>> columns, QObject* parent)
        : QAbstractTableModel(parent), columns_(columns) {}

    // The views read these rows anew, and the same vector again after every later call.
    void Show(const std::vector<Row>& rows) {
        beginResetModel();
        rows_ = &rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || rows_ == nullptr ? 0 : static_cast<int>(rows_->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const Row& row = (*rows_)[static_cast<std::size_t>(index.row())];
        const TextColumn<Row>& column = columns_[static_cast<std::size_t>(index.column())];
        if (role == Qt::DisplayRole) {
            return ToQString(row.*column.text);
        }
        const bool described = role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole;
        if (described && column.description != nullptr) {
            return ToQString(row.*column.description);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        return ToQString(columns_[static_cast<std::size_t>(section)].header);
    }

private:
    std::span<const TextColumn<Row>> columns_;
    const std::vector<Row>* rows_ = nullptr;
};

}  // namespace kolbenhub
