#include "shown_window_check.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTreeView>
#include <QWidget>
#include <QWindow>

#include "window/form_layout.h"

namespace kolbenhub::smoke {

namespace {

QString SizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

void CheckPlatform(QStringList& faults) {
    // Qt falls back to another platform plugin quietly where the Wayland one cannot connect,
    // and then this would test nothing.
    const QString platform = QGuiApplication::platformName();
    if (!platform.startsWith(QLatin1String("wayland"))) {
        faults << QStringLiteral("platform is \"%1\", not wayland").arg(platform);
    }
}

void CheckSize(const QWidget& window, QStringList& faults) {
    const QSize expected = form_layout::kStartSize;
    if (window.size() != expected) {
        faults << QStringLiteral("window is %1, not %2")
                      .arg(SizeText(window.size()), SizeText(expected));
    }
    // The compositor may ask for another size in its configure event; the surface is what the
    // player sees.
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && handle->size() != expected) {
        faults << QStringLiteral("window surface is %1, not %2")
                      .arg(SizeText(handle->size()), SizeText(expected));
    }
}

QString CheckTitle(const QWidget& window, const QString& saveGame, QStringList& faults) {
    const QString bracketed = QStringLiteral(" [%1]").arg(QFileInfo(saveGame).fileName());
    const auto* label = window.findChild<QLabel*>(QStringLiteral("title"));
    if (label == nullptr) {
        faults << QStringLiteral("no title label");
        return {};
    }
    const QString shown = label->text();
    if (!shown.startsWith(QLatin1String("NFSMW Kolbenhub ")) || !shown.endsWith(bracketed)) {
        faults << QStringLiteral("the title reads \"%1\", not the save game's name%2")
                      .arg(shown, bracketed);
    }
    return shown;
}

int CheckCarList(const QWidget& window, QStringList& faults) {
    const auto* list = window.findChild<QTreeView*>(QStringLiteral("carList"));
    if (list == nullptr || list->model() == nullptr) {
        faults << QStringLiteral("no car list");
        return 0;
    }
    const int rows = list->model()->rowCount();
    // The demo save game holds several career cars that the shipped car list knows.
    if (rows <= 1) {
        faults << QStringLiteral("car list has %1 rows, expected several").arg(rows);
    }
    return rows;
}

// Wayland cannot cut a window to its mask, so the window must leave its corners transparent.
void CheckRoundedCorners(QWidget& window, QStringList& faults) {
    if (!window.testAttribute(Qt::WA_TranslucentBackground)) {
        faults << QStringLiteral("the window's background is not translucent");
        return;
    }
    const QImage shown = window.grab().toImage();
    const QPoint corner(0, 0);
    const QPoint inside(window.width() / 2, window.height() / 2);
    if (qAlpha(shown.pixel(corner)) != 0 || qAlpha(shown.pixel(inside)) != 255) {
        faults << QStringLiteral("the corners are not transparent, or the inside is not opaque");
    }
}

void CheckNoMessage(QStringList& faults) {
    // A message in front means the save game did not open as it should.
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<const QMessageBox*>(modal);
        faults << QStringLiteral("a message is shown: \"%1\"")
                      .arg(box != nullptr ? box->text() : modal->windowTitle());
    }
}

}  // namespace

WindowCheck CheckShownWindow(QWidget& window, const QString& saveGame) {
    WindowCheck check;
    CheckPlatform(check.faults);
    CheckSize(window, check.faults);
    const QString title = CheckTitle(window, saveGame, check.faults);
    const int rows = CheckCarList(window, check.faults);
    CheckRoundedCorners(window, check.faults);
    CheckNoMessage(check.faults);
    check.summary =
        QStringLiteral("platform %1, window %2, title \"%3\", %4 cars listed, corners transparent")
            .arg(QGuiApplication::platformName(), SizeText(window.size()), title)
            .arg(rows);
    return check;
}

}  // namespace kolbenhub::smoke
