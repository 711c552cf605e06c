// The program as main.cpp starts it, ended as soon as its window is shown: it prints the title
// the window shows then, which names the save game it opened. The command line's tests start it
// with Qt's own options, to see what QApplication leaves for the program.
//
// With KOLBENHUB_PROBE_DROP naming a file, the probe drops that file onto the shown window as a
// file manager does, answers Ja to the question that follows and prints the question's title,
// then ends: the program's own window, with the places its start-up gave it.

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"

namespace {

void PrintLine(const QString& text) {
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

void PrintTitle(QWidget& window) {
    const auto* title = window.findChild<QLabel*>(QStringLiteral("title"));
    PrintLine(title != nullptr ? title->text() : QStringLiteral("no title"));
    QCoreApplication::quit();
}

// Answers Ja to the first box once it is up, and ends the program after it.
void SayYesToTheQuestion(QWidget& window) {
    auto* waiting = new QTimer(&window);
    QObject::connect(waiting, &QTimer::timeout, waiting, [waiting] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        waiting->stop();
        PrintLine(box->windowTitle());
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            yes->click();
        } else {
            box->done(0);  // a message, not the question: its title tells which
        }
        QTimer::singleShot(0, &QCoreApplication::quit);
    });
    waiting->start(10);
}

// The file dragged in and dropped, as a file manager offers it.
void DropAndSayYes(QWidget& window, const QString& file) {
    SayYesToTheQuestion(window);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
}

}  // namespace

int main(int argc, char** argv) {
    if (kolbenhub::RunsWithoutWindow(argc, argv)) {
        return kolbenhub::RunCommandLine(argc, argv);
    }
    const QString dropped = qEnvironmentVariable("KOLBENHUB_PROBE_DROP");
    return kolbenhub::RunKolbenhub(argc, argv, [dropped](QWidget& window) {
        if (dropped.isEmpty()) {
            PrintTitle(window);
        } else {
            DropAndSayYes(window, dropped);
        }
    });
}
