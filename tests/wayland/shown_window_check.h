#pragma once

// What the smoke test expects of the program's window once it is on the screen with a save
// game opened.

#include <QString>
#include <QStringList>

class QWidget;

namespace kolbenhub::smoke {

struct WindowCheck {
    QStringList faults;  // empty when everything is as expected
    QString summary;     // what was seen, for the result line
};

// Checks the platform, the window's size, the title bar and the car list of `window`, which
// was started with `saveGame` on its command line.
WindowCheck CheckShownWindow(QWidget& window, const QString& saveGame);

}  // namespace kolbenhub::smoke
