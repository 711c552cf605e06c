#include "window/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "support/file_bytes.h"

namespace kolbenhub::test {

KeyBytes SampleKey(int carIndex) {
    return {0x4B, 0x48, static_cast<std::uint8_t>(carIndex),
            static_cast<std::uint8_t>((carIndex * 37 + 11) & 0xFF)};
}

WindowTest::WindowTest() {
    QSettings().clear();
}

bool WindowTest::Start(std::string_view carList) {
    WriteFile(programFolder / "Cardata.bin", carList);
    window =
        std::make_unique<FrmNfs>(FrmNfs::Services{messages, dialog, links}, programFolder.Path());
    return window->Form_Load();
}

std::string WindowTest::SampleCarList() {
    std::ifstream sample(KOLBENHUB_SAMPLE_CAR_LIST, std::ios::binary);
    return {std::istreambuf_iterator<char>(sample), {}};
}

void WindowTest::StartShown() {
    const std::string carList = SampleCarList();
    ASSERT_FALSE(carList.empty());
    ASSERT_TRUE(Start(carList));
    window->show();
}

QTreeView* WindowTest::List() const {
    return Find<QTreeView>(QStringLiteral("lvCars"));
}

QString WindowTest::Cell(int row, int column) const {
    const QAbstractItemModel* model = List()->model();
    return model->data(model->index(row, column)).toString();
}

void WindowTest::OpenSaveGame(const std::filesystem::path& path) {
    dialog.answers.push_back(ChosenFile{path, path.filename().string()});
    Find<QAbstractButton>(QStringLiteral("cmdOpen"))->click();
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
    return Find<QComboBox>(QStringLiteral("cmbTuning%1").arg(category));
}

QAbstractButton* WindowTest::JunkBox(int category) const {
    return Find<QAbstractButton>(QStringLiteral("chkJunk%1").arg(category));
}

}  // namespace kolbenhub::test
