#include "window/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "support/file_bytes.h"

namespace kolbenhub::test {

namespace {

// Where the window opens in the tests: well inside the offscreen screen, so that it can be
// dragged in every direction.
constexpr QPoint kStartPosition{40, 30};

void Send(QWidget* control, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    ASSERT_NE(control, nullptr);
    QMouseEvent event(type, at, control->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

}  // namespace

QString TitleShowing(const QString& bracketed) {
    return QString::fromStdString(captions::Title(bracketed.toStdString()));
}

const std::vector<Message>& WindowTest::Told() const {
    QCoreApplication::processEvents();
    return messages.shown;
}

WindowTest::WindowTest() {
    QSettings().clear();
}

bool WindowTest::Start(std::string_view carList) {
    WriteFile(programFolder / "Cardata.bin", carList);
    window = std::make_unique<MainWindow>(MainWindow::Services{view, links}, programFolder.Path());
    return window->Start();
}

std::string WindowTest::SampleCarList() {
    std::ifstream sample(KOLBENHUB_SAMPLE_CAR_LIST, std::ios::binary);
    return {std::istreambuf_iterator<char>(sample), {}};
}

void WindowTest::StartShown() {
    const std::string carList = SampleCarList();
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
    EXPECT_EQ(selected.size(), 1);
    return selected.front().row();
}

QString WindowTest::Title() const {
    return Find<QLabel>("title")->text();
}

void WindowTest::OpenSaveGame(const std::filesystem::path& path) {
    dialog.answers.push_back(ChosenFile{path, path.filename().string()});
    Find<QAbstractButton>("openButton")->click();
}

void WindowTest::ClickRow(int row) {
    QTreeView* list = List();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " is not on the screen";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void WindowTest::ChooseLevel(int category, int position) {
    QComboBox* combo = Levels(category);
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
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

QComboBox* WindowTest::Levels(int category) const {
    return Find<QComboBox>(QStringLiteral("levelList%1").arg(category));
}

QAbstractButton* WindowTest::JunkBox(int category) const {
    return Find<QAbstractButton>(QStringLiteral("junkmanBox%1").arg(category));
}

void WindowTest::Press(QWidget* control, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonPress, at, button, buttons);
}

void WindowTest::Release(QWidget* control, QPointF at, Qt::MouseButton button,
                         Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseButtonRelease, at, button, buttons);
}

void WindowTest::Move(QWidget* control, QPointF at, Qt::MouseButtons buttons) {
    Send(control, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void WindowTest::Click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    const QPointF centre = QRectF(control->rect()).center();
    Press(control, centre, Qt::LeftButton, Qt::LeftButton);
    Release(control, centre, Qt::LeftButton, Qt::NoButton);
}

}  // namespace kolbenhub::test
