// The window's frames drawn by a style of their own: Fusion's frames pixel for pixel, drawn
// without loading a single image plugin.

#include "window/group_box_style.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "window/case_names.h"
#include "window/qt_printers.h"

namespace kolbenhub::test {
namespace {

struct FrameCase {
    const char* name;
    const char* title;
    bool checkable;
    bool enabled;
};

std::string NameOf(const FrameCase& frame) {
    return frame.name;
}

void PrintTo(const FrameCase& frame, std::ostream* out) {
    *out << frame.name;
}

// The box does not own its style, so the caller must keep it alive until this returns. The grab
// paints a box that was never shown, and the fixed 160 x 90 makes pictures from two styles
// comparable pixel by pixel.
QImage Drawn(QStyle& style, const FrameCase& frame) {
    QGroupBox box(QString::fromUtf8(frame.title));
    box.setCheckable(frame.checkable);
    box.setEnabled(frame.enabled);
    box.setStyle(&style);
    box.resize(160, 90);
    return box.grab().toImage();
}

class GroupBoxFrame : public testing::TestWithParam<FrameCase> {};

// The check on the expected picture guards the comparison: were Fusion to draw no frame here, two
// bare boxes would pass as equal.
TEST_P(GroupBoxFrame, IsFusionsPixelForPixel) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(fusion, nullptr);
    GroupBoxStyle own;
    const QImage expected = Drawn(*fusion, GetParam());
    // The frame's left edge, half-way down, is drawn: not the box's background.
    ASSERT_NE(expected.pixel(0, 60), expected.pixel(80, 60));
    EXPECT_EQ(Drawn(own, GetParam()), expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, GroupBoxFrame,
                         testing::Values(FrameCase{"Titled", "Gefundene Wagen:", false, true},
                                         FrameCase{"Untitled", "", false, true},
                                         FrameCase{"Checkable", "", true, true},
                                         FrameCase{"Disabled", "Kein Wagen gewählt", false, false}),
                         ByName());

TEST(GroupBoxStyleChoice, TakesOverFusionsFramesAndLeavesOtherStylesTheirOwn) {
    // Style names are matched without regard to case, so Fusion here and fusion above make the
    // same style.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(fusion, nullptr);
    ASSERT_NE(windows, nullptr);
    EXPECT_NE(GroupBoxStyleFor(*fusion), nullptr);
    EXPECT_EQ(GroupBoxStyleFor(*windows), nullptr);
}

#ifdef __linux__
// The image plugins the process has loaded, by the files mapped into it.
std::set<QByteArray> LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    // A library is mapped in several pieces, one line each, and the set keeps its path once.
    std::set<QByteArray> plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            // The fields before the path hold no slash, so the first one starts it: a line ending
            // in 08:01 77 /usr/imageformats/a.so gives /usr/imageformats/a.so.
            plugins.insert(line.mid(line.indexOf('/')));
        }
    }
    return plugins;
}

TEST(GroupBoxStyleFrame, IsDrawnWithoutLoadingAnImagePlugin) {
    // Compared with a set taken beforehand, not with an empty one, since tests run earlier in this
    // process may have loaded plugins, which then stand in both sets.
    const std::set<QByteArray> before = LoadedImagePlugins();
    GroupBoxStyle own;
    const QImage drawn = Drawn(own, {"Titled", "Gefundene Wagen:", false, true});
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(LoadedImagePlugins(), before);
}
#endif

}  // namespace
}  // namespace kolbenhub::test
