#pragma once

// What Qt itself costs for a window with text: the program's caption, size and window font, one
// label and one button with text. The window font is the program's own, because finding and
// loading that font is what any window of this look pays before its first text; the program's
// pictures, its other controls and its car list are not.

#include <QWidget>

namespace kolbenhub::bench {

class BareWindow {
public:
    BareWindow();

    QWidget& Window() { return window_; }

private:
    QWidget window_;  // owns its label and button
};

// Shows the window and runs the event loop until its first frame is painted, as the program's
// start-up probe does, so that startup_bench can compare the two.
int ShowUntilPainted(QWidget& window);

}  // namespace kolbenhub::bench
