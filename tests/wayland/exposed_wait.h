#pragma once

// Waiting, inside the running event loop, for the window system to expose a window.

#include <functional>

class QWidget;

namespace kolbenhub::smoke {

// Calls `done(true)` as soon as `window` is exposed, or `done(false)` once `limitMs` have
// passed without it. Returns at once; the event loop keeps running meanwhile.
void WhenExposed(QWidget& window, int limitMs, std::function<void(bool exposed)> done);

}  // namespace kolbenhub::smoke
