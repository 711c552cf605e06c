/*
 * Turns a tree view into a flat, read-only list in which one whole row is selected at a time. The
 * model is set first because the header has no sections to size until it knows the model's
 * columns.
 */
#include "window/car_list_setup.h"

#include <QHeaderView>
#include <QTreeView>

#include "assets/asset_paths.h"
#include "assets/picture.h"
#include "editor/car_row.h"
#include "window/car_list_columns.h"
#include "window/car_list_model.h"
#include "window/form_layout.h"

namespace kolbenhub {

void SetUpCarList(QTreeView& view, CarListModel& model) {
    view.setModel(&model);
    view.setFont(form_layout::Arial(form_layout::kWindowFont));
    view.setRootIsDecorated(false);
    // The view measures one row and takes its height for the rest, so rows must not differ in
    // height.
    view.setUniformRowHeights(true);
    view.setItemsExpandable(false);
    view.setAllColumnsShowFocus(true);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // The backdrop is as large as the list, so the brush never repeats it.
    QPalette palette = view.palette();
    palette.setBrush(
        QPalette::Base,
        assets::LoadPicture(assets::PicturePath(assets::picture_names::kListBackground)));
    view.setPalette(palette);

    // Even hidden, the header holds the column widths set below; without stretching, the last
    // column keeps its own too.
    view.setHeaderHidden(true);
    view.header()->setMinimumSectionSize(0);
    view.header()->setStretchLastSection(false);
    for (const car_list_columns::ColumnLook& look : car_list_columns::kColumns) {
        view.setColumnWidth(static_cast<int>(look.column), look.width);
    }
}

}  // namespace kolbenhub
