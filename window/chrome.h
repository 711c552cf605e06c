#pragma once

#include <QObject>

#include "window/chrome_parts.h"

namespace kolbenhub {

// The window's own frame: skin layout and rounded outline, dragging, minimise, close, the
// link labels' hover look and their clicks.
class Chrome : public QObject {
    Q_OBJECT

public:
    Chrome(ChromeParts parts, QObject* parent);

    // Lays out the skin for the window's current size and state.
    void Form_Resize();

private:
    ChromeParts parts_;
};

}  // namespace kolbenhub
