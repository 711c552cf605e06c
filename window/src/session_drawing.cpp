// Drawing the editing session into the window's controls. The controls' own signals stay quiet
// meanwhile: what the window draws is never a change the player made.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qt_text/qt_strings.h"
#include "window/car_list_input.h"
#include "window/car_list_model.h"
#include "window/car_list_view.h"
#include "window/main_window.h"

namespace kolbenhub {

namespace {

// Each redraw goes through DrawSession, which takes title, car list, tuning frame and save button
// from the editor's session, whatever it was that changed. Two things are remembered between
// calls, the row last drawn and the levels last filled in, so that scrolling and refilling happen
// only when these differ. The helpers here turn session state into captions and list entries.
QString FrameCaption(const EditingSession& session) {
    switch (session.framedCar) {
        case FramedCar::Named:
            return ToQString(session.framedCarName);
        case FramedCar::Duplicate:
            return ToQString(captions::kCarLocked);
        case FramedCar::None:
            break;
    }
    return ToQString(captions::kNoCarChosen);
}

// Empty when nothing is loaded or the loaded save carries no figure for the other filter.
QString EmptyListHint(const EditingSession& session) {
    const LoadedSaveGame* loaded = session.Loaded();
    return loaded && loaded->carsUnderOtherFilter
               ? ToQString(captions::NoCarsFound(*loaded->carsUnderOtherFilter,
                                                 loaded->StartsLikeSaveGame()))
               : QString();
}

// Without levels the list is left empty.
void FillLevelList(QComboBox& list, const std::optional<LevelList>& levels) {
    list.clear();
    if (levels) {
        for (const std::string& entry : captions::LevelEntries(*levels)) {
            list.addItem(ToQString(entry));
        }
    }
}

}  // namespace

void MainWindow::DrawSession() {
    const EditingSession& session = editor_.Session();
    SetTitle(ToQString(captions::Title(session.FileName())));
    DrawCarList(session);
    DrawTuning(session);
    saveButton_->setEnabled(session.SaveEnabled());
}

void MainWindow::DrawCarList(const EditingSession& session) {
    const QSignalBlocker quietList(carListInput_);
    const bool newList = carListModel_->SetSession(session);
    QItemSelectionModel* selection = carList_->selectionModel();
    if (session.selectedRow) {
        const QModelIndex row = carListModel_->index(static_cast<int>(*session.selectedRow), 0);
        selection->setCurrentIndex(row,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Scrolling on every redraw would pull the list back to the selected row after the player
        // had scrolled away from it.
        if (newList || session.selectedRow != selectedRowDrawn_) {
            carList_->scrollTo(row);
        }
    } else {
        selection->clear();
    }
    // Stored even when no row is selected: going from row 5 to none and back to row 5 scrolls to
    // it again.
    selectedRowDrawn_ = session.selectedRow;
    carList_->SetEmptyHint(EmptyListHint(session));
    // Checking one radio button can uncheck the other, so both are silenced.
    const QSignalBlocker quietCareer(careerCarsOption_);
    const QSignalBlocker quietMine(myCarsOption_);
    (session.filter == CarFilter::MyCars ? myCarsOption_ : careerCarsOption_)->setChecked(true);
}

void MainWindow::DrawTuning(const EditingSession& session) {
    tuningFrame_->setTitle(FrameCaption(session));
    tuningFrame_->setEnabled(session.TuningFrameEnabled());
    // One index serves the lists, their drawn levels, the session's tuning and the boxes, so all
    // four must keep the same order.
    for (std::size_t i = 0; i < levelLists_.size(); ++i) {
        const CategoryTuning& tuning = session.tuning[i];
        const QSignalBlocker quietList(levelLists_[i]);
        if (tuning.levels != levelListsDrawn_[i]) {
            FillLevelList(*levelLists_[i], tuning.levels);
            levelListsDrawn_[i] = tuning.levels;
        }
        // Set after any refill, because a combo box selects its first entry when an empty list is
        // filled; -1 shows no level.
        levelLists_[i]->setCurrentIndex(tuning.level ? static_cast<int>(*tuning.level) : -1);
        const QSignalBlocker quietBox(junkmanBoxes_[i]);
        junkmanBoxes_[i]->setChecked(tuning.junkman);
        junkmanBoxes_[i]->setEnabled(!tuning.junkmanLocked);
    }
}

}  // namespace kolbenhub
