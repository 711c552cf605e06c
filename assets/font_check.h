#pragma once

#include <QString>

namespace kolbenhub::art {

// The lettering font; fonts-liberation provides it on every Debian machine.
inline const QString kLetteringFamily = QStringLiteral("Liberation Sans");

// True when the font database really resolves the lettering family (and its
// bold italic) instead of quietly substituting another typeface, which
// would make builds on different machines draw different logos.
bool LetteringFontAvailable();

}  // namespace kolbenhub::art
