#pragma once

// A label the player activates like a button or a link: by a click, which the window's chrome
// watches, or by the press action of a screen reader. To assistive technology it is a button
// or a link with that one action, which returns at once and activates the label after.

#include <QAccessible>
#include <QLabel>

namespace kolbenhub {

class ActivatableLabel : public QLabel {
    Q_OBJECT

public:
    // A label of role QAccessible::NoRole stays plain text to assistive technology: the back
    // copy of a label pair, drawn only for the look.
    ActivatableLabel(QAccessible::Role role, QWidget* parent);

    QAccessible::Role AccessibleRole() const { return role_; }

signals:
    // A screen reader pressed it.
    void activated();

private:
    QAccessible::Role role_;
};

}  // namespace kolbenhub
