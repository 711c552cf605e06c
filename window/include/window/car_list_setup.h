#pragma once

class QTreeView;

namespace kolbenhub {

class CarListModel;

// Sets the car list up to show the model as the window shows it: font, row look, single-row
// selection that tells a screen reader's choice, the backdrop, and only the names' column
// visible.
void SetUpCarList(QTreeView& view, CarListModel& model);

}  // namespace kolbenhub
