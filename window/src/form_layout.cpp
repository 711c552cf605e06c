#include "window/form_layout.h"

namespace kolbenhub::form_layout {

QFont Arial(FontSpec style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(style.pointSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

Qt::Alignment ColumnAlignment(int column) {
    if (column == 0) {
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
    const bool centred = (column >= 4 && column <= 10) || column == 12 || column == 13;
    return (centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

}  // namespace kolbenhub::form_layout
