// Opening a save game, editing a car and saving it, through the window's own controls.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "format/categories.h"
#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/file_protection.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

// Runs the window through the life of a save game: opening it, picking a car, changing its tuning
// and writing it back. Opening fills the list but leaves saving off; a click on a tunable car
// loads its levels and Junkman boxes and turns saving on, while a duplicate car locks the frame
// instead. Saving reads the list again and turns itself off until the next click. Files that
// cannot be used replace the list with one placeholder row. The tests share the sample file at
// path and read messages through Told(), so the count there also proves that nothing else was
// reported.
class WindowEditing : public WindowTest {
protected:
    // Writes the sample file but does not open it, so a test can also start from a window without
    // a save game. Tests that need the car list call OpenSaveGame(path) themselves.
    void SetUp() override {
        StartShown();
        path = saveFolder / "Spiel01";
        WriteFile(path, SampleSave().Bytes());
    }

    bool SaveEnabled() const { return Find(QStringLiteral("saveButton"))->isEnabled(); }

    std::filesystem::path path;
};

TEST_F(WindowEditing, OpeningListsTheCarsWithTheFileInTheTitle) {
    OpenSaveGame(path);
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Spiel01")));
    ASSERT_EQ(List()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kestrel KX 20"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("001"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("00412"));
    // Column 11 holds the record's position counted from 1. The saving test relies on this same
    // number and subtracts 1 to get an index into the file's bytes.
    EXPECT_EQ(Cell(0, 11), QStringLiteral("27894"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("88"));
    EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(Find(QStringLiteral("tuningFrame"))->isEnabled());
}

TEST_F(WindowEditing, TheFilterOptionsSearchAgain) {
    OpenSaveGame(path);
    // The file is not opened again here: the option's click alone must search the loaded save game
    // with the other filter, and going back must find all three career cars.
    Find<QRadioButton>(QStringLiteral("myCarsOption"))->click();
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Mistral S4 Evo"));
    Find<QRadioButton>(QStringLiteral("careerCarsOption"))->click();
    EXPECT_EQ(List()->model()->rowCount(), 3);
}

TEST_F(WindowEditing, AnOptionClickWithoutSaveGameEmptiesTheList) {
    Find<QRadioButton>(QStringLiteral("myCarsOption"))->click();
    // Zero rows, not the single placeholder row that a refused file leaves: the search ran and
    // found nothing.
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(Find(QStringLiteral("tuningFrame"))->isEnabled());
}

// The name does triple duty as file name, expected title and test name suffix, so it must stay
// unique and made of characters GoogleTest accepts in test names.
struct RefusedFile {
    const char* name;
    std::size_t size;  // 0: no file at all
    const char* message;
};

class WindowRefusesFile : public WindowEditing,
                          public ::testing::WithParamInterface<RefusedFile> {};

// A good save game is opened first, so that the refusal has a title, a car list and loaded data to
// replace. Without it the final search would find no cars whatever the refusal did.
TEST_P(WindowRefusesFile, ShowsTheReasonAndNoSaveGame) {
    OpenSaveGame(path);
    const auto other = saveFolder / GetParam().name;
    if (GetParam().size > 0) {
        WriteFile(other, SaveBuilder().Size(GetParam().size).Bytes());
    }
    OpenSaveGame(other);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0], (Message{"Fehler", GetParam().message}));
    EXPECT_EQ(Title(), TitleShowing(GetParam().name));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    EXPECT_FALSE(SaveEnabled());
    // The save game opened before is gone as well: searching again finds none of its cars.
    Find<QRadioButton>("myCarsOption")->click();
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(Find("tuningFrame")->isEnabled());
}

// The two sizes lie one byte either side of 63,596, so a check for only a minimum or only a
// maximum length would let one of them through.
INSTANTIATE_TEST_SUITE_P(
    Window, WindowRefusesFile,
    ::testing::Values(RefusedFile{"Fehlt", 0,
                                  "Spielstand konnte nicht geladen werden!\n"
                                  "Die Datei wurde nicht gefunden."},
                      RefusedFile{"Kurz", 63'595, "Die gewählte Datei ist kein NFSMW-Spielstand!"},
                      RefusedFile{"Lang", 63'597, "Die gewählte Datei ist kein NFSMW-Spielstand!"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the system refuses to read is refused like a file of the wrong size: with a message
// that says why, and the title naming it.
TEST_F(WindowEditing, AFileWithoutReadPermissionIsRefusedWithItsCause) {
    const auto locked = saveFolder / "Gesperrt";
    WriteFile(locked, SampleSave().Bytes());
    // The file has to be written before it is protected, and the guard has to live until the
    // window has tried to read it.
    const ReadProtection protection(locked);
    if (!protection.Holds()) {
        GTEST_SKIP() << "this user reads files whatever their permissions";
    }
    OpenSaveGame(locked);
    EXPECT_EQ(Told(),
              std::vector<Message>{expected::SaveGameNotLoaded(expected::kNoReadPermission)});
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Gesperrt")));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
}

#ifndef _WIN32
// Nothing ever writes to this pipe, and an ordinary blocking open for reading would wait for a
// writer, hanging the test. Mode 0600 lets the owner read it, so the refusal must come from the
// kind of file, not from its permissions.
TEST_F(WindowEditing, APipeIsRefusedWithItsCause) {
    const auto pipe = saveFolder / "Rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    OpenSaveGame(pipe);
    EXPECT_EQ(Told(), std::vector<Message>{expected::SaveGameNotLoaded(expected::kNotRegular)});
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Rohr")));
}
#endif

TEST_F(WindowEditing, ARecordAtTheVeryEndIsRefusedAndSaysWhy) {
    const auto broken = saveFolder / "Kaputt";
    // The pattern begins 10 bytes before the end, which leaves no room for the rest of its record.
    // One such record refuses the whole file, hence the placeholder row rather than a shorter car
    // list.
    WriteFile(broken, SaveBuilder()
                          .Pattern(layout::kSaveSize - 10, SampleKey(2), layout::kFilterCareerCars)
                          .Bytes());
    OpenSaveGame(broken);
    EXPECT_EQ(Told(), std::vector<Message>{expected::kRecordBeyondEnd});
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Kaputt")));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    EXPECT_FALSE(SaveEnabled());
}

TEST_F(WindowEditing, CancellingTheDialogKeepsWhatIsShown) {
    OpenSaveGame(path);
    // An empty answer stands for a cancelled dialog. It must be queued before the click, because
    // click() runs the button's handlers before it returns.
    dialog.answers.push_back(std::nullopt);
    Find<QAbstractButton>(QStringLiteral("openButton"))->click();
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Spiel01")));
    EXPECT_EQ(List()->model()->rowCount(), 3);
    EXPECT_TRUE(Told().empty());
}

TEST_F(WindowEditing, ClickingACarShowsItsLevelsAndParts) {
    OpenSaveGame(path);
    ClickRow(0);
    EXPECT_EQ(Find<QGroupBox>(QStringLiteral("tuningFrame"))->title(),
              QStringLiteral("Kestrel KX 20"));
    QComboBox* motor = Levels(0);
    ASSERT_EQ(motor->count(), 5);
    EXPECT_EQ(motor->itemText(4), QStringLiteral("Ultimate [max]"));
    // Levels count from 0, so index 4 is the last of the five entries, the car's maximum.
    EXPECT_EQ(motor->currentIndex(), 4);
    EXPECT_EQ(Levels(3)->currentText(), QStringLiteral("Ultimate [max]"));
    EXPECT_TRUE(JunkBox(0)->isChecked());
    EXPECT_TRUE(JunkBox(3)->isChecked());
    EXPECT_FALSE(JunkBox(6)->isChecked());
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(HighlightedRow(), 0);
}

TEST_F(WindowEditing, ADuplicateCarIsLocked) {
    OpenSaveGame(path);
    ClickRow(2);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Wagen doppelt");
    const auto* frame2 = Find<QGroupBox>(QStringLiteral("tuningFrame"));
    EXPECT_EQ(frame2->title(), QStringLiteral("Wagen zur Zeit gesperrt!"));
    EXPECT_FALSE(frame2->isEnabled());
    EXPECT_FALSE(SaveEnabled());
}

// A car held twice has no levels of its own to show: after a tunable car, no level list keeps
// an entry, not even "Serie", that the player could take for the duplicate's.
TEST_F(WindowEditing, ADuplicateCarsLevelListsShowNoEntry) {
    OpenSaveGame(path);
    ClickRow(0);
    ClickRow(2);
    ASSERT_EQ(Told().size(), 1u);
    for (int category = 0; category < kCategoryCount; ++category) {
        // Qt uses -1 for a combo box without a current item; index 0 would be the "Serie" entry.
        EXPECT_EQ(Levels(category)->currentIndex(), -1) << "category " << category;
        EXPECT_EQ(Levels(category)->currentText(), QString()) << "category " << category;
    }
}

TEST_F(WindowEditing, SerieForNitroDropsItsJunkmanPart) {
    OpenSaveGame(path);
    ClickRow(0);
    // Entry 0 is "Serie". The sample car has its Nitro part fitted, as the test of the clicked car
    // checks, so the cleared box below results from this choice.
    ChooseLevel(3, 0);
    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Junkman nicht möglich!");
    EXPECT_FALSE(JunkBox(3)->isChecked());
}

TEST_F(WindowEditing, SavingWritesTheEightBytesAfterABackup) {
    OpenSaveGame(path);
    // Taken before the save overwrites the file; it serves both as the expected backup and as the
    // base for counting changed bytes.
    const std::vector<std::uint8_t> before = ReadFile(path);
    ClickRow(0);
    ChooseLevel(0, 2);
    JunkBox(6)->click();
    Find<QAbstractButton>(QStringLiteral("saveButton"))->click();

    ASSERT_EQ(Told().size(), 1u);
    EXPECT_EQ(Told()[0].title, "Gespeichert");
    const auto backup = saveFolder / "Spiel01.~1";
    EXPECT_EQ(ReadFile(backup), before);
    const std::vector<std::uint8_t> after = ReadFile(path);
    ASSERT_EQ(after.size(), before.size());
    // The listed position 27894 becomes index 27893, so the Motor level is at 27893 + 304 = 28197
    // and the Junkman byte at 27893 + 316 = 28209.
    EXPECT_EQ(after[27894 - 1 + 304], 2);             // Motor
    // The sum is 112. The bits do not follow the category numbers: boxes 0, 3 and 6 would then
    // give 1 + 8 + 64 = 73.
    EXPECT_EQ(after[27894 - 1 + 316], 16 + 64 + 32);  // Junkman with Turbo
    // One level and one box were changed, so two bytes differ; the other levels are written back
    // with the values they had.
    EXPECT_EQ(DifferingOffsets(before, after).size(), 2u);

    // The list is read again, the car marked, and saving waits for the next click.
    EXPECT_EQ(Cell(0, 4), QStringLiteral("2"));
    const QModelIndexList selected = List()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 0);
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(Levels(0)->currentIndex(), 2);
}

// The second file is a byte-for-byte copy, so only the act of opening it can turn saving off, not
// any difference in its cars.
TEST_F(WindowEditing, ASecondSaveGameWaitsForAClickBeforeSaving) {
    OpenSaveGame(path);
    ClickRow(0);
    const auto second = saveFolder / "Spiel02";
    std::filesystem::copy_file(path, second);
    OpenSaveGame(second);
    EXPECT_FALSE(SaveEnabled());
    ClickRow(1);
    EXPECT_TRUE(SaveEnabled());
}

}  // namespace
}  // namespace kolbenhub::test
