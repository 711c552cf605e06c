#pragma once

// How a start-up probe tells startup_bench that its window is on the screen.

#include <string_view>

class QWidget;

namespace kolbenhub::bench {

// The line startup_bench waits for on the probe's standard output.
inline constexpr std::string_view kShownLine = "shown\n";

// Waits until `window` has its first frame painted, writes the line at once and ends the
// probe's event loop.
void ReportShownAndQuit(QWidget& window);

}  // namespace kolbenhub::bench
