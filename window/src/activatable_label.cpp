#include "window/activatable_label.h"

#include <QAccessibleWidget>

#include "window/accessible_factory.h"

namespace kolbenhub {

namespace {

class AccessibleActivatableLabel final : public QAccessibleWidget {
public:
    explicit AccessibleActivatableLabel(ActivatableLabel& label)
        : QAccessibleWidget(&label, label.AccessibleRole()) {}

    // A link is named by its address, which is what it shows; a glyph by its accessible name.
    QString text(QAccessible::Text kind) const override {
        const QString shown = Label().text();
        if (kind == QAccessible::Name && Label().accessibleName().isEmpty()) {
            return shown;
        }
        if (kind == QAccessible::Value && role() == QAccessible::Link) {
            return shown;
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The reader's call returns before anything happens: what the press causes may open a
    // modal box, and the reader would wait for its reply until that box is closed.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QMetaObject::invokeMethod(&Label(), &ActivatableLabel::activated, Qt::QueuedConnection);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ActivatableLabel& Label() const { return *static_cast<ActivatableLabel*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    auto* label = qobject_cast<ActivatableLabel*>(object);
    if (label == nullptr || label->AccessibleRole() == QAccessible::NoRole) {
        return nullptr;
    }
    return new AccessibleActivatableLabel(*label);
}

}  // namespace

ActivatableLabel::ActivatableLabel(QAccessible::Role role, QWidget* parent)
    : QLabel(parent), role_(role) {
    InstallAccessibleFactoryOnce<&AccessibleFor>();
}

}  // namespace kolbenhub
