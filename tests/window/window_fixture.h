#pragma once

// The real main window, offscreen, with the message boxes, the open-file dialog and the link
// opener replaced by fakes, and a program folder of its own holding the car list.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fake_controls.h"
#include "support/save_builder.h"
#include "support/temp_folder.h"
#include "window/frm_nfs.h"
#include "window/link_opener.h"

class QAbstractButton;
class QComboBox;
class QTreeView;

QT_BEGIN_NAMESPACE
// Readable failure output for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kolbenhub::test {

struct FakeLinks : LinkOpener {
    void Open(const QString& address) override { opened.push_back(address); }
    std::vector<QString> opened;
};

// The sample car list's cars are found by "KH", their index and a check byte.
KeyBytes SampleKey(int carIndex);

// What a screen reader does: the named action of a control's accessible interface.
void DoAccessibleAction(QWidget* control, const QString& action);

class WindowTest : public ::testing::Test {
protected:
    // No test finds what another one left in the settings.
    WindowTest();

    // Writes the car list beside the program and runs start-up; true when it completed.
    bool Start(std::string_view carList);
    // Start-up with the sample car list the program ships, then the window is shown.
    void StartShown();
    static std::string SampleCarList();

    template <typename Widget = QWidget>
    Widget* Find(const QString& name) const {
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QTreeView* List() const;
    QString Cell(int row, int column) const;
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

    TempFolder programFolder;
    TempFolder saveFolder;
    MessageLog messages;
    ScriptedOpenDialog dialog;
    FakeLinks links;
    std::unique_ptr<FrmNfs> window;
};

}  // namespace kolbenhub::test
