#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace kolbenhub::art {

// The program's emblem, a piston standing in front of a steel gear with a
// racing-red crank pin. Sizes of 24 px and more get the detailed drawing.
QImage drawProgramIcon(int size);

// The 16 px icon is drawn from its own simplified, pixel-aligned geometry:
// shrinking the detailed one would blur the ring grooves into grey mush.
QImage drawSmallProgramIcon();

// Paints the detailed emblem into any square area, e.g. inside the logo.
void paintEmblem(QPainter& painter, const QRectF& square);

} // namespace kolbenhub::art
