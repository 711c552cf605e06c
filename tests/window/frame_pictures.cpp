/*
 * Renders widgets into ARGB32 images whose pixels tests can compare; the frame picture goes
 * through the same grab as the whole-window one, with the children hidden meanwhile.
 */
#include "window/frame_pictures.h"

#include <QWidget>
#include <vector>

namespace kolbenhub::test {

QImage Painted(QWidget& window, const QRect& area) {
    const QRect whole = area.isNull() ? window.rect() : area;
    return window.grab(whole).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage FrameAlone(QWidget& window, const QRect& area) {
    std::vector<QWidget*> hidden;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only children visible at this moment are remembered, so one that was already hidden
        // stays hidden afterwards.
        if (!child->isWindow() && child->isVisible()) {
            child->hide();
            hidden.push_back(child);
        }
    }
    QImage frame = Painted(window, area);
    for (QWidget* child : hidden) {
        child->show();
    }
    return frame;
}

QImage PaintedAlone(QWidget& control) {
    QImage painted(control.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    control.render(&painted, {}, {}, QWidget::DrawChildren);
    return painted;
}

}  // namespace kolbenhub::test
