// Dragging the window by its frame on a real X server without a window manager, where the window
// follows the pointer itself (scripts/check-pixels-x11 runs it on Xvfb; other platforms skip it).
//
// The X server measures each motion event against the place the window has on the server when
// the pointer moves, and a move the window asks for takes effect only once the server gets to
// it. The pointer here is the server's own, moved through the XTEST extension, and as quick as
// the window can take it: each motion comes while the window is still taking the one before,
// so the server measures it against the window's old place. Only the pointer's place on the
// screen tells how far the window must go.

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// The X server's pointer, through a connection of the test's own. Every call returns once the
// server has done it, so the events it makes are on their way to the window.
class ServerPointer {
public:
    ServerPointer() : connection_(xcb_connect(nullptr, &screenNumber_)) {}
    ~ServerPointer() { xcb_disconnect(connection_); }
    ServerPointer(const ServerPointer&) = delete;
    ServerPointer& operator=(const ServerPointer&) = delete;

    // The server takes our connection and has XTEST, which moves and presses its pointer.
    bool Usable() {
        if (xcb_connection_has_error(connection_) != 0) {
            return false;
        }
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &kXTest);
        return xtest != nullptr && xtest->present != 0;
    }

    // A window manager says so on the root window (EWMH); it would move the window itself.
    bool WindowManagerRuns() {
        static constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
        const auto atom = Reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 1, sizeof kCheck - 1, kCheck), nullptr));
        if (!atom || atom->atom == XCB_ATOM_NONE) {
            return false;
        }
        const auto property = Reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, Root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        return property && xcb_get_property_value_length(property.get()) > 0;
    }

    QPoint Place() {
        const auto reply = Reply(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, Root()), nullptr));
        return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
    }

    void MoveTo(QPoint place) { FakeInput(kMotion, 0, place); }
    void PressLeft() { FakeInput(kButtonPress, kLeftButton, {}); }
    void ReleaseLeft() { FakeInput(kButtonRelease, kLeftButton, {}); }

    // Where the server shows a window's top-left corner on the screen.
    std::optional<QPoint> PlaceOf(WId window) {
        const auto reply = Reply(xcb_translate_coordinates_reply(
            connection_,
            xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window), Root(), 0, 0),
            nullptr));
        if (!reply) {
            return std::nullopt;
        }
        return QPoint(reply->dst_x, reply->dst_y);
    }

private:
    template <typename T>
    static std::unique_ptr<T, void (*)(void*)> Reply(T* reply) {
        return {reply, std::free};
    }

    xcb_window_t Root() const {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber_ && screen.rem > 1; ++i) {
            xcb_screen_next(&screen);
        }
        return screen.data->root;
    }

    // XTEST's FakeInput request, as the XTEST protocol (version 2.2) lays it out: an event of
    // the core protocol's kind, a button's number or, for a motion, 0 for a place on the
    // screen.
    struct FakeInputRequest {
        uint8_t majorOpcode;
        uint8_t minorOpcode;
        uint16_t length;
        uint8_t type;
        uint8_t detail;
        uint8_t pad0[2];
        uint32_t time;
        xcb_window_t root;
        uint8_t pad1[8];
        int16_t rootX;
        int16_t rootY;
        uint8_t pad2[7];
        uint8_t deviceId;
    };
    static_assert(sizeof(FakeInputRequest) == 36);

    static constexpr uint8_t kFakeInput = 2;
    static constexpr uint8_t kButtonPress = XCB_BUTTON_PRESS;
    static constexpr uint8_t kButtonRelease = XCB_BUTTON_RELEASE;
    static constexpr uint8_t kMotion = XCB_MOTION_NOTIFY;
    static constexpr uint8_t kLeftButton = 1;
    static inline xcb_extension_t kXTest{"XTEST", 0};

    void FakeInput(uint8_t type, uint8_t detail, QPoint place) {
        FakeInputRequest request{};
        request.type = type;
        request.detail = detail;
        request.root = Root();
        request.rootX = static_cast<int16_t>(place.x());
        request.rootY = static_cast<int16_t>(place.y());
        static const xcb_protocol_request_t kind{2, &kXTest, kFakeInput, 1};
        iovec parts[4]{};
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof(request);
        const unsigned int sequence =
            xcb_send_request(connection_, XCB_REQUEST_CHECKED, parts + 2, &kind);
        std::free(xcb_request_check(connection_, xcb_void_cookie_t{sequence}));
    }

    int screenNumber_ = 0;
    xcb_connection_t* connection_;
};

// A quick hand: it presses, then moves the pointer on along the travels from the press, each
// time the window takes the previous event and before the window has done anything about it.
class QuickHand final : public QObject {
public:
    QuickHand(QWidget& window, ServerPointer& pointer, QPoint press, std::vector<QPoint> travels)
        : window_(window), pointer_(pointer), press_(press), travels_(std::move(travels)) {
        window_.installEventFilter(this);
    }

    void Press() {
        pointer_.MoveTo(press_);
        pointer_.PressLeft();
    }
    // Every motion has been made and has reached the window.
    bool Done() const { return next_ == travels_.size() && eventsTaken_ > travels_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        const bool moved = event->type() == QEvent::MouseMove &&
                           static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton;
        if (watched == &window_ && (pressed || moved)) {
            ++eventsTaken_;
            if (next_ < travels_.size()) {
                pointer_.MoveTo(press_ + travels_[next_++]);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    ServerPointer& pointer_;
    QPoint press_;
    std::vector<QPoint> travels_;
    std::size_t next_ = 0;
    std::size_t eventsTaken_ = 0;  // the press and the motions the window has taken
};

using FrameDragOnX11 = WindowTest;

TEST_F(FrameDragOnX11, QuickMotionsMoveTheWindowByTheLastTravel) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X server: QT_QPA_PLATFORM=xcb";
    }
    ServerPointer pointer;
    ASSERT_TRUE(pointer.Usable()) << "the X server has no XTEST extension";
    if (pointer.WindowManagerRuns()) {
        GTEST_SKIP() << "a window manager moves the window: run it on Xvfb alone";
    }
    const QPoint pointerBefore = pointer.Place();
    StartShown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QPoint start = window->pos();
    const WId id = window->winId();
    // The window stands where it was put, also on the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pointer.PlaceOf(id) == start; }))
        << "the window is not at " << testing::PrintToString(start) << " on the server";

    // On the top edge tile beside the title, where nothing else lies, and the window all the
    // way inside the screen.
    const QPoint press(500, 12);
    ASSERT_EQ(window->childAt(press), Find("content"));
    const std::vector<QPoint> travels = {{-20, 5},  {-40, 10}, {-10, 35},
                                         {30, -20}, {60, 25},  {-30, 15}};
    QuickHand hand(*window, pointer, start + press, travels);
    hand.Press();
    const auto settled = [&] { return hand.Done() && pointer.PlaceOf(id) == window->pos(); };
    const bool handDone = QTest::qWaitFor(settled);
    pointer.ReleaseLeft();
    pointer.MoveTo(pointerBefore);
    ASSERT_TRUE(handDone) << "the window did not take every motion and settle";
    // Whatever the server still had to tell the window has arrived.
    QTest::qWait(100);
    ASSERT_TRUE(settled());

    const QPoint expected = start + travels.back();
    EXPECT_EQ(window->pos(), expected);
    EXPECT_EQ(pointer.PlaceOf(id), expected);
}

}  // namespace
}  // namespace kolbenhub::test
