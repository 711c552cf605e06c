// The program as a player starts it with a save game on its command line, ended by itself once
// its window is on the screen: exit status 0 when the window is as expected, 1 otherwise.
//   kolbenhub_wayland_smoke SAVE_GAME

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>

#include "app/app.h"
#include "exposed_wait.h"
#include "shown_window_check.h"

namespace {

// Generous: this only keeps a compositor that never answers from holding the test forever.
constexpr int kExposeLimitMs = 10000;

void Print(std::FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

void Finish(QWidget& window, const QString& saveGame, bool exposed) {
    if (!exposed) {
        Print(stderr, QStringLiteral("Wayland smoke test failed: the window was not exposed "
                                     "within %1 ms")
                          .arg(kExposeLimitMs));
        QCoreApplication::exit(1);
        return;
    }
    const kolbenhub::smoke::WindowCheck check =
        kolbenhub::smoke::CheckShownWindow(window, saveGame);
    if (!check.faults.isEmpty()) {
        Print(stderr, QStringLiteral("Wayland smoke test failed: %1")
                          .arg(check.faults.join(QStringLiteral("; "))));
        Print(stderr, QStringLiteral("  (seen: %1)").arg(check.summary));
        QCoreApplication::exit(1);
        return;
    }
    Print(stdout, QStringLiteral("Wayland smoke test passed: %1").arg(check.summary));
    QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE_GAME\n", argv[0]);
        return 2;
    }
    const QString saveGame = QString::fromLocal8Bit(argv[1]);
    return kolbenhub::RunKolbenhub(argc, argv, [saveGame](QWidget& window) {
        kolbenhub::smoke::WhenExposed(window, kExposeLimitMs, [&window, saveGame](bool exposed) {
            Finish(window, saveGame, exposed);
        });
    });
}
