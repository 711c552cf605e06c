#pragma once

#include <QRegion>
#include <QSize>

class QWidget;

namespace kolbenhub {

// The pixels of a rectangle from (0, 0) to (size.width, size.height), the far edges excluded,
// whose corners are cut by an ellipse of cornerSize × cornerSize. A pixel belongs to the outline
// when its centre lies inside, so the corners are symmetric on all four sides.
QRegion RoundRectRegion(QSize size, int cornerSize);

// Makes the region the window's visible and clickable outline and redraws the window.
void SetWindowOutline(QWidget& window, const QRegion& outline);

}  // namespace kolbenhub
