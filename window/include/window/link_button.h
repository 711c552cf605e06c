#pragma once

#include <QAbstractButton>

namespace kolbenhub {

// A web address the player opens by a click or, as a link, through a screen reader: drawn as
// plain text in the button-text colour, blue and underlined while the pointer is on it.
class LinkButton : public QAbstractButton {
    Q_OBJECT

public:
    LinkButton(const QString& address, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Light(bool lit);

    bool lit_ = false;
};

}  // namespace kolbenhub
