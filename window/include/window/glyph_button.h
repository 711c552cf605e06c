#pragma once

#include <QAbstractButton>

namespace kolbenhub {

// The minimise and close buttons of the window's own title bar: a window symbol (a bar, a
// cross) drawn in grey over a white copy one pixel to the right and below, which reads as grey
// with a white edge. The symbols are drawn, not lettered, so they need no font: their size is
// the layout's.
class GlyphButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Glyph { Minimise, Close };

    GlyphButton(Glyph glyph, QWidget* parent);

    QSize sizeHint() const override;
    // Where the white copy lies from the grey one; one pixel right and below unless set.
    void SetEdgeOffset(QPoint offset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintGlyph(QPainter& painter, const QColor& colour, QPointF offset) const;

    Glyph glyph_;
    QPoint edgeOffset_{1, 1};
};

}  // namespace kolbenhub
