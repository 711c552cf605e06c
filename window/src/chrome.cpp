#include "window/chrome.h"

#include <QMouseEvent>
#include <utility>

#include "window/link_look.h"
#include "window/skin_layout.h"

namespace kolbenhub {

Chrome::Chrome(ChromeParts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
    for (QLabel* tile : parts_.iSkin) {
        Watch(*tile, {&Chrome::iSkin_MouseDown, &Chrome::iSkin_MouseMove});
    }
    WatchPair(parts_.lbl3D, {&Chrome::lbl3D_MouseDown, &Chrome::lbl3D_MouseMove});
    WatchPair(parts_.lbl3D_, {nullptr, &Chrome::lbl3D__MouseMove, &Chrome::lbl3D__Click});
    WatchPair(parts_.lbl3DX, {nullptr, &Chrome::lbl3DX_MouseMove, &Chrome::lbl3DX_Click});
    WatchPair(parts_.lbl3DSize, {&Chrome::lbl3DSize_MouseDown, &Chrome::lbl3DSize_MouseMove});
    Watch(parts_.window, {nullptr, &Chrome::Form_MouseMove});
    Watch(parts_.Frame1, {nullptr, &Chrome::Frame1_MouseMove});
    Watch(parts_.Frame2, {nullptr, &Chrome::Frame2_MouseMove});
    Watch(parts_.Image1, {nullptr, &Chrome::Image1_MouseMove});
    Watch(parts_.lblInfo, {nullptr, &Chrome::lblInfo_MouseMove});
    Watch(parts_.lblZielflagge,
          {nullptr, &Chrome::lblZielflagge_MouseMove, &Chrome::lblZielflagge_Click});
    Watch(parts_.lblStartampel,
          {nullptr, &Chrome::lblStartampel_MouseMove, &Chrome::lblStartampel_Click});
    ShowLinkNormal(parts_.lblStartampel);
    ShowLinkNormal(parts_.lblZielflagge);
}

void Chrome::Form_Resize() {
    LayOutSkin(parts_);
}

// Qt hands buttonless pointer moves only to controls that track the pointer, so exactly the
// controls with a move handler do.
void Chrome::Watch(QWidget& control, Route route) {
    control.setMouseTracking(route.mouseMove != nullptr);
    control.installEventFilter(this);
    routes_[&control] = route;
}

void Chrome::WatchPair(const LabelPair& pair, Route route) {
    Watch(pair.front(), route);
    Watch(pair.back(), route);
}

bool Chrome::eventFilter(QObject* watched, QEvent* event) {
    const auto route = routes_.find(watched);
    const bool pointer = event->type() == QEvent::MouseButtonPress ||
                         event->type() == QEvent::MouseMove ||
                         event->type() == QEvent::MouseButtonRelease;
    if (route == routes_.end() || !pointer) {
        return false;
    }
    return Dispatch(static_cast<QWidget&>(*watched), route->second,
                    static_cast<const QMouseEvent&>(*event));
}

bool Chrome::Dispatch(QWidget& control, const Route& route, const QMouseEvent& event) {
    // A frame or the window also sees what its children left unhandled; those events belong
    // to the child under the pointer, not to the container's own surface.
    if (control.childAt(event.position().toPoint()) != nullptr) {
        return false;
    }
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            if (route.click != nullptr && event.button() == Qt::LeftButton) {
                pressed_ = &control;
            }
            if (route.mouseDown != nullptr) {
                (this->*route.mouseDown)(event);
            }
            return route.mouseDown != nullptr || route.click != nullptr;
        case QEvent::MouseMove:
            if (route.mouseMove != nullptr) {
                (this->*route.mouseMove)(event);
            }
            return route.mouseMove != nullptr;
        default:
            return Release(control, route, event);
    }
}

// A click is the left button going down and coming up again over the same control.
bool Chrome::Release(QWidget& control, const Route& route, const QMouseEvent& event) {
    if (route.click == nullptr || event.button() != Qt::LeftButton) {
        return route.click != nullptr;
    }
    const bool clicked =
        pressed_ == &control && control.rect().contains(event.position().toPoint());
    pressed_ = nullptr;
    if (clicked) {
        (this->*route.click)();
    }
    return true;
}

void Chrome::iSkin_MouseDown(const QMouseEvent& event) {
    DragStart(event);
}

void Chrome::iSkin_MouseMove(const QMouseEvent& event) {
    SetPointer(Qt::ArrowCursor);
    MoveWindow(event);
}

void Chrome::lbl3D_MouseDown(const QMouseEvent& event) {
    DragStart(event);
}

void Chrome::lbl3D_MouseMove(const QMouseEvent& event) {
    SetPointer(Qt::ArrowCursor);
    MoveWindow(event);
}

// The task bar entry keeps the window's caption and icon, so the player can restore it.
void Chrome::lbl3D__Click() {
    parts_.window.showMinimized();
}

void Chrome::lbl3D__MouseMove(const QMouseEvent&) {
    SetPointer(Qt::ArrowCursor);
}

// The only window: closing it ends the program, unsaved changes are dropped without asking.
void Chrome::lbl3DX_Click() {
    parts_.window.close();
}

void Chrome::lbl3DX_MouseMove(const QMouseEvent&) {
    SetPointer(Qt::ArrowCursor);
}

void Chrome::lbl3DSize_MouseDown(const QMouseEvent& event) {
    DragStart(event);
}

// The grip stays hidden, so in practice the player cannot resize the window.
void Chrome::lbl3DSize_MouseMove(const QMouseEvent& event) {
    SetPointer(Qt::SizeFDiagCursor);
    if (event.buttons() == Qt::LeftButton) {
        const QPoint travel = Travel(event);
        parts_.window.resize(parts_.window.size() + QSize(travel.x(), travel.y()));
    }
}

void Chrome::Form_MouseMove(const QMouseEvent&) {
    HoverReset();
}
void Chrome::Frame1_MouseMove(const QMouseEvent&) {
    HoverReset();
}
void Chrome::Frame2_MouseMove(const QMouseEvent&) {
    HoverReset();
}
void Chrome::Image1_MouseMove(const QMouseEvent&) {
    HoverReset();
}
void Chrome::lblInfo_MouseMove(const QMouseEvent&) {
    HoverReset();
}

void Chrome::lblZielflagge_MouseMove(const QMouseEvent&) {
    Highlight(parts_.lblZielflagge, parts_.lblStartampel);
}

void Chrome::lblStartampel_MouseMove(const QMouseEvent&) {
    Highlight(parts_.lblStartampel, parts_.lblZielflagge);
}

// The address is what the label shows.
void Chrome::lblZielflagge_Click() {
    parts_.links.Open(parts_.lblZielflagge.text());
}
void Chrome::lblStartampel_Click() {
    parts_.links.Open(parts_.lblStartampel.text());
}

void Chrome::DragStart(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        dragStart_ = {RoundToPixel(event.position().x()), RoundToPixel(event.position().y())};
    }
}

// The pressed point of the control stays under the pointer; any other button held, alone or
// with the left one, leaves the window where it is.
void Chrome::MoveWindow(const QMouseEvent& event) {
    if (event.buttons() == Qt::LeftButton) {
        parts_.window.move(parts_.window.pos() + Travel(event));
    }
}

QPoint Chrome::Travel(const QMouseEvent& event) const {
    return {RoundToPixel(event.position().x() - dragStart_.x()),
            RoundToPixel(event.position().y() - dragStart_.y())};
}

void Chrome::SetPointer(Qt::CursorShape shape) {
    if (parts_.window.cursor().shape() != shape) {
        parts_.window.setCursor(shape);
    }
}

void Chrome::HoverReset() {
    SetPointer(Qt::ArrowCursor);
    ShowLinkNormal(parts_.lblZielflagge);
    ShowLinkNormal(parts_.lblStartampel);
}

// The pointer keeps its shape over a link.
void Chrome::Highlight(QLabel& link, QLabel& other) {
    ShowLinkHighlighted(link);
    ShowLinkNormal(other);
}

}  // namespace kolbenhub
