#pragma once

// The style of the window's frames (group boxes). Fusion draws a group box's frame from a picture
// of Qt's own, which it names without its format: Qt then loads every image plugin installed,
// to ask each whether it reads that picture, before its own PNG reader does. On a desktop with
// many such plugins that is many libraries loaded and linked before the window's first paint.
// This style draws the same frame from the same picture, read by Qt's PNG reader alone.

#include <QPixmap>
#include <QProxyStyle>
#include <memory>

namespace kolbenhub {

class GroupBoxStyle final : public QProxyStyle {
public:
    // Over a Fusion style of its own, as Fusion's frame is what it draws.
    GroupBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPixmap framePicture_;
};

// The style for the window's frames where the application draws with Fusion; null where it
// draws with another style, whose frames the window then keeps.
std::unique_ptr<QStyle> GroupBoxStyleFor(const QStyle& applicationStyle);

}  // namespace kolbenhub
