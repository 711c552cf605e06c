#include "window/chrome.h"

#include <QMouseEvent>
#include <QWindow>
#include <utility>

#include "window/link_look.h"
#include "window/skin_layout.h"

namespace kolbenhub {

namespace {

bool IsPointerEvent(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseMove ||
           event.type() == QEvent::MouseButtonRelease;
}

}  // namespace

Chrome::Chrome(ChromeParts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
    for (QLabel* tile : parts_.skinTiles) {
        Watch(*tile, Part::DragHandle);
    }
    WatchPair(parts_.titleText, Part::DragHandle);
    WatchPair(parts_.minimiseGlyph, Part::MinimiseGlyph);
    WatchPair(parts_.closeGlyph, Part::CloseGlyph);
    Watch(parts_.window, Part::LinkResetArea);
    Watch(parts_.carFrame, Part::LinkResetArea);
    Watch(parts_.tuningFrame, Part::LinkResetArea);
    Watch(parts_.logo, Part::LinkResetArea);
    Watch(parts_.disclaimer, Part::LinkResetArea);
    Watch(parts_.zielflaggeLink, Part::Link);
    Watch(parts_.startampelLink, Part::Link);
    ShowLinkNormal(parts_.startampelLink);
    ShowLinkNormal(parts_.zielflaggeLink);
    OnActivated(parts_.minimiseGlyph.front(), [this] { Minimise(); });
    OnActivated(parts_.closeGlyph.front(), [this] { CloseWindow(); });
    OnActivated(parts_.startampelLink, [this] { OpenLink(parts_.startampelLink); });
    OnActivated(parts_.zielflaggeLink, [this] { OpenLink(parts_.zielflaggeLink); });
}

// A screen reader's press does what a click does.
void Chrome::OnActivated(QLabel& label, const std::function<void()>& act) {
    if (auto* activatable = qobject_cast<ActivatableLabel*>(&label)) {
        connect(activatable, &ActivatableLabel::activated, this, act);
    }
}

void Chrome::LayOut() {
    LayOutSkin(parts_);
}

// Every part answers pointer moves, and Qt hands buttonless moves only to controls that track
// the pointer.
void Chrome::Watch(QWidget& control, Part part) {
    control.setMouseTracking(true);
    control.installEventFilter(this);
    watched_[&control] = part;
}

void Chrome::WatchPair(const LabelPair& pair, Part part) {
    Watch(pair.front(), part);
    Watch(pair.back(), part);
}

bool Chrome::eventFilter(QObject* watched, QEvent* event) {
    const auto part = watched_.find(watched);
    if (part == watched_.end() || !IsPointerEvent(*event)) {
        return false;
    }
    auto& control = static_cast<QWidget&>(*watched);
    const auto& pointer = static_cast<const QMouseEvent&>(*event);
    // A frame or the window also sees what its children left unhandled; those events belong
    // to the child under the pointer, not to the container's own surface.
    if (control.childAt(pointer.position().toPoint()) != nullptr) {
        return false;
    }
    switch (part->second) {
        case Part::DragHandle:
            return OnDragHandle(pointer);
        case Part::MinimiseGlyph:
            return OnMinimiseGlyph(control, pointer);
        case Part::CloseGlyph:
            return OnCloseGlyph(control, pointer);
        case Part::Link:
            return OnLink(static_cast<QLabel&>(control), pointer);
        case Part::LinkResetArea:
            return OnLinkResetArea(pointer);
    }
    return false;
}

bool Chrome::OnDragHandle(const QMouseEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            StartDrag(event);
            return true;
        case QEvent::MouseMove:
            DragWindow(event);
            return true;
        default:
            return false;
    }
}

bool Chrome::OnMinimiseGlyph(const QWidget& glyph, const QMouseEvent& event) {
    if (ClickCompleted(glyph, event)) {
        Minimise();
    }
    return true;
}

bool Chrome::OnCloseGlyph(const QWidget& glyph, const QMouseEvent& event) {
    if (ClickCompleted(glyph, event)) {
        CloseWindow();
    }
    return true;
}

bool Chrome::OnLink(QLabel& link, const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) {
        HighlightLink(link);
    } else if (ClickCompleted(link, event)) {
        OpenLink(link);
    }
    return true;
}

bool Chrome::OnLinkResetArea(const QMouseEvent& event) {
    if (event.type() != QEvent::MouseMove) {
        return false;
    }
    ResetLinks();
    return true;
}

// A click is the left button going down and coming up again over the same control; other
// buttons neither start nor end one.
bool Chrome::ClickCompleted(const QWidget& control, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        pressed_ = &control;
        return false;
    }
    const bool clicked =
        pressed_ == &control && control.rect().contains(event.position().toPoint());
    pressed_ = nullptr;
    return clicked;
}

// The window system moves the window where it can: under Wayland a program may not place its
// own window at all. Without a window manager nobody else moves it, so the window follows
// the pointer itself.
void Chrome::StartDrag(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    QWindow* handle = parts_.window.windowHandle();
    systemMoves_ = handle != nullptr && handle->startSystemMove();
    dragStart_ = {RoundToPixel(event.position().x()), RoundToPixel(event.position().y())};
}

// The pressed point of the control stays under the pointer; any other button held, alone or
// with the left one, leaves the window where it is.
void Chrome::DragWindow(const QMouseEvent& event) {
    if (!systemMoves_ && event.buttons() == Qt::LeftButton) {
        parts_.window.move(parts_.window.pos() + Travel(event));
    }
}

QPoint Chrome::Travel(const QMouseEvent& event) const {
    return {RoundToPixel(event.position().x() - dragStart_.x()),
            RoundToPixel(event.position().y() - dragStart_.y())};
}

// The task bar entry keeps the window's caption and icon, so the player can restore it.
void Chrome::Minimise() {
    parts_.window.showMinimized();
}

// The only window: closing it ends the program, unsaved changes are dropped without asking.
void Chrome::CloseWindow() {
    parts_.window.close();
}

void Chrome::ResetLinks() {
    ShowLinkNormal(parts_.zielflaggeLink);
    ShowLinkNormal(parts_.startampelLink);
}

void Chrome::HighlightLink(QLabel& link) {
    ShowLinkHighlighted(link);
    ShowLinkNormal(&link == &parts_.startampelLink ? parts_.zielflaggeLink : parts_.startampelLink);
}

// The address is what the label shows.
void Chrome::OpenLink(const QLabel& link) {
    parts_.links.Open(link.text());
}

}  // namespace kolbenhub
