// The two fan-site links: their look under the pointer, what a click and a screen reader's
// press open. The pointer moves over the whole window, so that Qt tells each control it enters
// and leaves as it does for the system's pointer.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "window/case_names.h"
#include "window/frame_pictures.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

const QColor kBlue(0, 0, 255);
// Bare background between the frames and the links.
constexpr QPoint kOnBackground{348, 140};
// Well away from the window, which opens at (40, 30).
constexpr QPoint kPointerParked{5, 5};
// Beside the window's top-left corner, in its coordinates.
constexpr QPoint kOutside{-10, -10};

// What a link looks like: the colour of its lettering, and whether a line runs under it.
struct LinkLook {
    QRgb ink = 0;
    bool underlined = false;
    bool operator==(const LinkLook&) const = default;
};

void PrintTo(const LinkLook& look, std::ostream* out) {
    *out << QColor::fromRgba(look.ink).name(QColor::HexArgb).toStdString()
         << (look.underlined ? ", underlined" : ", plain");
}

LinkLook Normal() {
    return {QApplication::palette().color(QPalette::ButtonText).rgba(), false};
}

LinkLook Lit() {
    return {kBlue.rgba(), true};
}

// The ink is the colour of the most opaque pixel, where the lettering covers a pixel whole; the
// line under it is a row that covers nine in ten of the lettering's columns more than half.
LinkLook LookOf(QWidget& link) {
    const QImage painted = PaintedAlone(link).convertToFormat(QImage::Format_ARGB32);
    LinkLook look;
    int left = painted.width();
    int right = -1;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb pixel = painted.pixel(x, y);
            if (qAlpha(pixel) > qAlpha(look.ink)) {
                look.ink = pixel;
            }
            if (qAlpha(pixel) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    for (int y = 0; y < painted.height(); ++y) {
        int covered = 0;
        for (int x = left; x <= right; ++x) {
            covered += qAlpha(painted.pixel(x, y)) > 127 ? 1 : 0;
        }
        look.underlined =
            look.underlined || (right >= left && 10 * covered >= 9 * (right - left + 1));
    }
    return look;
}

class Links : public WindowTest {
protected:
    // The pointer rests away from the window as it opens, then comes in over the bare
    // background: twice, as Qt drops a move to the place where it saw the pointer last, which an
    // earlier test may have left there.
    void SetUp() override {
        QCursor::setPos(QGuiApplication::primaryScreen(), kPointerParked);
        ASSERT_TRUE(QTest::qWaitFor([] { return QCursor::pos() == kPointerParked; }));
        ASSERT_NO_FATAL_FAILURE(StartShown());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        PointAt(kOnBackground + QPoint(1, 0));
        PointAt(kOnBackground);
    }

    // The pointer goes away from the window, where the next test's window expects it.
    void TearDown() override {
        if (window) {
            PointAt(kOutside);
            LeaveWindow();
        }
    }

    // The system tells the window the pointer has gone.
    void LeaveWindow() {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->windowHandle(), &leave);
    }

    // Moves the pointer to a point of the window.
    void PointAt(QPoint at) { QTest::mouseMove(window->windowHandle(), at); }

    // A point of a control, by default its centre, in the window.
    QPoint On(const char* control, std::optional<QPoint> at = std::nullopt) const {
        QWidget* widget = Find(control);
        return widget->mapTo(window.get(), at.value_or(widget->rect().center()));
    }

    void ExpectLooks(const LinkLook& first, const LinkLook& second) const {
        EXPECT_EQ(LookOf(*Find("fanSiteLink0")), first);
        EXPECT_EQ(LookOf(*Find("fanSiteLink1")), second);
    }
};

TEST_F(Links, StartNormal) {
    ExpectLooks(Normal(), Normal());
    EXPECT_NE(Normal(), Lit());
}

TEST_F(Links, LightUpExactlyUnderThePointer) {
    const struct {
        QPoint at;
        LinkLook first;
        LinkLook second;
    } steps[] = {
        {On("fanSiteLink0"), Lit(), Normal()}, {On("fanSiteLink0", QPoint(3, 3)), Lit(), Normal()},
        {On("fanSiteLink1"), Normal(), Lit()}, {On("logo"), Normal(), Normal()},
        {On("fanSiteLink1"), Normal(), Lit()}, {kOnBackground, Normal(), Normal()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.at));
        PointAt(step.at);
        ExpectLooks(step.first, step.second);
    }
}

// Straight from a lit link onto any other part of the window.
class LinkLeftFor : public Links, public testing::WithParamInterface<PointOn> {};

TEST_P(LinkLeftFor, PutsItBackToNormal) {
    PointAt(On("fanSiteLink1"));
    ASSERT_EQ(LookOf(*Find("fanSiteLink1")), Lit());
    QWidget* control = Find(GetParam().control);
    // The system delivers the pointer to what a list shows, not to its frame.
    if (auto* list = qobject_cast<QAbstractScrollArea*>(control)) {
        control = list->viewport();
    }
    PointAt(control->mapTo(window.get(), GetParam().at));
    ExpectLooks(Normal(), Normal());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LinkLeftFor,
    testing::Values(PointOn{"mainWindow", {100, 10}}, PointOn{"title", {5, 5}},
                    PointOn{"closeButton", {5, 5}}, PointOn{"minimiseButton", {5, 5}},
                    PointOn{"openButton", {20, 10}}, PointOn{"myCarsOption", {20, 10}},
                    PointOn{"carList", {30, 10}}, PointOn{"categoryLabel0", {5, 5}},
                    PointOn{"levelList0", {20, 10}}, PointOn{"junkmanBox0", {20, 10}},
                    PointOn{"saveButton", {20, 10}}, PointOn{"carFrame", {5, 200}},
                    PointOn{"tuningFrame", {5, 320}}, PointOn{"logo", {50, 50}},
                    PointOn{"disclaimer", {50, 50}}, PointOn{"content", kOnBackground}),
    ByName());

TEST_F(Links, GoBackToNormalWhenThePointerLeavesTheWindow) {
    PointAt(On("fanSiteLink0"));
    ASSERT_EQ(LookOf(*Find("fanSiteLink0")), Lit());
    LeaveWindow();
    ExpectLooks(Normal(), Normal());
}

class EachLink : public Links, public testing::WithParamInterface<const char*> {};

// The address opened is what the link shows; the link stays lit under the pointer.
TEST_P(EachLink, ClickOpensItsOwnAddress) {
    auto* link = Find<QAbstractButton>(GetParam());
    EXPECT_TRUE(link->text().startsWith(QStringLiteral("https://")));
    PointAt(On(GetParam()));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, On(GetParam()));
    EXPECT_EQ(links.opened, QStringList{link->text()});
    EXPECT_EQ(LookOf(*link), Lit());
    EXPECT_TRUE(Told().empty());
}

// Read as a link named by its address; its press action opens it once the reader's call has
// returned.
TEST_P(EachLink, IsALinkToAScreenReader) {
    auto* link = Find<QAbstractButton>(GetParam());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), link->text());
    EXPECT_EQ(accessible->text(QAccessible::Value), link->text());
    DoAccessibleAction(link, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(links.opened.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(links.opened, QStringList{link->text()});
}

INSTANTIATE_TEST_SUITE_P(BothLinks, EachLink, testing::Values("fanSiteLink0", "fanSiteLink1"),
                         ByName());

}  // namespace
}  // namespace kolbenhub::test
