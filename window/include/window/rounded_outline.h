#pragma once

#include <QRegion>
#include <QSize>

namespace kolbenhub {

// The pixels of a rectangle from (0, 0) to (size.width, size.height), the far edges excluded,
// whose corners are cut by an ellipse of cornerSize × cornerSize. A pixel belongs to the outline
// when its centre lies inside, so the corners are symmetric on all four sides.
QRegion RoundRectRegion(QSize size, int cornerSize);

// Whether the window system cuts a window to its mask. A Wayland compositor does not: there the
// window has a translucent background and paints nothing outside its outline.
bool SystemShapesWindows();

}  // namespace kolbenhub
