// The whole window as the screen shows it, pixel for pixel the same as pictures recorded from
// it, so that a rebuild of its controls can be checked to change nothing anyone sees. The
// pictures are recorded anew, with KOLBENHUB_RECORD_PIXELS=1, only when a change of look is
// meant.

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>
#include <ostream>
#include <string>

#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

struct WindowState {
    const char* name;
    bool demoOpen;
    bool firstCarClicked;
    // Where the pointer rests, in window coordinates; nowhere on the window when empty.
    std::optional<QPoint> pointer;
};

std::string NameOf(const WindowState& state) {
    return state.name;
}

void PrintTo(const WindowState& state, std::ostream* out) {
    *out << state.name;
}

// Inside the first link's text, which starts at (352, 112).
constexpr QPoint kOnFirstLink{360, 118};
// Bare background between the frames and the links.
constexpr QPoint kOnBackground{348, 140};
// Well away from the window, which opens at (40, 30): nothing in it is under the pointer.
constexpr QPoint kPointerParked{5, 5};

const WindowState kStates[] = {
    {"StartState", false, false, std::nullopt},
    {"DemoOpen", true, false, std::nullopt},
    {"CarSelected", true, true, std::nullopt},
    {"LinkLit", false, false, kOnFirstLink},
};

QString PlatformFolder() {
    return QStringLiteral(KOLBENHUB_PIXELS_DIR "/") + QGuiApplication::platformName();
}

bool Recording() {
    return qEnvironmentVariable("KOLBENHUB_RECORD_PIXELS") == QStringLiteral("1");
}

QString MismatchFolder() {
    return QStringLiteral(KOLBENHUB_PIXELS_MISMATCH_DIR "/") + QGuiApplication::platformName();
}

// Sees an update request of a window arrive.
class UpdateWatch : public QObject {
public:
    explicit UpdateWatch(QWindow& window) { window.installEventFilter(this); }

    bool arrived = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        arrived = arrived || event->type() == QEvent::UpdateRequest;
        return false;
    }
};

// Qt paints what changed when the window's next update request arrives. One asked for after all
// posted events have been delivered comes after everything the last act changed, so once it has
// been handled the window shows that act's result, without any wait for a fixed time.
void WaitUntilDrawn(QWidget& window) {
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(handle));
    QCoreApplication::sendPostedEvents();
    const UpdateWatch watch(*handle);
    handle->requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.arrived; }));
}

// What the screen shows, taken the same way on both platforms. On X11 that is what the X server
// composed: the window cut to its rounded outline against the desktop behind it. The offscreen
// platform composes nothing and cannot cut windows to a mask; it answers with the pixels the
// window painted into its backing store, the same as the window's own grab.
QImage Shown(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return window.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

struct Difference {
    int pixels = 0;
    QRect box;
    QImage picture;
};

// Halfway to white, so that the red stands out.
QRgb Faded(QRgb pixel) {
    return qRgb((qRed(pixel) + 255) / 2, (qGreen(pixel) + 255) / 2, (qBlue(pixel) + 255) / 2);
}

// The actual picture faded, with every pixel that differs from the expected one in red.
Difference Compare(const QImage& expected, const QImage& actual) {
    Difference difference;
    difference.picture = actual;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb pixel = actual.pixel(x, y);
            if (pixel == expected.pixel(x, y)) {
                difference.picture.setPixel(x, y, Faded(pixel));
            } else {
                ++difference.pixels;
                difference.box |= QRect(x, y, 1, 1);
                difference.picture.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return difference;
}

class WindowPixels : public WindowTest, public testing::WithParamInterface<WindowState> {
protected:
    void SetUp() override {
#ifdef _WIN32
        // Its offscreen platform bears Linux's name but draws text with other font engines.
        GTEST_SKIP() << "The recorded pictures come from Linux; Windows draws its text otherwise";
#endif
    }

    // Moves the pointer from the parked place onto the window as the system would: Qt delivers
    // each move, and the enters and leaves that go with it, to whatever control lies at that
    // point. It comes in over the bare background, as a pointer crosses the window's edge
    // before it reaches a control: Qt tells a control of an enter only once it has seen the
    // pointer in the window.
    void PointAt(QPoint at) {
        for (const QPoint step : {kOnBackground, at}) {
            MovePointer(window->windowHandle(), step, window->mapToGlobal(step));
        }
    }

    void Bring(const WindowState& state) {
        ASSERT_NO_FATAL_FAILURE(ParkPointer());
        ASSERT_NO_FATAL_FAILURE(StartShown(ShippedCarList()));
        if (state.demoOpen) {
            OpenSaveGame(KOLBENHUB_DEMO_SAVE);
        }
        if (state.firstCarClicked) {
            ASSERT_NO_FATAL_FAILURE(ClickRow(0));
        }
        ASSERT_NO_FATAL_FAILURE(WaitUntilDrawn(*window));
        if (state.pointer) {
            // Taken at once after the move, long before any tooltip could show.
            PointAt(*state.pointer);
            WaitUntilDrawn(*window);
        }
    }

    // Where the platform has a pointer of its own, it must not rest on the window, or the
    // control under it would show itself hovered. Qt is told too, as the offscreen platform
    // tells it itself: X11 reports a move only to a window under the pointer, so Qt would
    // otherwise go on from wherever an earlier test in the same run left the pointer.
    static void ParkPointer() {
        QCursor::setPos(QGuiApplication::primaryScreen(), kPointerParked);
        ASSERT_TRUE(QTest::qWaitFor([] { return QCursor::pos() == kPointerParked; }));
        MovePointer(nullptr, kPointerParked, kPointerParked);
    }

    // A move of the pointer as the platform reports it, to a window or, without one, to where no
    // window of the program is, delivered at once. No button is held, whatever an earlier test
    // pressed: QTest's own moves carry the buttons its presses left down.
    static void MovePointer(QWindow* to, QPoint local, QPoint global) {
        qt_handleMouseEvent(to, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
    }
};

void Record(const QImage& shown, const QString& path) {
    ASSERT_TRUE(QDir().mkpath(PlatformFolder()));
    ASSERT_TRUE(shown.save(path)) << path.toStdString();
    GTEST_SKIP() << "Recorded " << path.toStdString() << "; nothing compared";
}

void ExpectSame(const QImage& expected, const QImage& shown, const char* state) {
    const QString folder = MismatchFolder();
    const QString actualPath = folder + QStringLiteral("/%1.actual.png").arg(state);
    ASSERT_TRUE(QDir().mkpath(folder));
    if (expected.size() != shown.size()) {
        shown.save(actualPath);
        FAIL() << "The window shows " << testing::PrintToString(shown.size())
               << " pixels, the recording " << testing::PrintToString(expected.size())
               << "; what it shows is written to the build tree: " << actualPath.toStdString();
    }
    const Difference difference = Compare(expected, shown);
    if (difference.pixels > 0) {
        const QString differencePath = folder + QStringLiteral("/%1.difference.png").arg(state);
        shown.save(actualPath);
        difference.picture.save(differencePath);
        ADD_FAILURE() << difference.pixels << " pixels differ from the recording, within "
                      << testing::PrintToString(difference.box)
                      << "; written to the build tree: " << actualPath.toStdString()
                      << " (what the window shows) and " << differencePath.toStdString()
                      << " (the differing pixels in red)";
    }
}

TEST_P(WindowPixels, AreThoseRecorded) {
    const WindowState& state = GetParam();
    if (!QDir(PlatformFolder()).exists() && !Recording()) {
        GTEST_SKIP() << "No pictures recorded for the platform "
                     << QGuiApplication::platformName().toStdString() << " in "
                     << PlatformFolder().toStdString()
                     << "; record them with KOLBENHUB_RECORD_PIXELS=1";
    }
    ASSERT_NO_FATAL_FAILURE(Bring(state));
    const QImage shown = Shown(*window);
    ASSERT_FALSE(shown.isNull()) << "The screen gave no picture of the window";
    const QString path = PlatformFolder() + QStringLiteral("/%1.png").arg(state.name);
    if (Recording()) {
        Record(shown, path);
        return;
    }
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "No recorded picture " << path.toStdString();
    ExpectSame(expected.convertToFormat(QImage::Format_ARGB32), shown, state.name);
}

INSTANTIATE_TEST_SUITE_P(States, WindowPixels, testing::ValuesIn(kStates), ByName());

}  // namespace
}  // namespace kolbenhub::test
