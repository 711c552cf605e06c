/*
 * Plays the player's part on the real window with synthetic Qt events and scripted dialog answers,
 * then reads the outcome from its controls and from the fakes. Start writes the car list and
 * leaves building the editor and window to Restart, which has to succeed before any control is
 * looked up. Rows and level entries are clicked through QTest, while Press, Release and Move share
 * Send. Events are delivered at once, but work the window posts for later waits for the event
 * loop, which Told, DropOnList and SelectRowAccessibly run.
 */
#include "window/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include "app/app.h"
#include "support/file_bytes.h"
#include "tools/whole_file.h"

namespace kolbenhub::test {

namespace {

// Where the window opens in the tests: well inside the offscreen screen, so that it can be
// dragged in every direction.
constexpr QPoint kStartPosition{40, 30};

void Send(QWidget* control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // A fatal assertion leaves just this function, so after a null control the calling helper and
    // the test carry on with the failure recorded.
    ASSERT_NE(control, nullptr);
    QMouseEvent event(type, at, control->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

}  // namespace

QString TitleShowing(const QString& bracketed) {
    return QString::fromStdString(captions::Title(bracketed.toStdString()));
}

// Pending events run first, so a message posted for later is in the log before it is read. The
// reference is to the live log, which later acts extend.
const std::vector<Message>& WindowTest::Told() const {
    QCoreApplication::processEvents();
    return messages.shown;
}

WindowTest::WindowTest() {
    QSettings().clear();
}

bool WindowTest::Start(std::string_view carList) {
    WriteFile(programFolder / "Cardata.bin", carList);
    return Restart();
}

// The old pair is gone even when the new start fails; both pointers then stay null. The fakes are
// not reset, so messages and unused answers from before carry over.
bool WindowTest::Restart() {
    // The window goes before the editor, the same order in which the fixture's members are
    // destroyed.
    window.reset();
    editor.reset();
    std::optional<StartedEditor> started =
        StartEditor({ownFolder, programFolder.Path()}, view, links);
    if (!started) {
        return false;
    }
    editor = std::move(started->editor);
    window = std::move(started->window);
    return true;
}

std::string WindowTest::SampleCarList() {
    return tools::ReadWholeFile(KOLBENHUB_SAMPLE_CAR_LIST);
}

std::string WindowTest::ShippedCarList() {
    return tools::ReadWholeFile(KOLBENHUB_SHIPPED_CAR_LIST);
}

void WindowTest::StartShown(const std::string& carList) {
    ASSERT_FALSE(carList.empty());
    ASSERT_TRUE(Start(carList));
    window->move(kStartPosition);
    window->show();
}

QTreeView* WindowTest::List() const {
    return Find<QTreeView>("carList");
}

QString WindowTest::Cell(int row, int column) const {
    const QAbstractItemModel* model = List()->model();
    return model->data(model->index(row, column)).toString();
}

std::optional<int> WindowTest::HighlightedRow() const {
    const QModelIndexList selected = List()->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    // More than one selected row fails the test without ending it, as a fatal assertion cannot be
    // used in a function that returns a value.
    EXPECT_EQ(selected.size(), 1);
    return selected.front().row();
}

QString WindowTest::Title() const {
    return Find<QLabel>("title")->text();
}

void WindowTest::OpenSaveGame(const std::filesystem::path& path) {
    // The answer must be queued before the click, because click() runs the button's handler before
    // it returns.
    dialog.answers.push_back(ChosenFile{path, path.filename().string()});
    Find<QAbstractButton>("openButton")->click();
}

void WindowTest::ClickRow(int row) {
    QTreeView* list = List();
    // visualRect answers in viewport coordinates, so the click below goes to the viewport and not
    // to the list itself.
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not on the screen";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void WindowTest::ChooseLevel(int category, int position) {
    QComboBox* combo = Levels(category);
    // The popup has to be open first, so that its view is laid out and the entry has a place to
    // click.
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    const QRect entry = popup->visualRect(popup->model()->index(position, 0));
    ASSERT_TRUE(entry.isValid()) << "entry " << position << " is not in the list";
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, entry.center());
}

void DoAccessibleAction(QWidget* control, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Qt may silently ignore an unknown action name; checking it here turns that into a test
    // failure.
    ASSERT_TRUE(actions->actionNames().contains(action)) << action.toStdString();
    actions->doAction(action);
}

void WindowTest::SelectRowAccessibly(int row) {
    // A screen reader reads the list after it has been laid out for the rows it shows.
    QCoreApplication::processEvents();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    // This is a toggle and not a plain select, so begin with a row that is not highlighted yet.
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// The category number completes the control's name: category 2 looks up "levelList2".
QComboBox* WindowTest::Levels(int category) const {
    return Find<QComboBox>(QStringLiteral("levelList%1").arg(category));
}

QAbstractButton* WindowTest::JunkBox(int category) const {
    return Find<QAbstractButton>(QStringLiteral("junkmanBox%1").arg(category));
}

bool WindowTest::DropOnList(const QList<QUrl>& urls) {
    const bool taken = DeliverDropOnList(urls);
    QCoreApplication::processEvents();
    return taken;
}

bool WindowTest::DeliverDropOnList(const QList<QUrl>& urls) {
    return DeliverDrop(*List()->viewport(), urls);
}

bool WindowTest::DeliverDrop(QWidget& target, const QList<QUrl>& urls) {
    // Lives on the stack for this call alone; a handler that works on the addresses later needs
    // its own copy of them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target.rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A refused drag gets no drop, and the checks on the action are skipped, so a test can expect
    // the refusal.
    if (!enter.isAccepted()) {
        return false;
    }
    // Moving would let the file manager delete the player's file.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    return true;
}

void WindowTest::Press(QWidget* control, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonPress, at, button, buttons);
}

void WindowTest::Release(QWidget* control, QPointF at, Qt::MouseButton button,
                         Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonRelease, at, button, buttons);
}

// A move names no button as its cause; those held during a drag go in `buttons`.
void WindowTest::Move(QWidget* control, QPointF at, Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void WindowTest::Click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    // The floating-point centre is exact: a control 20 wide gives 10, where QRect's own centre
    // would give 9.
    const QPointF centre = QRectF(control->rect()).center();
    Press(control, centre, Qt::LeftButton, Qt::LeftButton);
    Release(control, centre, Qt::LeftButton, Qt::NoButton);
}

}  // namespace kolbenhub::test
