/*
 * Opens an address with the desktop's handler, accepting loosely typed ones too.
 */
#include "window/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kolbenhub {

void DesktopLinkOpener::Open(const QString& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace kolbenhub
