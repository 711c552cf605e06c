// Drawing the editing session into the window's controls. The controls' own signals stay quiet
// meanwhile: what the window draws is never a change the player made.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeView>

#include "qt_text/qt_strings.h"
#include "window/car_list_input.h"
#include "window/car_list_model.h"
#include "window/car_list_view.h"
#include "window/main_window.h"

namespace kolbenhub {

namespace {

std::optional<std::size_t> SelectedRow(const QTreeView& view) {
    const QModelIndexList selected = view.selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected.front().row());
}

bool ListShows(const QComboBox& list, const std::vector<std::string>& levels) {
    if (static_cast<std::size_t>(list.count()) != levels.size()) {
        return false;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (list.itemText(static_cast<int>(i)) != ToQString(levels[i])) {
            return false;
        }
    }
    return true;
}

void DrawLevelList(QComboBox& list, const CategoryTuning& tuning) {
    const QSignalBlocker quiet(list);
    if (!ListShows(list, tuning.levels)) {
        list.clear();
        for (const std::string& level : tuning.levels) {
            list.addItem(ToQString(level));
        }
    }
    list.setCurrentIndex(tuning.level ? static_cast<int>(*tuning.level) : -1);
}

void DrawJunkmanBox(QCheckBox& box, const CategoryTuning& tuning) {
    const QSignalBlocker quiet(box);
    box.setChecked(tuning.junkman);
    box.setEnabled(!tuning.junkmanLocked);
}

}  // namespace

void MainWindow::DrawSession() {
    const EditingSession& session = editor_->Session();
    if (titleText_->front().text() != ToQString(session.title)) {
        titleText_->SetText(ToQString(session.title));
    }
    DrawCarList(session);
    DrawTuning(session);
    saveButton_->setEnabled(session.saveEnabled);
}

void MainWindow::DrawCarList(const EditingSession& session) {
    const QSignalBlocker quietList(carListInput_);
    if (carListModel_->Rows() != session.rows) {
        carListModel_->SetRows(session.rows);
    }
    if (SelectedRow(*carList_) != session.selectedRow) {
        QItemSelectionModel* selection = carList_->selectionModel();
        if (session.selectedRow) {
            const QModelIndex row = carListModel_->index(static_cast<int>(*session.selectedRow), 0);
            selection->setCurrentIndex(
                row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            carList_->scrollTo(row);
        } else {
            selection->clear();
        }
    }
    carList_->SetEmptyHint(session.carsUnderOtherFilter
                               ? ToQString(captions::NoCarsFound(*session.carsUnderOtherFilter))
                               : QString());
    const QSignalBlocker quietCareer(careerCarsOption_);
    const QSignalBlocker quietMine(myCarsOption_);
    (session.filter == CarFilter::MyCars ? myCarsOption_ : careerCarsOption_)->setChecked(true);
}

void MainWindow::DrawTuning(const EditingSession& session) {
    tuningFrame_->setTitle(ToQString(session.frameCaption));
    tuningFrame_->setEnabled(session.frameEnabled);
    for (std::size_t i = 0; i < levelLists_.size(); ++i) {
        DrawLevelList(*levelLists_[i], session.tuning[i]);
        DrawJunkmanBox(*junkmanBoxes_[i], session.tuning[i]);
    }
}

}  // namespace kolbenhub
