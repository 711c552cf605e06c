// What Qt itself costs for a window with text: the program's caption, size and window font, one
// label and one button with text, shown and ended the same way as the program in
// startup_probe, so that startup_bench can compare the two. The window font is the program's
// own, because finding and loading that font is what any window of this look pays before its
// first text; the program's pictures, its other controls and its car list are not.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "shown_signal.h"
#include "window/form_layout.h"

namespace fl = kolbenhub::form_layout;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("NfS Kolbenhub"));
    window.setFont(fl::Arial(fl::kWindowFont));
    window.resize(fl::kStartSize);
    QLabel label(QStringLiteral("NfS Kolbenhub"), &window);
    label.setGeometry(fl::kDisclaimer);
    QPushButton button(QStringLiteral("Spielstand laden"), &window);
    button.setGeometry(fl::kCarFrame.topLeft().x() + fl::kOpenButton.x(),
                       fl::kCarFrame.topLeft().y() + fl::kOpenButton.y(), fl::kOpenButton.width(),
                       fl::kOpenButton.height());
    window.show();
    QTimer::singleShot(0, &window, [&window] { kolbenhub::bench::ReportShownAndQuit(window); });
    return app.exec();
}
