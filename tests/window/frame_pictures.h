#pragma once

// The window judged by what it paints: its pixels, the frame alone without the title bar, the
// links and the controls in front of it, and what one control paints by itself.

#include <QImage>
#include <QRect>

class QWidget;

namespace kolbenhub::test {

// What the window paints in an area of it, or in all of it.
QImage Painted(QWidget& window, const QRect& area = {});

// What the frame paints where nothing lies in front of it.
QImage FrameAlone(QWidget& window, const QRect& area = {});

// What a control paints by itself, on a transparent ground: its pixels are its lettering.
QImage PaintedAlone(QWidget& control);

}  // namespace kolbenhub::test
