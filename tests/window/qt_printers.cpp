/*
 * Turns strings, points, sizes and rectangles into text, a rectangle through the point and size
 * printers: QRect(1, 2, 3, 4) gives (1, 2) 3 x 4.
 */
#include "window/qt_printers.h"

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    PrintTo(rect.topLeft(), out);
    *out << " ";
    PrintTo(rect.size(), out);
}

QT_END_NAMESPACE
