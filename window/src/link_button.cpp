/*
 * Draws a clickable address that turns blue and underlined under the pointer. Enter and leave
 * events set lit_ through Light, and the next paint reads it. Assistive technology reaches the
 * same button through AccessibleLink, whose press ends in the ordinary clicked signal.
 */
#include "window/link_button.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "window/accessible_factory.h"

namespace kolbenhub {

namespace {

const QColor kLitColour(0, 0, 255);

// A link to assistive technology, named by the address it shows, with one press action.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkButton& link) : QAccessibleWidget(&link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        // Both come from the button's text, so an accessible name set on the widget is not used
        // here.
        if (kind == QAccessible::Name || kind == QAccessible::Value) {
            return Link().text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The reader's call returns before the browser is asked.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // Goes through click(), so listeners get the same clicked signal as from the mouse,
            // and a disabled button ignores it.
            QMetaObject::invokeMethod(&Link(), &QAbstractButton::click, Qt::QueuedConnection);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    LinkButton& Link() const { return *static_cast<LinkButton*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    auto* link = qobject_cast<LinkButton*>(object);
    // Null for any other object leaves it to Qt's remaining factories.
    return link != nullptr ? new AccessibleLink(*link) : nullptr;
}

}  // namespace

LinkButton::LinkButton(const QString& address, QWidget* parent) : QAbstractButton(parent) {
    InstallAccessibleFactoryOnce<&AccessibleFor>();
    setText(address);
    setFocusPolicy(Qt::NoFocus);  // the keyboard goes through the editor's controls only
}

// As large as a label of the text.
QSize LinkButton::sizeHint() const {
    // Measured with the current font, so a caller that sets a font must do so before it sizes the
    // button by this hint.
    return fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text()).size();
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = this->font();
    // The underline goes on a copy of the font; the widget's own font, and with it the size hint,
    // stays the same.
    font.setUnderline(lit_);
    painter.setFont(font);
    painter.setPen(lit_ ? kLitColour : QApplication::palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void LinkButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    Light(true);
}

void LinkButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    Light(false);
}

void LinkButton::Light(bool lit) {
    lit_ = lit;
    // Only schedules a repaint; paintEvent picks up lit_ when it runs.
    update();
}

}  // namespace kolbenhub
