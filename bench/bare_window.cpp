/*
 * Builds a frameless window from the program's own captions and layout, then shows it and runs the
 * event loop.
 */
#include "bare_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "qt_text/qt_strings.h"
#include "shown_signal.h"
#include "texts/texts.h"
#include "window/form_layout.h"

namespace kolbenhub::bench {

BareWindow::BareWindow() : window_(nullptr, Qt::FramelessWindowHint) {
    window_.setWindowTitle(ToQString(captions::kWindow));
    window_.setFont(form_layout::Arial(form_layout::kWindowFont));
    window_.resize(form_layout::kStartSize);
    auto* label = new QLabel(ToQString(captions::kWindow), &window_);
    label->setGeometry(form_layout::kDisclaimer);
    auto* button = new QPushButton(ToQString(captions::kOpenButton), &window_);
    // The layout gives the button's place relative to the car frame, hence the shift into window
    // coordinates.
    button->setGeometry(form_layout::kOpenButton.translated(form_layout::kCarFrame.topLeft()));
}

int ShowUntilPainted(QWidget& window) {
    window.show();
    // A zero timer fires only once exec() is running, since a quit requested before that would
    // have no effect.
    QTimer::singleShot(0, &window, [&window] { ReportShownAndQuit(window); });
    return QApplication::exec();
}

}  // namespace kolbenhub::bench
