/*
 * Switches a label between a plain and a highlighted link look. Both set colour and underline
 * through ShowLink, so either look fully replaces the other, whichever was shown before.
 */
#include "window/link_look.h"

#include <QApplication>
#include <QLabel>

namespace kolbenhub {

namespace {

void ShowLink(QLabel& link, const QColor& colour, bool underlined) {
    QPalette palette = link.palette();
    palette.setColor(QPalette::WindowText, colour);
    link.setPalette(palette);
    QFont font = link.font();
    font.setUnderline(underlined);
    link.setFont(font);
}

}  // namespace

void ShowLinkNormal(QLabel& link) {
    ShowLink(link, QApplication::palette().color(QPalette::ButtonText), false);
}

void ShowLinkHighlighted(QLabel& link) {
    ShowLink(link, QColor(0, 0, 255), true);
}

}  // namespace kolbenhub
