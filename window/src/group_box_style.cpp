#include "window/group_box_style.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QImageReader>
#include <QStyleOption>

namespace kolbenhub {

namespace {

const QString kFusion = QStringLiteral("fusion");
// Fusion's frame picture, its corners that stay unscaled, and its space above the frame.
const QString kFramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr QMargins kFrameCorners{6, 6, 6, 6};
constexpr int kFrameTopMargin = 3;

QPixmap ReadFramePicture() {
    QImageReader reader(kFramePicture, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

GroupBoxStyle::GroupBoxStyle() : QProxyStyle(kFusion), framePicture_(ReadFramePicture()) {}

// As Fusion draws the frame: below the title, if the box has one or a check box.
void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox || framePicture_.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool bare = box != nullptr && !box->isCheckable() && box->title().isEmpty();
    const int titleHeight =
        bare ? 0 : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, titleHeight + kFrameTopMargin, 0, 0),
                      kFrameCorners, framePicture_);
}

std::unique_ptr<QStyle> GroupBoxStyleFor(const QStyle& applicationStyle) {
    if (applicationStyle.name().compare(kFusion, Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    return std::make_unique<GroupBoxStyle>();
}

}  // namespace kolbenhub
