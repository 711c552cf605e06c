#include "window/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace kolbenhub {

namespace {

std::optional<QString> DroppedPath(const QDropEvent& drop) {
    const QMimeData* data = drop.mimeData();
    if (data == nullptr || !(drop.possibleActions() & Qt::CopyAction)) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    return urls.front().toLocalFile();
}

// Decides a drag or a drop; true when it is taken.
bool Take(QDropEvent& drop) {
    if (!DroppedPath(drop)) {
        drop.ignore();
        return false;
    }
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    return true;
}

}  // namespace

FileDrop::FileDrop(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            Take(*static_cast<QDropEvent*>(event));
            return true;
        case QEvent::Drop: {
            auto& drop = *static_cast<QDropEvent*>(event);
            if (Take(drop)) {
                // Opened after the drop has returned: a message box must not keep the file
                // manager waiting for the end of its drag.
                QTimer::singleShot(0, this, [this, path = *DroppedPath(drop)] { open_(path); });
            }
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace kolbenhub
