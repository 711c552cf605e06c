#pragma once

// A category's Junkman box. To a screen reader it is a check box like any other, except that
// its toggle action returns at once and the box toggles after: the editor may answer the
// toggle with a modal message, and the reader would wait for its call until that is closed.
// A click and the space bar toggle it as any check box.

#include <QCheckBox>

namespace kolbenhub {

class JunkmanBox : public QCheckBox {
    Q_OBJECT

public:
    JunkmanBox(const QString& text, QWidget* parent);
};

}  // namespace kolbenhub
