/*
 * Paints a minimise line or a closing cross as plain lines, scaled to the label's shorter side.
 * Font height sets only the suggested size.
 */
#include "window/glyph_label.h"

#include <QPainter>
#include <QPainterPath>

namespace kolbenhub {

GlyphLabel::GlyphLabel(Glyph glyph, QAccessible::Role role, QWidget* parent)
    : ActivatableLabel(role, parent), glyph_(glyph) {}

QSize GlyphLabel::sizeHint() const {
    // A symbol font's character is about as wide as the font is high.
    const int side = fontMetrics().height();
    return {side, side};
}

// The base class is not called, so text set on the label would not be drawn.
void GlyphLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Follows the palette, so recolouring the label recolours its symbol.
    const QColor colour = palette().color(QPalette::WindowText);
    const qreal side = std::min(width(), height());
    // A side of 40 gives a stroke of 5; a side of 12 would give 1.5 and is raised to 2.
    const qreal stroke = std::max<qreal>(2.0, side / 8.0);
    const QPen pen(colour, stroke, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    const QRectF box(side * 0.25, side * 0.25, side * 0.5, side * 0.5);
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
