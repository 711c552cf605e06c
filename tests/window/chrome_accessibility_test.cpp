// The window's own frame through the accessibility interface: the minimise and close glyphs
// are buttons, the two addresses links, each with a press action that does what a click does
// and returns before it does it.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QLabel>

#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

QAccessibleInterface* Accessible(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

using AccessibleChrome = WindowTest;

TEST_F(AccessibleChrome, TheGlyphsAreButtonsWithGermanNames) {
    StartShown();
    for (const auto& [glyph, name] :
         {std::pair{"minimiseGlyph0", "Minimieren"}, std::pair{"closeGlyph0", "Schließen"}}) {
        QAccessibleInterface* accessible = Accessible(Find(glyph));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button) << glyph;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
        ASSERT_NE(accessible->actionInterface(), nullptr);
        EXPECT_EQ(accessible->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    // The white copy behind each glyph is only its edge: no second button of the same name.
    for (const char* edge : {"minimiseGlyph1", "closeGlyph1"}) {
        EXPECT_NE(Accessible(Find(edge))->role(), QAccessible::Button) << edge;
    }
}

TEST_F(AccessibleChrome, PressingMinimiseMinimisesAfterTheCallReturns) {
    StartShown();
    DoAccessibleAction(Find("minimiseGlyph0"), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(window->isMinimized());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
}

// Closing the only window ends the program, as the click on the glyph does.
TEST_F(AccessibleChrome, PressingCloseClosesTheWindowAfterTheCallReturns) {
    StartShown();
    DoAccessibleAction(Find("closeGlyph0"), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(window->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AccessibleChrome, TheAddressesAreLinksThatOpenWhenPressed) {
    StartShown();
    for (const char* name : {"startampelLink", "zielflaggeLink"}) {
        SCOPED_TRACE(name);
        links.opened.clear();
        auto* link = Find<QLabel>(name);
        QAccessibleInterface* accessible = Accessible(link);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Link);
        EXPECT_EQ(accessible->text(QAccessible::Name), link->text());
        EXPECT_TRUE(link->text().startsWith(QStringLiteral("https://")));
        DoAccessibleAction(link, QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(links.opened.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(links.opened, QStringList{link->text()});
    }
}

}  // namespace
}  // namespace kolbenhub::test
