#pragma once

#include <QString>
#include <QTreeView>

namespace kolbenhub {

// The car list: Qt's tree view, whose empty area can say why it is empty. The hint is no row:
// nothing selects or clicks it, and a screen reader reads it as the list's description.
class CarListView : public QTreeView {
    Q_OBJECT

public:
    using QTreeView::QTreeView;

    // An empty hint shows nothing.
    void SetEmptyHint(const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString emptyHint_;
};

}  // namespace kolbenhub
