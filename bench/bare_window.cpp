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

#include "qt_text/qt_strings.h"
#include "shown_signal.h"
#include "texts/texts.h"
#include "window/form_layout.h"

namespace form_layout = kolbenhub::form_layout;
namespace captions = kolbenhub::captions;
using kolbenhub::ToQString;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(ToQString(captions::kWindow));
    window.setFont(form_layout::Arial(form_layout::kWindowFont));
    window.resize(form_layout::kStartSize);
    QLabel label(ToQString(captions::kWindow), &window);
    label.setGeometry(form_layout::kDisclaimer);
    QPushButton button(ToQString(captions::kOpenButton), &window);
    button.setGeometry(form_layout::kCarFrame.topLeft().x() + form_layout::kOpenButton.x(),
                       form_layout::kCarFrame.topLeft().y() + form_layout::kOpenButton.y(),
                       form_layout::kOpenButton.width(), form_layout::kOpenButton.height());
    window.show();
    QTimer::singleShot(0, &window, [&window] { kolbenhub::bench::ReportShownAndQuit(window); });
    return app.exec();
}
