#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace kolbenhub::art {

// The program's emblem, a piston standing in front of a steel gear with a
// racing-red crank pin, in full detail for large sizes such as 256 px.
QImage DrawLargeProgramIcon(int size);

// The same emblem for 32 px with fewer teeth and pixel-aligned edges, since
// shrinking the detailed drawing would blur the grooves into grey mush.
// The 16 px icon has a drawing of its own, see small_icon.h.
QImage DrawProgramIcon32();

// Paints the detailed emblem into any square area, e.g. inside the logo.
void PaintEmblem(QPainter& painter, const QRectF& square);

}  // namespace kolbenhub::art
