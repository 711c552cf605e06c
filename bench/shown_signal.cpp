#include "shown_signal.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace kolbenhub::bench {

namespace {

// Enough for any expose to arrive; a window still hidden then is reported as shown anyway,
// and its slow start shows in the figures.
constexpr int kMaxWaits = 200;
constexpr int kWaitMs = 10;

// A callback queued behind show() runs before the window system has exposed the window, and
// Qt paints the first frame only on that expose: wait for it, so that both probes are timed
// up to a painted window.
void AwaitFirstFrame(QWidget& window) {
    for (int i = 0; i < kMaxWaits; ++i) {
        const QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitMs);
    }
}

}  // namespace

void ReportShownAndQuit(QWidget& window) {
    AwaitFirstFrame(window);
    std::fwrite(kShownLine.data(), 1, kShownLine.size(), stdout);
    // The harness times the arrival of this line, so it must not wait in a buffer.
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace kolbenhub::bench
