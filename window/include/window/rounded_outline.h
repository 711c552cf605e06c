#pragma once

#include <QRegion>
#include <QSize>
#include <span>

class QWidget;

namespace kolbenhub {

// The pixels of a rectangle from (0, 0) to (size.width, size.height), the far edges excluded,
// whose corners are cut by an ellipse of cornerSize × cornerSize. A pixel belongs to the outline
// when its centre lies inside, so the corners are symmetric on all four sides.
QRegion RoundRectRegion(QSize size, int cornerSize);

// Whether the window system cuts a window to its mask. A Wayland compositor does not: there the
// window has a translucent background and paints nothing outside its outline.
bool SystemShapesWindows();

// Makes the region the window's clickable outline and redraws the window. Where the window
// has a translucent background, the outline is also what it shows: the controls that lie
// along its edge are cut to it, and the window paints its background within it.
void SetWindowOutline(QWidget& window, const QRegion& outline, std::span<QWidget* const> edgeParts);

}  // namespace kolbenhub
