/*
 * Requests the bold italic face and compares what the font database resolved, since a QFont only
 * holds the request.
 */
#include "font_check.h"

#include <QFont>
#include <QFontInfo>

namespace kolbenhub::art {

bool LetteringFontAvailable() {
    QFont font(kLetteringFamily);
    font.setBold(true);
    font.setItalic(true);
    const QFontInfo resolved(font);
    return resolved.family() == kLetteringFamily && resolved.italic() && resolved.bold();
}

}  // namespace kolbenhub::art
