#include "shown_car_list.h"

#include <QCoreApplication>
#include <QPixmap>

#include "window/car_list_setup.h"
#include "window/form_layout.h"

namespace kolbenhub::bench {

ShownCarList::ShownCarList() {
    SetUpCarList(view_, model_);
    view_.resize(form_layout::kCarList.size());
    model_.SetSession(session_);
    view_.show();
    QCoreApplication::processEvents();
}

void ShownCarList::ShowRows(std::vector<CarRow> rows) {
    LoadedSaveGame listed;
    listed.rows = std::move(rows);
    session_.saveGame = std::move(listed);
    ++session_.listNumber;
    model_.SetSession(session_);
    view_.selectionModel()->clear();
    QCoreApplication::processEvents();
    // The event loop may not have painted yet; grabbing paints the whole view for sure.
    const QPixmap shown = view_.grab();
    static_cast<void>(shown);
}

}  // namespace kolbenhub::bench
