#pragma once

#include "window/activatable_label.h"

namespace kolbenhub {

// A label that draws a window symbol (minimise bar, close cross) in its text colour, sized from its
// font like a symbol font's character would be.
class GlyphLabel : public ActivatableLabel {
    Q_OBJECT

public:
    enum class Glyph { Minimise, Close };

    GlyphLabel(Glyph glyph, QAccessible::Role role, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

}  // namespace kolbenhub
