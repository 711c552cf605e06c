#include "shown_car_list.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPalette>
#include <QPixmap>

#include "asset_paths.h"
#include "window/form_layout.h"

namespace kolbenhub::bench {

namespace fl = form_layout;

ShownCarList::ShownCarList() {
    view_.setModel(&model_);
    view_.resize(fl::kCarList.size());
    view_.setFont(fl::Arial(fl::kWindowFont));
    view_.setRootIsDecorated(false);
    view_.setUniformRowHeights(true);
    view_.setItemsExpandable(false);
    view_.setAllColumnsShowFocus(true);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    view_.setSelectionBehavior(QAbstractItemView::SelectRows);
    // The same backdrop as the window's list.
    QPalette palette = view_.palette();
    palette.setBrush(QPalette::Base, QPixmap(QString::fromLatin1(assets::kListBackground)));
    view_.setPalette(palette);
    view_.setHeaderHidden(true);
    view_.header()->setMinimumSectionSize(0);
    view_.header()->setStretchLastSection(false);
    // Only the names are visible; the other columns are there with no width.
    view_.setColumnWidth(0, fl::kColumnWidths[0]);
    for (int column = 1; column < static_cast<int>(kColumnCount); ++column) {
        view_.setColumnWidth(column, 0);
    }
    model_.SetRows({CarRow::Placeholder()});
    view_.show();
    QCoreApplication::processEvents();
}

void ShownCarList::ShowRows(std::vector<CarRow> rows) {
    model_.SetRows(std::move(rows));
    view_.selectionModel()->clear();
    QCoreApplication::processEvents();
    // The event loop may not have painted yet; grabbing paints the whole view for sure.
    const QPixmap shown = view_.grab();
    static_cast<void>(shown);
}

}  // namespace kolbenhub::bench
