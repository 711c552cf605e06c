#pragma once

// The car list's selection. It tells a screen reader's choice of a row from the player's own
// clicks and keys: Qt's accessible list selects a row of a single-selection list by adding it
// to a selection it cleared before, while a click, a key and the program itself replace the
// selection in one step.

#include <QItemSelectionModel>

namespace kolbenhub {

class CarListSelection : public QItemSelectionModel {
    Q_OBJECT

public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

    // Whether the selection is changing by a screen reader's choice right now.
    bool ChosenByReader() const { return readerChoosing_; }

private:
    bool readerChoosing_ = false;
};

}  // namespace kolbenhub
