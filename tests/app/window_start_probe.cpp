// The program as main.cpp starts it, ended as soon as its window is shown: it prints the title
// the window shows then, which names the save game it opened. The command line's tests start it
// with Qt's own options, to see what QApplication leaves for the program.

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    if (kolbenhub::RunsWithoutWindow(argc, argv)) {
        return kolbenhub::RunCommandLine(argc, argv);
    }
    return kolbenhub::RunKolbenhub(argc, argv, [](QWidget& window) {
        const auto* title = window.findChild<QLabel*>(QStringLiteral("title"));
        const QByteArray shown = title != nullptr ? title->text().toUtf8() : "no title";
        std::fwrite(shown.constData(), 1, static_cast<std::size_t>(shown.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
