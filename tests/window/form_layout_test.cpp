// Where the window's controls stand, checked as rules any layout has to keep rather than as a
// copy of the layout table: inside the window's border and their frames, none over another,
// each category in one row, and the fonts the table gives them.

#include "window/form_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <string>
#include <vector>

#include "format/categories.h"
#include "qt_text/qt_strings.h"
#include "window/case_names.h"
#include "window/skin_layout.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fl = form_layout;

// The skin tiles and the label pairs of the title bar and the size grip: the window's own
// frame, which lies along its border rather than among its controls.
bool IsFramePart(const QWidget& widget) {
    for (const char* part : {"skinTile", "titleText", "minimiseGlyph", "closeGlyph"}) {
        if (widget.objectName().startsWith(QLatin1String(part))) {
            return true;
        }
    }
    return false;
}

std::vector<QWidget*> ControlsIn(const QWidget& container) {
    std::vector<QWidget*> controls;
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsFramePart(*child)) {
            controls.push_back(child);
        }
    }
    return controls;
}

std::string Describe(const QWidget& control) {
    return control.objectName().toStdString() + " at " + testing::PrintToString(control.geometry());
}

TEST_F(WindowTest, ControlsLieInsideTheBorderAndTheirFrames) {
    StartShown();
    const int edge = skin::kTileSize;
    const QRect insideTheBorder = window->rect().adjusted(edge, edge, -edge, -edge);
    const std::vector<QWidget*> onTheWindow = ControlsIn(*window);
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

TEST_F(WindowTest, TheTitleBarsLabelsLieInTheTopEdge) {
    StartShown();
    const QRect topEdge(0, 0, window->width(), skin::kTileSize);
    for (const char* name : {"titleText0", "titleText1", "minimiseGlyph0", "minimiseGlyph1",
                             "closeGlyph0", "closeGlyph1"}) {
        EXPECT_TRUE(topEdge.contains(Find(name)->geometry())) << Describe(*Find(name));
    }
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
    for (const QWidget* container :
         {static_cast<QWidget*>(window.get()), Find("carFrame"), Find("tuningFrame")}) {
        const std::vector<QWidget*> controls = ControlsIn(*container);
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
    fl::FontSpec font;
};

std::string NameOf(const FontCase& c) {
    return c.control;
}

class Fonts : public WindowTest, public testing::WithParamInterface<FontCase> {};

TEST_P(Fonts, FollowTheLayout) {
    StartShown();
    const QFont font = Find(GetParam().control)->font();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSizeF(), GetParam().font.pointSize);
    EXPECT_EQ(font.weight(), GetParam().font.weight);
}

// The frames' controls take their frame's font.
INSTANTIATE_TEST_SUITE_P(
    Window, Fonts,
    testing::Values(
        FontCase{"mainWindow", fl::kWindowFont}, FontCase{"carList", fl::kWindowFont},
        FontCase{"carFrame", fl::kBoldFont}, FontCase{"openButton", fl::kBoldFont},
        FontCase{"myCarsOption", fl::kBoldFont}, FontCase{"tuningFrame", fl::kBoldFont},
        FontCase{"categoryLabel2", fl::kBoldFont}, FontCase{"junkmanBox3", fl::kBoldFont},
        FontCase{"saveButton", fl::kBoldFont}, FontCase{"disclaimer", fl::kWindowFont},
        FontCase{"startampelLink", fl::kLinkFont}, FontCase{"zielflaggeLink", fl::kLinkFont},
        FontCase{"titleText0", fl::kTitleFont}, FontCase{"titleText1", fl::kTitleFont},
        FontCase{"minimiseGlyph0", fl::kGlyphFont}, FontCase{"closeGlyph1", fl::kGlyphFont}),
    ByName());

}  // namespace
}  // namespace kolbenhub::test
