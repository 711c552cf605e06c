#include "exposed_wait.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kolbenhub::smoke {

namespace {

constexpr int kPollMs = 20;

bool IsExposed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

}  // namespace

void WhenExposed(QWidget& window, int limitMs, std::function<void(bool exposed)> done) {
    // A compositor exposes the window only after it has answered the window's first commit,
    // which takes a round trip or more after show(): poll rather than block the loop that
    // delivers the answer.
    auto* poll = new QTimer(&window);
    poll->setInterval(kPollMs);
    QObject::connect(poll, &QTimer::timeout, &window,
                     [&window, poll, deadline = QDeadlineTimer(limitMs), done = std::move(done)] {
                         const bool exposed = IsExposed(window);
                         if (!exposed && !deadline.hasExpired()) {
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         done(exposed);
                     });
    poll->start();
}

}  // namespace kolbenhub::smoke
