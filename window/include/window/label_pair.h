#pragma once

#include <QLabel>
#include <QPointF>
#include <array>

namespace kolbenhub {

// A chrome label drawn twice: a grey front copy over a white back copy one pixel to the right
// and below, which reads as grey lettering with a white edge. Positions keep their fractions
// and are rounded, half-way to even, when the labels are placed.
class LabelPair {
public:
    // Takes two labels owned by the window; element 0 is the front copy.
    LabelPair(QLabel& front, QLabel& back);

    QLabel& front() const { return *labels_[0]; }
    QLabel& back() const { return *labels_[1]; }
    QLabel& element(int index) const { return *labels_[static_cast<std::size_t>(index)]; }

    void SetText(const QString& text);
    void SetFont(const QFont& font);
    void SetToolTip(const QString& tip);

    QPointF Position(int element) const { return positions_[static_cast<std::size_t>(element)]; }
    void SetX(int element, double x);
    void SetY(int element, double y);

private:
    void Place(int element);

    std::array<QLabel*, 2> labels_;
    std::array<QPointF, 2> positions_{};
};

// Rounds a pixel position, half-way values to the even neighbour.
int RoundToPixel(double value);

}  // namespace kolbenhub
