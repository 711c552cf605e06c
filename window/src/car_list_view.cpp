/*
 * Draws the normal tree view and, while there are no rows, a wrapped hint centred over it.
 * SetEmptyHint stores the text and asks for a repaint; paintEvent decides at each paint whether it
 * shows.
 */
#include "window/car_list_view.h"

#include <QPainter>

namespace kolbenhub {

namespace {

// Keeps the wrapped hint off the list's edges.
constexpr int kHintMargin = 6;

}  // namespace

void CarListView::SetEmptyHint(const QString& hint) {
    if (hint == emptyHint_) {
        return;
    }
    emptyHint_ = hint;
    setAccessibleDescription(hint);
    viewport()->update();
}

void CarListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    // A view without a model counts as empty too.
    if (emptyHint_.isEmpty() || (model() != nullptr && model()->rowCount() > 0)) {
        return;
    }
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area =
        viewport()->rect().adjusted(kHintMargin, kHintMargin, -kHintMargin, -kHintMargin);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyHint_);
}

}  // namespace kolbenhub
