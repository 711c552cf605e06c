#pragma once

// The car list on its own, set up by the window's own code and shown on the screen at its size.

#include <QTreeView>
#include <vector>

#include "editor/car_row.h"
#include "editor/session.h"
#include "window/car_list_model.h"

namespace kolbenhub::bench {

class ShownCarList {
public:
    ShownCarList();

    // Hands the rows to the list and does what the event loop would do next: the view's
    // delayed layout and a full paint of what is visible.
    void ShowRows(std::vector<CarRow> rows);

    int ShownRowCount() const { return model_.rowCount(); }

private:
    EditingSession session_;  // no save game loaded, until rows are shown
    CarListModel model_;
    QTreeView view_;
};

}  // namespace kolbenhub::bench
