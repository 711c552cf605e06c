/*
 * Gives each test a fresh main window in a temporary folder and plays the mouse to it. The
 * constructor loads and shows the window, Control finds the widget to act on, and the pointer
 * functions all end in Send, which delivers one event directly. Delivery is synchronous, so a test
 * can check the result on its next line. A click or drag exists only as the sequence of calls a
 * test makes.
 */
#include "window_chrome_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "window/control_adapters.h"

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    PrintTo(rect.topLeft(), out);
    *out << " ";
    PrintTo(rect.size(), out);
}

namespace kolbenhub::chrome_test {

namespace {

// Where the window tests open: well inside the offscreen screen.
constexpr QPoint kStartPosition{40, 30};

}  // namespace

// Uses non-fatal checks because a constructor can't contain the fatal ones. The car list must be
// in place before Form_Load.
TestWindow::TestWindow() {
    const QString carList = folder_.filePath(QStringLiteral("Cardata.bin"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(KOLBENHUB_TEST_CAR_LIST), carList));
    window_ =
        std::make_unique<FrmNfs>(FrmNfs::Services{messages, dialog, links}, ToPath(folder_.path()));
    EXPECT_TRUE(window_->Form_Load());
    window_->move(kStartPosition);
    window_->show();
}

TestWindow::~TestWindow() = default;

// findChild searches descendants only, so the window's own name is compared first. An unknown name
// yields the window, which keeps the reference valid while the test goes on as failed.
QWidget& TestWindow::Control(const char* name) {
    if (window_->objectName() == QLatin1String(name)) {
        return *window_;
    }
    auto* control = window_->findChild<QWidget*>(QLatin1String(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        return *window_;
    }
    return *control;
}

namespace {

void Send(QWidget& control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // The global position is worked out at sending time, so it takes in earlier window moves.
    QMouseEvent event(type, at, control.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &event);
}

}  // namespace

void Press(QWidget& control, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonPress, at, button, buttons);
}

void Release(QWidget& control, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonRelease, at, button, buttons);
}

void Move(QWidget& control, QPointF at, Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void Click(QWidget& control) {
    const QPointF centre = QRectF(control.rect()).center();
    Press(control, centre, Qt::LeftButton, Qt::LeftButton);
    Release(control, centre, Qt::LeftButton, Qt::NoButton);
}

std::string NameOf(const char* control) {
    return control;
}

std::string NameOf(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The pixel (-3, 7) becomes "xminus3y7".
std::string NameOf(QPoint pixel) {
    // Test names take letters, digits and underscores only.
    return QStringLiteral("x%1y%2")
        .arg(pixel.x())
        .arg(pixel.y())
        .replace(QLatin1Char('-'), QLatin1String("minus"))
        .toStdString();
}

}  // namespace kolbenhub::chrome_test
