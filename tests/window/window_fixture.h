#pragma once

// The real main window, offscreen, with the message boxes, the list of save games, the
// open-file dialog and the link opener replaced by fakes, a program folder of its own holding
// the car list and a data folder of its own for the player's own list. Tests drive it as the
// player does, with the mouse, the keys or a screen reader, and read what the window shows.

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_dialogs.h"
#include "support/sample_save.h"
#include "testkit/temp_folder.h"
#include "window/dialogs.h"
#include "window/link_opener.h"
#include "window/main_window.h"
#include "window/qt_printers.h"

class QAbstractButton;
class QComboBox;
class QTreeView;

namespace kolbenhub::test {

// The window's dialogs as plain data.
struct FakeDialogs final : Dialogs {
    FakeDialogs(MessageLog& messages, ScriptedOpenDialog& dialog)
        : messages(messages), dialog(dialog) {}

    void Inform(QWidget* /*window*/, const Message& message) override {
        if (whileShown) {
            whileShown();
        }
        messages.shown.push_back(message);
    }
    // The question is logged with the messages; the player answers as scripted, else no.
    bool Ask(QWidget* /*window*/, const Message& question) override {
        messages.shown.push_back(question);
        if (answers.empty()) {
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::optional<ChosenFile> ChooseSaveGame(QWidget* /*window*/) override {
        return dialog.ChooseSaveGame();
    }
    // The player goes on from the list of save games to the open-file dialog ("Andere Datei…"),
    // so that a test scripting that dialog opens its file whether or not save games are found,
    // unless a test shows the list itself.
    SaveGamesChoice ChooseFromSaveGames(QWidget* window, SaveGameBrowser& browser) override {
        ++saveGamesShown;
        return saveGames ? saveGames(window, browser) : SaveGamesChoice{OpenOtherFile{}};
    }

    MessageLog& messages;
    ScriptedOpenDialog& dialog;
    // Runs while a box is open, to look at the window behind it.
    std::function<void()> whileShown;
    std::deque<bool> answers;  // the player's answers to the questions, in order
    std::function<SaveGamesChoice(QWidget*, SaveGameBrowser&)> saveGames;
    int saveGamesShown = 0;
};

// Every address handed to the browser, in order.
struct LinkLog : LinkOpener {
    void Open(const QString& address) override { opened.append(address); }

    QStringList opened;
};

// The window's title with the given text in its brackets.
QString TitleShowing(const QString& bracketed);

// What a screen reader does: the named action of a control's accessible interface.
void DoAccessibleAction(QWidget* control, const QString& action);

class WindowTest : public ::testing::Test {
protected:
    // No test finds what another one left in the settings.
    WindowTest();

    // Writes the car list beside the program and starts the editor and its window as the
    // program does, with the test's own data folder as the player's; false, with the player
    // told why, when there is no car list to start with.
    bool Start(std::string_view carList);
    // Starts again with what lies on the disk now, as the player restarts the program.
    bool Restart();
    // Start-up with a car list, the tests' own sample list unless another is named, then the
    // window is shown, well inside the screen.
    void StartShown(const std::string& carList = SampleCarList());
    // The invented cars most tests build their save games with (support/sample_keys.h).
    static std::string SampleCarList();
    // The game's cars, as the program ships them: the list the demo save game is made for.
    static std::string ShippedCarList();

    // A control of the window, or the window itself, by its name.
    template <typename Widget = QWidget>
    Widget* Find(const QString& name) const {
        QWidget* found =
            window->objectName() == name ? window.get() : window->findChild<QWidget*>(name);
        auto* widget = qobject_cast<Widget*>(found);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    template <typename Widget = QWidget>
    Widget* Find(const char* name) const {
        return Find<Widget>(QString::fromLatin1(name));
    }

    QTreeView* List() const;
    QString Cell(int row, int column) const;
    // The row the list shows highlighted, counted from 0; nothing when none is.
    std::optional<int> HighlightedRow() const;
    // The window's title as its title bar shows it.
    QString Title() const;
    // The message boxes shown so far, once the window has told what its acts returned.
    const std::vector<Message>& Told() const;

    // The player opens the file through the dialog.
    void OpenSaveGame(const std::filesystem::path& path);
    // The player clicks a row of the car list, counted from 0.
    void ClickRow(int row);
    // The player picks an entry of a category's level list with the mouse.
    void ChooseLevel(int category, int position);
    // A screen reader selects a row of the car list, counted from 0.
    void SelectRowAccessibly(int row);
    QComboBox* Levels(int category) const;
    QAbstractButton* JunkBox(int category) const;

    // The player drags the addresses from a file manager onto the car list and lets go; true
    // when the window took the drag. The file manager offers to copy or to move. The window
    // then runs its events, as it does once the file manager's drop has returned.
    bool DropOnList(const QList<QUrl>& urls);
    // The same drag and drop, the events delivered and nothing run after them.
    bool DeliverDropOnList(const QList<QUrl>& urls);
    // The same onto any control.
    static bool DeliverDrop(QWidget& target, const QList<QUrl>& urls);

    // Pointer events as the system delivers them to one control, at a position relative to
    // it. For a press or a release, `buttons` are those held after the event.
    static void Press(QWidget* control, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons);
    static void Release(QWidget* control, QPointF at, Qt::MouseButton button,
                        Qt::MouseButtons buttons);
    static void Move(QWidget* control, QPointF at, Qt::MouseButtons buttons = Qt::NoButton);
    // The left button down and up again at the control's centre.
    static void Click(QWidget* control);

    TempFolder programFolder;
    TempFolder saveFolder;
    // The player's own data folder, not made yet, as before a first adoption. Every test has
    // its own rather than the system's (OwnDataFolder()): Windows keeps that in the one user's
    // AppData, which every test run there would share.
    TempFolder dataHome;
    const std::filesystem::path ownFolder = dataHome / "Kolbenhub";
    MessageLog messages;
    ScriptedOpenDialog dialog;
    FakeDialogs view{messages, dialog};
    LinkLog links;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<MainWindow> window;
};

}  // namespace kolbenhub::test
