/*
 * Paints a close cross or a minimise line in two passes, edge and face, sized from the button's
 * shorter side; SetEdgeOffset moves the edge and schedules the repaint that shows it.
 */
#include "window/glyph_button.h"

#include <QPainter>

#include "window/form_layout.h"

namespace kolbenhub {

GlyphButton::GlyphButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph) {
    // Like the system's title bar buttons, they leave the keyboard's place where it is.
    setFocusPolicy(Qt::NoFocus);
}

QSize GlyphButton::sizeHint() const {
    return {form_layout::kGlyphSide, form_layout::kGlyphSide};
}

void GlyphButton::SetEdgeOffset(QPoint offset) {
    if (offset != edgeOffset_) {
        edgeOffset_ = offset;
        update();
    }
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge goes first, so that the glyph covers it where the two overlap.
    PaintGlyph(painter, form_layout::kTitleEdgeColour, edgeOffset_);
    PaintGlyph(painter, form_layout::kTitleColour, {0, 0});
}

void GlyphButton::PaintGlyph(QPainter& painter, const QColor& colour, QPointF offset) const {
    const qreal side = std::min(width(), height());
    // In a 32-pixel button the stroke is 4 wide and the box runs from 8 to 24; at 12 pixels, 12 /
    // 8 = 1.5 is raised to 2.
    const qreal stroke = std::max<qreal>(2.0, side / 8.0);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::SquareCap));
    const QRectF box = QRectF(side * 0.25, side * 0.25, side * 0.5, side * 0.5).translated(offset);
    switch (glyph_) {
        case Glyph::Minimise:
            painter.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
            break;
        case Glyph::Close:
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
            break;
    }
}

}  // namespace kolbenhub
