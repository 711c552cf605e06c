#pragma once

class QTreeView;

namespace kolbenhub {

class CarListModel;

// Sets the car list up to show the model as the window shows it: font, row look, single-row
// selection, the backdrop, and only the names' column visible.
void SetUpCarList(QTreeView& view, CarListModel& model);

}  // namespace kolbenhub
