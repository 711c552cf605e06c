#include "window/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "qt_text/qt_strings.h"

namespace kolbenhub {

namespace {

// The file a URL names, byte for byte: a name that is no UTF-8 (from a medium mounted with
// another character set) reaches the system as the file manager had it.
std::filesystem::path LocalPath(const QUrl& url) {
#ifdef _WIN32
    return ToPath(url.toLocalFile());
#else
    const QByteArray name =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return std::filesystem::path(name.toStdString());
#endif
}

std::optional<std::filesystem::path> DroppedPath(const QDropEvent& drop) {
    const QMimeData* data = drop.mimeData();
    if (data == nullptr || !(drop.possibleActions() & Qt::CopyAction)) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    return LocalPath(urls.front());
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

FileDrop::FileDrop(QWidget& window, std::function<void(const std::filesystem::path&)> open)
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
