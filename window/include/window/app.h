#pragma once

#include <functional>

class QWidget;

namespace kolbenhub {

// Starts the editor: reads the car list, shows the window and runs until it is closed.
// `onShown` runs once the window is on the screen. Returns the program's exit status.
int RunKolbenhub(int argc, char** argv, std::function<void(QWidget&)> onShown = {});

}  // namespace kolbenhub
