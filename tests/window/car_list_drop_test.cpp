// A car list dropped onto the window: offered as the player's own, adopted on yes, and used at
// once and in every later run; refused or failed, it changes nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "format/save_layout.h"
#include "qt_text/qt_strings.h"
#include "qt_text/qt_translations.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "window/qt_dialogs.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Windows-1252 and CR LF, as a list for the game is written.
const std::string kGameList = "11 = Alster Coup\xE9\r\n22 = Bora\r\n";

// Copies the text byte for byte, without a terminating zero, so that a literal can be compared
// with the vector ReadFile returns.
std::vector<std::uint8_t> AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The file name is that of `list` and the count is the two lines of kGameList; change either and
// this text must follow.
const Message kQuestion{"Wagenliste übernehmen",
                        "Die Datei „Spiel-Liste.bin“ ist eine Wagenliste mit 2 Wagen.\n\nSoll "
                        "Kolbenhub sie als eigene Wagenliste übernehmen und von nun an verwenden?"};

class CarListDrop : public WindowTest {
protected:
    void SetUp() override {
        StartShown();
        // The keys 0x11 and 0x22 are the ones kGameList names in its two lines.
        WriteFile(saveGame, SaveBuilder()
                                .Record(1000, KeyBytes{0x11}, layout::kFilterCareerCars, 1)
                                .Record(2000, KeyBytes{0x22}, layout::kFilterCareerCars, 2)
                                .Bytes());
        WriteFile(list, kGameList);
        OpenSaveGame(saveGame);
        ASSERT_EQ(List()->model()->rowCount(), 0);  // the sample list knows neither car
    }

    bool DropList() { return DropOnList({QUrl::fromLocalFile(QStringFromPath(list))}); }
    fs::path OwnList() const { return ownFolder / "Cardata.bin"; }
    QStringList ListedNames() const {
        QStringList names;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            names << Cell(row, 0);
        }
        return names;
    }

    const fs::path saveGame = saveFolder / "Spiel01";
    const fs::path list = saveFolder / "Spiel-Liste.bin";
    // The é is the single byte E9 in kGameList, so a match also shows that the text was decoded as
    // Windows-1252.
    const QStringList gameCars{QStringLiteral("Alster Coupé"), QStringLiteral("Bora")};
};

TEST_F(CarListDrop, OnYesTheListIsCopiedAndShowsTheSaveGamesCarsNowAndAfterARestart) {
    // Queued before the drop, because the question is asked and answered while DropList() runs.
    view.answers.push_back(true);
    ASSERT_TRUE(DropList());
    EXPECT_EQ(Told(), std::vector<Message>{kQuestion});
    EXPECT_EQ(ListedNames(), gameCars);
    EXPECT_TRUE(Find("tuningFrame")->isEnabled());
    EXPECT_EQ(ReadFile(OwnList()), ReadFile(list));

    // No list is dropped after the restart, so the names can come only from the copy in the data
    // folder.
    ASSERT_TRUE(Restart());
    OpenSaveGame(saveGame);
    EXPECT_EQ(ListedNames(), gameCars);
}

// The drop returns to the file manager first: only then is the player asked.
TEST_F(CarListDrop, TheQuestionComesAfterTheDropHasReturned) {
    view.answers.push_back(true);
    ASSERT_TRUE(DeliverDropOnList({QUrl::fromLocalFile(QStringFromPath(list))}));
    EXPECT_EQ(messages.shown, std::vector<Message>{});
    EXPECT_FALSE(fs::exists(OwnList()));

    EXPECT_EQ(Told(), std::vector<Message>{kQuestion});
    EXPECT_EQ(ListedNames(), gameCars);
}

TEST_F(CarListDrop, OnNoNothingChanges) {
    view.answers.push_back(false);
    ASSERT_TRUE(DropList());
    EXPECT_EQ(Told(), std::vector<Message>{kQuestion});
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(fs::exists(ownFolder));
}

TEST_F(CarListDrop, AnEarlierOwnListIsKeptAsABackup) {
    view.answers = {true, true};
    ASSERT_TRUE(DropList());
    // Same path, new content: the second drop asks again and uses up the second answer.
    WriteFile(list, "33 = Cirrus\r\n");
    ASSERT_TRUE(DropList());
    EXPECT_EQ(ReadFile(OwnList().string() + ".~1"), AsBytes(kGameList));
    EXPECT_EQ(ReadFile(OwnList()), AsBytes("33 = Cirrus\r\n"));
}

TEST_F(CarListDrop, AFileThatIsNoCarListIsRefusedAsBeforeWithoutAQuestion) {
    WriteFile(list, "Hallo\r\n");
    ASSERT_TRUE(DropList());
    EXPECT_EQ(Told(), std::vector<Message>{expected::kNotASaveGame});
    EXPECT_FALSE(fs::exists(ownFolder));
}

// What an editor on Linux makes of the list: asking would offer one car named after the rest of
// the file.
TEST_F(CarListDrop, AListWithLinuxLineEndsIsRefusedWithoutAQuestionAndSaysWhy) {
    WriteFile(list, "11 = Alster\n22 = Bora\n");
    ASSERT_TRUE(DropList());
    EXPECT_EQ(Told(), std::vector<Message>{expected::NotACarList(expected::kLfLineEnds)});
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(fs::exists(ownFolder));
}

TEST_F(CarListDrop, AFailedWriteChangesNothingAndSaysSo) {
    // A file where the data folder would go: no one, an administrator included, can make it.
    WriteFile(ownFolder, "kein Ordner");
    view.answers.push_back(true);
    ASSERT_TRUE(DropList());
    EXPECT_EQ(Told(), (std::vector<Message>{kQuestion, expected::kCarListNotAdopted}));
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(ReadFile(ownFolder), AsBytes("kein Ordner"));
}

// A car list that knows no car keeps the tuning frame closed until a list with cars is adopted.
TEST_F(WindowTest, AdoptingAListWithCarsOverAnEmptyOneOpensTheTuningFrame) {
    ASSERT_TRUE(Start("keine Wagen\r\n"));
    window->show();
    ASSERT_FALSE(Find("tuningFrame")->isEnabled());
    const fs::path list = saveFolder / "Spiel-Liste.bin";
    WriteFile(list, kGameList);
    view.answers.push_back(true);
    ASSERT_TRUE(DropOnList({QUrl::fromLocalFile(QStringFromPath(list))}));
    EXPECT_EQ(Told(), std::vector<Message>{kQuestion});
    EXPECT_TRUE(Find("tuningFrame")->isEnabled());
}

// The question as Qt shows it, in German, answered with the keyboard.
class CarListDropAnsweredByKey : public CarListDrop,
                                 public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(CarListDropAnsweredByKey, ReturnSaysYesAndEscapeNo) {
    ASSERT_TRUE(LoadGermanQtTranslations(*QCoreApplication::instance()));
    QtDialogs dialogs;
    window = std::make_unique<MainWindow>(*editor, MainWindow::Services{dialogs, links, ownFolder});
    QStringList buttons;
    QString text;
    const QWidget* shownOver = nullptr;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            shownOver = box->parentWidget();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QTest::keyClick(box, GetParam());
        }
    });
    answer.start(10);
    window->OpenDroppedFile(list);
    answer.stop();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei „Spiel-Liste.bin“ ist eine Wagenliste")));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_EQ(shownOver, window.get());
    EXPECT_EQ(fs::exists(OwnList()), GetParam() == Qt::Key_Return);
    EXPECT_EQ(ListedNames(), GetParam() == Qt::Key_Return ? gameCars : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Keys, CarListDropAnsweredByKey,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Escape), [](const auto& info) {
                             // Everything but Return is named Escape, so a third key would need a
                             // name of its own here.
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Escape");
                         });

}  // namespace
}  // namespace kolbenhub::test
