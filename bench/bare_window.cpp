// What Qt itself costs: a bare window with the program's caption and size, shown and ended the
// same way as the program in startup_probe, so that startup_bench can compare the two.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "shown_signal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("NfS Kolbenhub"));
    window.resize(700, 538);
    window.show();
    QTimer::singleShot(0, &window, [&window] { kolbenhub::bench::ReportShownAndQuit(window); });
    return app.exec();
}
