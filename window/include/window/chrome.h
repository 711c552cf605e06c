#pragma once

#include <QObject>
#include <QPoint>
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
    void Form_Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using PointerHandler = void (Chrome::*)(const QMouseEvent&);
    using ClickHandler = void (Chrome::*)();

    // What a control does with the pointer; a missing handler leaves the event alone.
    struct Route {
        PointerHandler mouseDown = nullptr;
        PointerHandler mouseMove = nullptr;
        ClickHandler click = nullptr;
    };

    void Watch(QWidget& control, Route route);
    void WatchPair(const LabelPair& pair, Route route);
    bool Dispatch(QWidget& control, const Route& route, const QMouseEvent& event);
    bool Release(QWidget& control, const Route& route, const QMouseEvent& event);

    void iSkin_MouseDown(const QMouseEvent& event);
    void iSkin_MouseMove(const QMouseEvent& event);
    void lbl3D_MouseDown(const QMouseEvent& event);
    void lbl3D_MouseMove(const QMouseEvent& event);
    void lbl3D__Click();
    void lbl3D__MouseMove(const QMouseEvent& event);
    void lbl3DX_Click();
    void lbl3DX_MouseMove(const QMouseEvent& event);
    void lbl3DSize_MouseDown(const QMouseEvent& event);
    void lbl3DSize_MouseMove(const QMouseEvent& event);
    void Form_MouseMove(const QMouseEvent& event);
    void Frame1_MouseMove(const QMouseEvent& event);
    void Frame2_MouseMove(const QMouseEvent& event);
    void Image1_MouseMove(const QMouseEvent& event);
    void lblInfo_MouseMove(const QMouseEvent& event);
    void lblZielflagge_MouseMove(const QMouseEvent& event);
    void lblStartampel_MouseMove(const QMouseEvent& event);
    void lblZielflagge_Click();
    void lblStartampel_Click();

    void DragStart(const QMouseEvent& event);
    void MoveWindow(const QMouseEvent& event);
    QPoint Travel(const QMouseEvent& event) const;
    void SetPointer(Qt::CursorShape shape);
    void HoverReset();
    void Highlight(QLabel& link, QLabel& other);

    ChromeParts parts_;
    std::unordered_map<const QObject*, Route> routes_;
    QPoint dragStart_;                  // where the left button last went down on the chrome
    const QObject* pressed_ = nullptr;  // the clickable control the left button is down on
};

}  // namespace kolbenhub
