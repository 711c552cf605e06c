#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <unordered_map>

#include "window/chrome_parts.h"

class QMouseEvent;

namespace kolbenhub {

// The window's own frame: skin layout and rounded outline, dragging, minimise, close, the
// link labels' hover look and their clicks. It watches the pointer events of its controls.
class Chrome : public QObject {
    Q_OBJECT

public:
    Chrome(ChromeParts parts, QObject* parent);

    // Lays out the skin for the window's current size and state.
    void LayOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a watched control is to the pointer.
    enum class Part {
        DragHandle,     // a skin tile or the title: dragging it moves the window
        MinimiseGlyph,  // a click minimises the window
        CloseGlyph,     // a click closes the window
        Link,           // the pointer highlights it, a click opens its address
        LinkResetArea,  // the pointer puts both links back to normal
    };

    void Watch(QWidget& control, Part part);
    void OnActivated(QLabel& label, const std::function<void()>& act);
    void WatchPair(const LabelPair& pair, Part part);

    // Each returns whether it handled the event, which then goes no further.
    bool OnDragHandle(const QMouseEvent& event);
    bool OnMinimiseGlyph(const QWidget& glyph, const QMouseEvent& event);
    bool OnCloseGlyph(const QWidget& glyph, const QMouseEvent& event);
    bool OnLink(QLabel& link, const QMouseEvent& event);
    bool OnLinkResetArea(const QMouseEvent& event);
    bool ClickCompleted(const QWidget& control, const QMouseEvent& event);

    void StartDrag(const QMouseEvent& event);
    void DragWindow(const QMouseEvent& event);
    QPoint Travel(const QMouseEvent& event) const;
    void Minimise();
    void CloseWindow();
    void ResetLinks();
    void HighlightLink(QLabel& link);
    void OpenLink(const QLabel& link);

    ChromeParts parts_;
    std::unordered_map<const QObject*, Part> watched_;
    QPoint dragStart_;                  // where the left button last went down on the chrome
    bool systemMoves_ = false;          // the window system moves the window for that press
    const QObject* pressed_ = nullptr;  // the clickable control the left button is down on
};

}  // namespace kolbenhub
