/*
 * Gives the checkbox its own accessibility interface. The box's constructor installs AccessibleFor
 * as a factory, and Qt then asks it for an interface when assistive technology looks at an object.
 * The interface keeps no copy of the box's state: each query reads the live widget.
 */
#include "window/junkman_box.h"

#include <QAccessibleWidget>

#include "window/accessible_factory.h"

namespace kolbenhub {

namespace {

class AccessibleJunkmanBox final : public QAccessibleWidget {
public:
    explicit AccessibleJunkmanBox(JunkmanBox& box)
        : QAccessibleWidget(&box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins; the caption stands in only while that name is empty.
        if (kind == QAccessible::Name && Box().accessibleName().isEmpty()) {
            return Box().text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box().isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Box().isEnabled()) {
            names << toggleAction();
        }
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
        } else if (Box().isEnabled()) {
            // Queued, so the toggle and the slots connected to it run from the event loop after
            // this call has returned to the assistive technology.
            QMetaObject::invokeMethod(&Box(), &QAbstractButton::toggle, Qt::QueuedConnection);
        }
    }

private:
    JunkmanBox& Box() const { return *static_cast<JunkmanBox*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    auto* box = qobject_cast<JunkmanBox*>(object);
    // A null result tells Qt that this factory does not handle the object, so others can answer.
    return box != nullptr ? new AccessibleJunkmanBox(*box) : nullptr;
}

}  // namespace

JunkmanBox::JunkmanBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    InstallAccessibleFactoryOnce<&AccessibleFor>();
}

}  // namespace kolbenhub
