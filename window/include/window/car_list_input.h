#pragma once

#include <QObject>

class QAbstractItemView;

namespace kolbenhub {

// Tells which row of the car list the player chose: once for every change of the selected row,
// whether by mouse, keys, typing a name or an assistive technology, and once for a click on the
// row that is selected already. The program's own changes stay quiet while its signals are
// blocked.
class CarListInput : public QObject {
    Q_OBJECT

public:
    // The view must have its model already.
    explicit CarListInput(QAbstractItemView& view);

signals:
    void rowChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectionChanged();
    void Clicked(int row);
    bool IsSelected(int row) const;

    QAbstractItemView& view_;
    int pressedSelectedRow_ = -1;  // the row pressed last, when it was selected already
};

}  // namespace kolbenhub
