// The window as the player first sees it, read from its widgets.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

#include "support/printers.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

const QString kStartTitle = QStringLiteral("NFSMW Kolbenhub 1.3 [Kein Spielstand geladen]");

TEST_F(WindowTest, StartsFramelessWithCaptionIconAndSize) {
    StartShown();
    EXPECT_EQ(window->size(), QSize(700, 538));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NfS Kolbenhub"));
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowTest, StartsWithNoSaveGameLoaded) {
    StartShown();
    for (const char* name : {"lbl3D0", "lbl3D1"}) {
        EXPECT_EQ(Find<QLabel>(QString::fromLatin1(name))->text(), kStartTitle) << name;
    }
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblInfo"))->text(),
              QStringLiteral("Die Verwendung diesen Programmes erfolgt auf eigene Gefahr und "
                             "unter Ausschluß jeglicher Haftung!"));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    for (int column = 1; column < 14; ++column) {
        EXPECT_TRUE(Cell(0, column).isEmpty()) << column;
    }
    EXPECT_EQ(HighlightedRow(), std::nullopt);
}

TEST_F(WindowTest, StartsWithTuningFrameReadyAndNothingToSave) {
    StartShown();
    const auto* frame2 = Find<QGroupBox>(QStringLiteral("Frame2"));
    EXPECT_TRUE(frame2->isEnabled());
    EXPECT_EQ(frame2->title(), QStringLiteral("Kein Wagen gewählt"));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("cmdSave"))->isEnabled());
    for (int category = 0; category < 7; ++category) {
        EXPECT_EQ(Levels(category)->count(), 0) << category;
    }
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optBuyed"))->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(QStringLiteral("optMY"))->isChecked());
}

TEST_F(WindowTest, AnEmptyCarListLeavesTheTuningFrameDisabled) {
    ASSERT_TRUE(Start("no entry line here\r\n"));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Frame2"))->isEnabled());
}

TEST_F(WindowTest, ListShowsOnlyTheCarNames) {
    StartShown();
    const QTreeView* list = List();
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_EQ(list->model()->columnCount(), 14);
    EXPECT_EQ(list->columnWidth(0), 240);
    for (int column = 1; column < 14; ++column) {
        EXPECT_EQ(list->columnWidth(column), 0) << column;
    }
}

struct Placement {
    const char* name;
    QRect geometry;
};

class ControlPlacement : public WindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ControlPlacement, SitsWhereTheLayoutPutsIt) {
    StartShown();
    EXPECT_EQ(Find(QString::fromLatin1(GetParam().name))->geometry(), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ControlPlacement,
    ::testing::Values(
        Placement{"Frame1", {36, 161, 308, 341}}, Placement{"Frame2", {352, 161, 308, 341}},
        Placement{"lblInfo", {352, 36, 308, 65}}, Placement{"Image1", {37, 36, 307, 122}},
        Placement{"lvCars", {16, 24, 276, 220}}, Placement{"optBuyed", {16, 250, 284, 21}},
        Placement{"optMY", {16, 270, 284, 21}}, Placement{"cmdOpen", {16, 294, 276, 33}},
        Placement{"cmbTuning0", {80, 26, 120, 24}}, Placement{"cmbTuning6", {80, 254, 120, 24}},
        Placement{"chkJunk0", {212, 26, 80, 24}}, Placement{"chkJunk6", {212, 254, 80, 24}},
        Placement{"cmdSave", {16, 294, 276, 33}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CategoryLabelsStandBesideTheirLists) {
    StartShown();
    const char* names[] = {"Motor", "Getriebe", "Fahrwerk", "Nitro", "Reifen", "Bremsen", "Turbo"};
    for (int i = 0; i < 7; ++i) {
        const auto* label = Find<QLabel>(QStringLiteral("Label%1").arg(i + 2));
        EXPECT_EQ(label->text(), QString::fromLatin1(names[i]));
        EXPECT_EQ(label->pos(), QPoint(16, 30 + 38 * i));
        EXPECT_EQ(label->height(), 16);
    }
}

TEST_F(WindowTest, FontsFollowTheLayout) {
    StartShown();
    const auto font = [this](const char* name) { return Find(QString::fromLatin1(name))->font(); };
    EXPECT_EQ(window->font().pointSizeF(), 9.75);
    EXPECT_TRUE(font("Frame1").bold());
    EXPECT_TRUE(font("cmdOpen").bold());
    EXPECT_FALSE(font("lvCars").bold());
    EXPECT_TRUE(font("chkJunk3").bold());
    EXPECT_EQ(font("lblStartampel").pointSizeF(), 9.0);
    EXPECT_EQ(font("lbl3D0").pointSizeF(), 13.0);
    EXPECT_TRUE(font("lbl3D0").bold());
    EXPECT_EQ(font("lbl3DX1").pointSizeF(), 14.0);
    EXPECT_EQ(font("lbl3DSize0").pointSizeF(), 24.0);
    EXPECT_EQ(font("lbl3D0").family(), QStringLiteral("Arial"));
}

TEST_F(WindowTest, LabelPairsStackGreyOverWhiteOnePixelApart) {
    StartShown();
    const auto y = [this](const char* name) { return Find(QString::fromLatin1(name))->y(); };
    EXPECT_EQ(y("lbl3D0"), 4);
    EXPECT_EQ(y("lbl3D1"), 5);
    EXPECT_EQ(y("lbl3DX0"), 5);
    EXPECT_EQ(y("lbl3DX1"), 6);
    EXPECT_EQ(y("lbl3D_0"), 5);
    EXPECT_EQ(y("lbl3D_1"), 6);
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl3D0"))->palette().color(QPalette::WindowText),
              QColor(153, 153, 153));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl3D1"))->palette().color(QPalette::WindowText),
              QColor(255, 255, 255));
    EXPECT_FALSE(Find(QStringLiteral("lbl3DSize0"))->isVisible());
    EXPECT_FALSE(Find(QStringLiteral("lbl3DSize1"))->isVisible());

    // Front to back: grip, minimise, close, title; everything else behind them.
    QStringList frontToBack;
    for (QObject* child : window->children()) {
        frontToBack.prepend(child->objectName());
    }
    const QStringList expected = {"lbl3DSize0", "lbl3DSize1", "lbl3D_0", "lbl3D_1",
                                  "lbl3DX0",    "lbl3DX1",    "lbl3D0",  "lbl3D1"};
    EXPECT_EQ(frontToBack.mid(0, expected.size()), expected);
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl3DX0"))->toolTip(),
              QStringLiteral("Programm beenden"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl3D_1"))->toolTip(),
              QStringLiteral("Programm minimieren"));
}

TEST_F(WindowTest, KeyboardFocusRunsThroughTheControlsInOrder) {
    StartShown();
    QStringList order;
    QWidget* widget = Find(QStringLiteral("cmdOpen"));
    for (int step = 0; step < 19; ++step) {
        order << widget->objectName();
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
    }
    QStringList expected = {"cmdOpen", "lvCars", "optBuyed", "optMY"};
    for (int i = 0; i < 7; ++i) {
        expected << QStringLiteral("cmbTuning%1").arg(i) << QStringLiteral("chkJunk%1").arg(i);
    }
    expected << "cmdSave";
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, MissingCarListEndsStartUpWithoutTheWindow) {
    window =
        std::make_unique<FrmNfs>(FrmNfs::Services{messages, dialog, links}, programFolder.Path());
    EXPECT_FALSE(window->Form_Load());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], (Message{"Fehler", "Die Wagenliste wurde nicht gefunden!"}));
}

TEST_F(WindowTest, AFolderNamedLikeTheCarListCountsAsMissing) {
    std::filesystem::create_directory(programFolder / "Cardata.bin");
    window =
        std::make_unique<FrmNfs>(FrmNfs::Services{messages, dialog, links}, programFolder.Path());
    EXPECT_FALSE(window->Form_Load());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Die Wagenliste wurde nicht gefunden!");
}

}  // namespace
}  // namespace kolbenhub::test
