// Where the window's controls stand, checked as rules any layout has to keep rather than as a
// copy of the layout table: inside the window's border and their frames, none over another,
// each category in one row, the title bar in the top edge, and the fonts the system resolves.

#include "window/form_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <string>
#include <vector>

#include "format/categories.h"
#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fl = form_layout;

// The controls on the window: those in its content and those in front of it but for the title
// bar, which lies in the frame's top edge.
std::vector<QWidget*> ControlsOnTheWindow(const QWidget& window) {
    const QStringList frameParts = {"content", "title", "minimiseButton", "closeButton"};
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!frameParts.contains(child->objectName())) {
            controls.push_back(child);
        }
    }
    const auto* content = window.findChild<QWidget*>(QStringLiteral("content"));
    EXPECT_NE(content, nullptr);
    if (content != nullptr) {
        const auto inContent = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        controls.insert(controls.end(), inContent.begin(), inContent.end());
    }
    return controls;
}

std::vector<QWidget*> ControlsIn(const QWidget& frame) {
    const auto children = frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

std::string Describe(const QWidget& control) {
    return control.objectName().toStdString() + " at " + testing::PrintToString(control.geometry());
}

TEST_F(WindowTest, ControlsLieInsideTheBorderAndTheirFrames) {
    StartShown();
    const int edge = fl::kTileSize;
    const QRect insideTheBorder = window->rect().adjusted(edge, edge, -edge, -edge);
    // The content's positions are the window's.
    EXPECT_EQ(Find("content")->geometry(), window->rect());
    const std::vector<QWidget*> onTheWindow = ControlsOnTheWindow(*window);
    ASSERT_FALSE(onTheWindow.empty());
    for (const QWidget* control : onTheWindow) {
        EXPECT_TRUE(insideTheBorder.contains(control->geometry())) << Describe(*control);
    }
    // Below the frame's caption and within its edges.
    for (const char* name : {"carFrame", "tuningFrame"}) {
        const QWidget* frame = Find(name);
        for (const QWidget* control : ControlsIn(*frame)) {
            EXPECT_TRUE(frame->contentsRect().contains(control->geometry()))
                << name << ": " << Describe(*control);
        }
    }
}

// Between the corner tiles, one after the other.
TEST_F(WindowTest, TheTitleBarsItemsLieInTheTopEdge) {
    StartShown();
    const QRect topEdge(fl::kTileSize, 0, window->width() - 2 * fl::kTileSize, fl::kTileSize);
    const QWidget* items[] = {Find("title"), Find("minimiseButton"), Find("closeButton")};
    for (const QWidget* item : items) {
        EXPECT_TRUE(topEdge.contains(item->geometry())) << Describe(*item);
    }
    EXPECT_LT(items[0]->geometry().right(), items[1]->x());
    EXPECT_LT(items[1]->geometry().right(), items[2]->x());
}

// The two options stand 20 pixels apart and are 21 high: they share one row of pixels, which
// their texts never reach.
bool AreTheOptions(const QWidget& a, const QWidget& b) {
    const QStringList names = {a.objectName(), b.objectName()};
    return names.contains(QLatin1String("careerCarsOption")) &&
           names.contains(QLatin1String("myCarsOption"));
}

TEST_F(WindowTest, NoControlCoversAnother) {
    StartShown();
    for (const std::vector<QWidget*>& controls :
         {ControlsOnTheWindow(*window), ControlsIn(*Find("carFrame")),
          ControlsIn(*Find("tuningFrame"))}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QRect shared = controls[i]->geometry() & controls[j]->geometry();
                if (AreTheOptions(*controls[i], *controls[j])) {
                    EXPECT_LE(shared.height(), 1);
                } else {
                    EXPECT_TRUE(shared.isEmpty())
                        << Describe(*controls[i]) << " and " << Describe(*controls[j]);
                }
            }
        }
    }
}

// The car frame and the tuning frame side by side, each with its button at the same place.
TEST_F(WindowTest, TheTwoFramesMatch) {
    StartShown();
    const QRect cars = Find("carFrame")->geometry();
    const QRect tuning = Find("tuningFrame")->geometry();
    EXPECT_EQ(cars.top(), tuning.top());
    EXPECT_EQ(cars.size(), tuning.size());
    EXPECT_LT(cars.right(), tuning.left());
    EXPECT_EQ(Find("openButton")->geometry(), Find("saveButton")->geometry());
}

// Name, level list and Junkman box of a category side by side on one line, the categories
// one below the other in their order, and each kind of control in a column of its own.
TEST_F(WindowTest, EachCategoryStandsInARowOfItsOwn) {
    StartShown();
    const auto nameOf = [this](int category) {
        return Find<QLabel>(QStringLiteral("categoryLabel%1").arg(category));
    };
    const std::array<const char*, kCategoryCount> names = {
        "Motor", "Getriebe", "Fahrwerk", "Nitro", "Reifen", "Bremsen", "Turbo"};
    for (int category = 0; category < kCategoryCount; ++category) {
        SCOPED_TRACE(category);
        const QLabel* label = nameOf(category);
        EXPECT_EQ(label->text(), QString::fromUtf8(names[static_cast<std::size_t>(category)]));
        const QRect name = label->geometry();
        const QRect levels = Levels(category)->geometry();
        const QRect junkman = JunkBox(category)->geometry();
        EXPECT_LT(name.right(), levels.left());
        EXPECT_LT(levels.right(), junkman.left());
        EXPECT_EQ(name.center().y(), levels.center().y());
        EXPECT_EQ(junkman.center().y(), levels.center().y());
        if (category > 0) {
            EXPECT_GT(levels.top(), Levels(category - 1)->geometry().bottom());
            EXPECT_EQ(name.left(), nameOf(0)->x());
            EXPECT_EQ(levels.left(), Levels(0)->x());
            EXPECT_EQ(junkman.left(), JunkBox(0)->x());
        }
    }
}

struct FontCase {
    const char* control;
    bool bold;
};

std::string NameOf(const FontCase& c) {
    return c.control;
}

class Fonts : public WindowTest, public testing::WithParamInterface<FontCase> {};

// The layout is drawn to Arial's measures: the text is set in Arial, or in Liberation Sans, made
// to the same measures, where Arial is missing, never in a fallback that would not fit. Bold
// where the table says so, and the system has a bold face for it.
TEST_P(Fonts, AreArialOrItsMetricTwinAsTheSystemResolvesThem) {
    StartShown();
    const QFontInfo resolved(Find(GetParam().control)->font());
    EXPECT_TRUE(resolved.family() == QStringLiteral("Arial") ||
                resolved.family() == QStringLiteral("Liberation Sans"))
        << resolved.family().toStdString();
    EXPECT_EQ(resolved.bold(), GetParam().bold);
}

// The frames' controls take their frame's font.
INSTANTIATE_TEST_SUITE_P(
    Window, Fonts,
    testing::Values(FontCase{"mainWindow", false}, FontCase{"carList", false},
                    FontCase{"carFrame", true}, FontCase{"openButton", true},
                    FontCase{"myCarsOption", true}, FontCase{"tuningFrame", true},
                    FontCase{"categoryLabel2", true}, FontCase{"junkmanBox3", true},
                    FontCase{"saveButton", true}, FontCase{"disclaimer", false},
                    FontCase{"fanSiteLink0", false}, FontCase{"fanSiteLink1", false},
                    FontCase{"title", true}),
    ByName());

// The title stands out above the window's text, the links' addresses are set smaller.
TEST_F(WindowTest, TextSizesRankTitleWindowLinks) {
    StartShown();
    const auto pixels = [this](const char* control) {
        return QFontInfo(Find(control)->font()).pixelSize();
    };
    EXPECT_GT(pixels("title"), pixels("mainWindow"));
    EXPECT_EQ(pixels("carFrame"), pixels("mainWindow"));
    EXPECT_LT(pixels("fanSiteLink0"), pixels("mainWindow"));
}

}  // namespace
}  // namespace kolbenhub::test
