/*
 * Builds each name from the case's value alone, so two cases of one suite with the same control,
 * size or pixel would get the same name, which GoogleTest rejects.
 */
#include "window/case_names.h"

#include <QString>

namespace kolbenhub::test {

std::string NameOf(const char* control) {
    return control;
}

std::string NameOf(const PointOn& point) {
    return point.control;
}

std::string NameOf(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The pixel (-3, 7) becomes xminus3y7.
std::string NameOf(QPoint pixel) {
    // Test names take letters, digits and underscores only.
    return QStringLiteral("x%1y%2")
        .arg(pixel.x())
        .arg(pixel.y())
        .replace(QLatin1Char('-'), QLatin1String("minus"))
        .toStdString();
}

}  // namespace kolbenhub::test
