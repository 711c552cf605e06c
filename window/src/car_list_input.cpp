#include "window/car_list_input.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace kolbenhub {

CarListInput::CarListInput(QAbstractItemView& view) : QObject(&view), view_(view) {
    view_.viewport()->installEventFilter(this);
    connect(view_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CarListInput::SelectionChanged);
    connect(&view_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Clicked(index.row()); });
}

bool CarListInput::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the view handles the press, while the selection is still the old one.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int row = view_.indexAt(press->position().toPoint()).row();
        pressedSelectedRow_ = IsSelected(row) ? row : -1;
    }
    return QObject::eventFilter(watched, event);
}

void CarListInput::SelectionChanged() {
    const QModelIndexList rows = view_.selectionModel()->selectedRows();
    if (rows.size() != 1) {
        return;  // nothing selected any more: the frame keeps the car chosen last
    }
    const QModelIndex row = rows.front();
    // An assistive technology selects without moving the keyboard's place; the keys then go
    // on from the row it chose.
    if (view_.currentIndex().row() != row.row()) {
        view_.selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    }
    emit rowChosen(row.row());
}

void CarListInput::Clicked(int row) {
    // A click that selected its row has been reported by the selection already.
    const bool wasSelected = row >= 0 && row == pressedSelectedRow_;
    pressedSelectedRow_ = -1;
    if (wasSelected && IsSelected(row)) {
        emit rowChosen(row);
    }
}

bool CarListInput::IsSelected(int row) const {
    return row >= 0 && view_.selectionModel()->isRowSelected(row, view_.rootIndex());
}

}  // namespace kolbenhub
