/*
 * Keeps two labels alike in text, font and tool tip while each has its own position. Positions
 * stay fractional in positions_ and are rounded only in Place, so a position derived from another
 * carries no earlier rounding.
 */
#include "window/label_pair.h"

#include <cmath>

namespace kolbenhub {

namespace {

const QColor kFrontColour(153, 153, 153);
const QColor kBackColour(255, 255, 255);

void Colour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    label.setPalette(palette);
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setAutoFillBackground(false);
}

}  // namespace

int RoundToPixel(double value) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

// Element 0 is the front label and element 1 the back one. Only pointers are kept, so both labels
// must outlive the pair.
LabelPair::LabelPair(QLabel& front, QLabel& back) : labels_{&front, &back} {
    Colour(front, kFrontColour);
    Colour(back, kBackColour);
}

void LabelPair::SetText(const QString& text) {
    for (QLabel* label : labels_) {
        label->setText(text);
        // Resized at once, so that a layout reading the label's width gets that of the new text.
        label->adjustSize();
    }
}

void LabelPair::SetFont(const QFont& font) {
    for (QLabel* label : labels_) {
        label->setFont(font);
        label->adjustSize();
    }
}

void LabelPair::SetToolTip(const QString& tip) {
    for (QLabel* label : labels_) {
        label->setToolTip(tip);
    }
}

// The element indexes the arrays directly and must be 0 or 1.
void LabelPair::SetX(int element, double x) {
    positions_[static_cast<std::size_t>(element)].setX(x);
    Place(element);
}

void LabelPair::SetY(int element, double y) {
    positions_[static_cast<std::size_t>(element)].setY(y);
    Place(element);
}

void LabelPair::Place(int element) {
    const QPointF& position = positions_[static_cast<std::size_t>(element)];
    labels_[static_cast<std::size_t>(element)]->move(RoundToPixel(position.x()),
                                                     RoundToPixel(position.y()));
}

}  // namespace kolbenhub
