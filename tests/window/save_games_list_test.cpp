// "Spielstand laden" where save games are found: the list "Spielstände", the real dialog driven
// as the player drives it, by mouse, keys and screen reader. A home folder of the test's own
// holds a Proton prefix with two profiles; the newer one has two backups.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <functional>

#include "format/backup.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "window/case_names.h"
#include "window/save_folder_memory.h"
#include "window/save_games_dialog.h"
#include "window/user_folders.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

// Only against acts that never close the list: then the test fails rather than hang.
constexpr int kNeverClosedMs = 30000;

using Player = std::function<void(SaveGamesDialog&)>;

QTableView* TableOf(SaveGamesDialog& shown, const char* name) {
    auto* table = shown.findChild<QTableView*>(QString::fromLatin1(name));
    EXPECT_NE(table, nullptr) << name;
    return table;
}

QAbstractButton* ButtonOf(SaveGamesDialog& shown, const char* name) {
    auto* button = shown.findChild<QAbstractButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

QRect RowOf(QTableView* table, int row) {
    return table->visualRect(table->model()->index(row, 0));
}

void ClickRowOf(QTableView* table, int row) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowOf(table, row).center());
}

// As the system delivers a double-click: the second press comes as the double-click.
void DoubleClickRowOf(QTableView* table, int row) {
    const QPoint at = RowOf(table, row).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
}

void SelectAccessibly(QTableView* table, int row) {
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// A screen reader presses the button; its call returns before the dialog has acted.
void PressAccessibly(SaveGamesDialog& shown, const char* button) {
    DoAccessibleAction(ButtonOf(shown, button), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shown.isVisible()) << button;
}

// The player at the keyboard: the dialog takes the keys once it is the active window.
void Key(SaveGamesDialog& shown, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Tab until the focus is on the button; a few keys at most.
void TabTo(SaveGamesDialog& shown, const char* button) {
    for (int key = 0; key < 10 && QApplication::focusWidget() != ButtonOf(shown, button); ++key) {
        Key(shown, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), ButtonOf(shown, button));
}

class SaveGamesList : public WindowTest {
protected:
    void SetUp() override {
        StartShown();
        const fs::path games = home.Path() /
                               ".local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/users/"
                               "steamuser/Documents/NFS Most Wanted";
        // As the list writes them, with the system's own separators.
        anna = (games / "Anna" / "Anna").make_preferred();
        bert = (games / "Bert" / "Bert").make_preferred();
        Write(bert, SampleSave().Bytes(), hours(3));
        Write(anna, AnnaNow(), hours(1));
        Write(BackupName(anna, 1), AnnaBackup(1), hours(5));
        Write(BackupName(anna, 2), AnnaBackup(2), hours(2));
#ifdef _WIN32
        // Windows keeps the game's folder in its own Documents folder, which no test can move:
        // there the two profiles are found as save games opened before.
        RememberOpenedSaveGame(bert);
        RememberOpenedSaveGame(anna);
#endif
    }

    // The save game of the newer profile, and its backups, each with the Motor of its first
    // car at another level.
    static SaveBytes AnnaNow() {
        return AnnaBackup(0);
    }
    static SaveBytes AnnaBackup(std::uint8_t number) {
        return SampleSave().Levels(1, {number, 1, 2, 3, 0, 2, 1}).Bytes();
    }

    static void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes, hours age) {
        fs::create_directories(path.parent_path());
        WriteFile(path, bytes);
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }

    // The window shows the real list when it asks for it; the player acts on it once it is
    // open, and what the player did is what the window is told.
    void PlayTheList(Player player) {
        view.saveGames = [player](QWidget* window, SaveGameBrowser& browser) {
            SaveGamesDialog shown(window, browser);
            QTimer::singleShot(0, &shown, [&] { player(shown); });
            QTimer::singleShot(kNeverClosedMs, &shown, [&] {
                ADD_FAILURE() << "the player's acts left the list open";
                shown.reject();
            });
            shown.exec();
            return shown.Choice();
        };
    }

    void PressLoad() {
        Find<QAbstractButton>("openButton")->click();
    }

    TempFolder home;
    FakeHome fakeHome{home.Path()};
    fs::path anna;
    fs::path bert;
};

TEST_F(SaveGamesList, ShowsTheSaveGamesNewestFirstAndTheBackupsOfTheOneChosen) {
    PlayTheList([](SaveGamesDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Spielstände"));
        QTableView* saveGames = TableOf(shown, "saveGames");
        // Every column in sight: none behind a scroll bar.
        EXPECT_LE(saveGames->horizontalHeader()->length(), saveGames->viewport()->width());
        QAbstractItemModel* rows = saveGames->model();
        ASSERT_EQ(rows->rowCount(), 2);
        EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("Anna"));
        EXPECT_EQ(rows->index(1, 0).data().toString(), QStringLiteral("Bert"));
        const QModelIndex place = rows->index(0, 1);
        EXPECT_FALSE(place.data(Qt::ToolTipRole).toString().isEmpty());
        EXPECT_EQ(place.data(Qt::ToolTipRole), place.data(Qt::AccessibleDescriptionRole));

        QAbstractItemModel* backups = TableOf(shown, "backups")->model();
        ASSERT_EQ(backups->rowCount(), 2);
        EXPECT_EQ(backups->index(0, 0).data().toString(), QStringLiteral("Anna.~2"));
        EXPECT_EQ(backups->index(1, 0).data().toString(), QStringLiteral("Anna.~1"));
        EXPECT_TRUE(ButtonOf(shown, "openSaveGameButton")->isEnabled());
        EXPECT_FALSE(ButtonOf(shown, "restoreButton")->isEnabled());

        ClickRowOf(saveGames, 1);
        EXPECT_EQ(backups->rowCount(), 0);
        shown.reject();
    });
    PressLoad();
    EXPECT_EQ(view.saveGamesShown, 1);
}

// A screen reader names each table and each column.
TEST_F(SaveGamesList, NamesItsTablesAndTheirColumnsToAScreenReader) {
    struct Named {
        const char* table;
        const char* name;
        QStringList columns;
    };
    const Named tables[] = {
        {"saveGames",
         "Gefundene Spielstände:",
         {"Profil", "Ort", "Geschrieben", "Stand", "Geld", "Wagen", "Prüfsummen"}},
        {"backups",
         "Sicherungen des gewählten Spielstands:",
         {"Sicherung", "Geschrieben", "Unterschied"}},
    };
    PlayTheList([&tables](SaveGamesDialog& shown) {
        for (const Named& named : tables) {
            QAccessibleInterface* table =
                QAccessible::queryAccessibleInterface(TableOf(shown, named.table));
            EXPECT_EQ(table->text(QAccessible::Name), QString::fromUtf8(named.name));
            QStringList columns;
            for (int column = 0; column < table->tableInterface()->columnCount(); ++column) {
                columns << table->tableInterface()->columnDescription(column);
            }
            EXPECT_EQ(columns, named.columns) << named.table;
        }
        shown.reject();
    });
    PressLoad();
}

struct PlayerCase {
    const char* name;
    Player play;
};

std::string NameOf(const PlayerCase& played) {
    return played.name;
}

// Choosing the older save game, Bert's, and opening it.
const PlayerCase kOpenings[] = {
    {"ClickAndOpen",
     [](SaveGamesDialog& shown) {
         ClickRowOf(TableOf(shown, "saveGames"), 1);
         QTest::mouseClick(ButtonOf(shown, "openSaveGameButton"), Qt::LeftButton);
     }},
    {"DoubleClick",
     [](SaveGamesDialog& shown) { DoubleClickRowOf(TableOf(shown, "saveGames"), 1); }},
    {"EndAndReturn",
     [](SaveGamesDialog& shown) {
         Key(shown, Qt::Key_End);
         Key(shown, Qt::Key_Return);
     }},
    {"ScreenReader",
     [](SaveGamesDialog& shown) {
         SelectAccessibly(TableOf(shown, "saveGames"), 1);
         PressAccessibly(shown, "openSaveGameButton");
     }},
};

class OpeningFromTheList : public SaveGamesList, public testing::WithParamInterface<PlayerCase> {};

// As if chosen in the open-file dialog: the same title, the same list, and remembered.
TEST_P(OpeningFromTheList, OpensTheChosenSaveGameAsTheOpenFileDialogWould) {
    PlayTheList(GetParam().play);
    PressLoad();
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Bert")));
    ASSERT_EQ(List()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kestrel KX 20"));
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(RememberedSaveGameFolder(), bert.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Paths, OpeningFromTheList, testing::ValuesIn(kOpenings), ByName());

struct RestoreCase {
    const char* name;
    int backupRow;  // 0 the newer backup, 1 the older one
    bool yes;
    Player play;
};

std::string NameOf(const RestoreCase& restore) {
    return std::string(restore.name) + (restore.yes ? "Ja" : "Nein");
}

void ClickRestore(SaveGamesDialog& shown) {
    ClickRowOf(TableOf(shown, "backups"), 0);
    QTest::mouseClick(ButtonOf(shown, "restoreButton"), Qt::LeftButton);
}

void KeysRestore(SaveGamesDialog& shown) {
    Key(shown, Qt::Key_Tab);
    Key(shown, Qt::Key_End);
    TabTo(shown, "restoreButton");
    Key(shown, Qt::Key_Return);
}

void ScreenReaderRestores(SaveGamesDialog& shown) {
    SelectAccessibly(TableOf(shown, "backups"), 0);
    PressAccessibly(shown, "restoreButton");
}

const RestoreCase kRestores[] = {
    {"Click", 0, true, ClickRestore},
    {"Click", 0, false, ClickRestore},
    {"Keys", 1, true, KeysRestore},
    {"ScreenReader", 0, true, ScreenReaderRestores},
    {"ScreenReader", 0, false, ScreenReaderRestores},
};

class RestoringFromTheList : public SaveGamesList,
                             public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoringFromTheList, AsksNamingBothFilesAndRestoresOnlyOnJa) {
    const RestoreCase& restore = GetParam();
    const fs::path backup = BackupName(anna, restore.backupRow == 0 ? 2 : 1);
    const fs::path keptAs = BackupName(anna, 3);
    const std::vector<std::uint8_t> backupBytes = ReadFile(backup);
    view.answers.push_back(restore.yes);
    // After a no the player is back in the list, and leaves it then.
    int shown = 0;
    PlayTheList([&shown, &restore](SaveGamesDialog& list) {
        if (shown++ == 0) {
            restore.play(list);
        } else {
            QTest::mouseClick(ButtonOf(list, "cancelButton"), Qt::LeftButton);
        }
    });
    PressLoad();
    EXPECT_EQ(shown, restore.yes ? 1 : 2);

    ASSERT_FALSE(Told().empty());
    EXPECT_EQ(Told().front(), messages::RestoreQuestion(anna, backup, keptAs));
    if (restore.yes) {
        EXPECT_EQ(ReadFile(anna), backupBytes);
        EXPECT_EQ(ReadFile(keptAs), AnnaNow());
        EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Anna")));
        EXPECT_EQ(Told().size(), 2u);
    } else {
        EXPECT_EQ(ReadFile(anna), AnnaNow());
        EXPECT_FALSE(fs::exists(keptAs));
        EXPECT_EQ(Title(), TitleShowing(ToQString(captions::kNoSaveGameLoaded)));
        EXPECT_EQ(Told().size(), 1u);
    }
    EXPECT_EQ(dialog.shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, RestoringFromTheList, testing::ValuesIn(kRestores), ByName());

const PlayerCase kOtherFiles[] = {
    {"Click",
     [](SaveGamesDialog& shown) {
         QTest::mouseClick(ButtonOf(shown, "otherFileButton"), Qt::LeftButton);
     }},
    {"ScreenReader", [](SaveGamesDialog& shown) { PressAccessibly(shown, "otherFileButton"); }},
};

class OtherFileFromTheList : public SaveGamesList,
                             public testing::WithParamInterface<PlayerCase> {};

TEST_P(OtherFileFromTheList, GoesOnToTheOpenFileDialog) {
    const fs::path other = saveFolder / "Spiel01";
    WriteFile(other, SampleSave().Bytes());
    dialog.answers.push_back(ChosenFile{other, "Spiel01"});
    PlayTheList(GetParam().play);
    PressLoad();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Spiel01")));
}

INSTANTIATE_TEST_SUITE_P(Paths, OtherFileFromTheList, testing::ValuesIn(kOtherFiles), ByName());

const PlayerCase kLeavings[] = {
    {"ClickAbbrechen",
     [](SaveGamesDialog& shown) {
         QTest::mouseClick(ButtonOf(shown, "cancelButton"), Qt::LeftButton);
     }},
    {"ScreenReaderAbbrechen",
     [](SaveGamesDialog& shown) { PressAccessibly(shown, "cancelButton"); }},
    {"Escape", [](SaveGamesDialog& shown) { Key(shown, Qt::Key_Escape); }},
    {"EscapeAfterChoosingABackup",
     [](SaveGamesDialog& shown) {
         ClickRowOf(TableOf(shown, "backups"), 0);
         Key(shown, Qt::Key_Escape);
     }},
};

class LeavingTheList : public SaveGamesList, public testing::WithParamInterface<PlayerCase> {};

TEST_P(LeavingTheList, ChangesNothing) {
    PlayTheList(GetParam().play);
    PressLoad();
    EXPECT_EQ(view.saveGamesShown, 1);
    EXPECT_EQ(Title(), TitleShowing(ToQString(captions::kNoSaveGameLoaded)));
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(ReadFile(anna), AnnaNow());
    EXPECT_FALSE(fs::exists(BackupName(anna, 3)));
}

INSTANTIATE_TEST_SUITE_P(Paths, LeavingTheList, testing::ValuesIn(kLeavings), ByName());

// Where no save game is found, the open-file dialog opens at once, as it always has.
class NoSaveGamesFound : public WindowTest {
protected:
    TempFolder home;
    FakeHome fakeHome{home.Path()};
};

TEST_F(NoSaveGamesFound, TheOpenFileDialogOpensAtOnce) {
    StartShown();
    dialog.answers.push_back(std::nullopt);
    Find<QAbstractButton>("openButton")->click();
    EXPECT_EQ(view.saveGamesShown, 0);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(Title(), TitleShowing(ToQString(captions::kNoSaveGameLoaded)));
}

}  // namespace
}  // namespace kolbenhub::test
