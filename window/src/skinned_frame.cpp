#include "window/skinned_frame.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "assets/asset_paths.h"
#include "assets/picture.h"
#include "qt_text/qt_strings.h"
#include "texts/texts.h"
#include "window/glyph_button.h"
#include "window/link_addresses.h"
#include "window/link_button.h"
#include "window/link_opener.h"
#include "window/rounded_outline.h"

namespace kolbenhub {

namespace {

// Half-way positions go to the even neighbour.
int RoundToPixel(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// A tile's place in the frame's arrays of pictures.
std::size_t Slot(assets::SkinTile tile) {
    return static_cast<std::size_t>(tile);
}

// A tile's picture scaled smoothly to its size on the screen. An edge's picture varies only
// across the frame, so it is scaled across its thickness alone and repeated along its length:
// each of its columns (or rows) is what stretching it whole would give, for a fraction of the
// work.
QImage ScaledTile(assets::SkinTile tile, const QImage& picture, QSize shown) {
    QSize across = shown;
    switch (tile) {
        case assets::SkinTile::TopEdge:
        case assets::SkinTile::BottomEdge:
            across.setWidth(picture.width());
            break;
        case assets::SkinTile::RightEdge:
        case assets::SkinTile::LeftEdge:
            across.setHeight(picture.height());
            break;
        default:
            break;
    }
    const QImage scaled = picture.scaled(across, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (across == shown) {
        return scaled;
    }
    QImage lengthened(shown, scaled.format());
    QPainter painter(&lengthened);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(lengthened.rect(), QBrush(scaled));
    return lengthened;
}

// The screen's pixel under the pointer. Qt hands a widget the pointer's place on the screen
// already rounded (half-way up), and its place in the widget as it came; a window stands on
// whole pixels, so the two places share their fractions.
QPoint PixelOnScreen(const QMouseEvent& event) {
    const QPointF onScreen =
        event.globalPosition().toPoint() - event.position().toPoint() + event.position();
    return {RoundToPixel(onScreen.x()), RoundToPixel(onScreen.y())};
}

}  // namespace

// The title: grey lettering over a white copy one pixel to the right and below, which reads as
// grey with a white edge on the frame's tiles. To a screen reader it is the plain text.
class TitleLabel final : public QLabel {
public:
    explicit TitleLabel(QWidget* parent) : QLabel(parent) {
        setFont(form_layout::Arial(form_layout::kTitleFont));
        move(form_layout::kTitle);
    }

    void SetText(const QString& text) {
        setText(text);
        resize(TextSize() + QSize(1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect front(QPoint(0, 0), TextSize());
        painter.setPen(form_layout::kTitleEdgeColour);
        painter.drawText(front.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(form_layout::kTitleColour);
        painter.drawText(front, Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QSize TextSize() const {
        return fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text()).size();
    }
};

SkinnedFrame::SkinnedFrame(LinkOpener& links) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Where the system cannot cut the window to its rounded outline, the window leaves its
    // corners transparent itself.
    setAttribute(Qt::WA_TranslucentBackground, !SystemShapesWindows());
    setMinimumSize(form_layout::kMinimumSide, form_layout::kMinimumSide);
    for (assets::SkinTile tile : assets::kSkinTiles) {
        tilePictures_[Slot(tile)] = assets::LoadPicture(assets::SkinTilePath(tile)).toImage();
    }
    // Made first, so that the title bar's buttons and the links lie in front of it.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    title_ = new TitleLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    CreateTitleBar();
    CreateLinks(links);
}

void SkinnedFrame::CreateTitleBar() {
    minimise_ = new GlyphButton(GlyphButton::Glyph::Minimise, this);
    close_ = new GlyphButton(GlyphButton::Glyph::Close, this);
    minimise_->setObjectName(QStringLiteral("minimiseButton"));
    close_->setObjectName(QStringLiteral("closeButton"));
    minimise_->setToolTip(ToQString(captions::kMinimiseTip));
    close_->setToolTip(ToQString(captions::kCloseTip));
    minimise_->setAccessibleName(ToQString(captions::kMinimiseName));
    close_->setAccessibleName(ToQString(captions::kCloseName));
    for (GlyphButton* button : {minimise_, close_}) {
        button->resize(button->sizeHint());
    }
    // The task bar entry keeps the window's caption and icon, so the player can restore it.
    connect(minimise_, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    // The only window: closing it ends the program, unsaved changes are dropped without asking.
    connect(close_, &QAbstractButton::clicked, this, &QWidget::close);
}

void SkinnedFrame::CreateLinks(LinkOpener& opener) {
    for (std::size_t i = 0; i < form_layout::kFanSiteLinks.size(); ++i) {
        const QString& address = kFanSiteAddresses[i];
        auto* link = new LinkButton(address, this);
        link->setObjectName(QStringLiteral("fanSiteLink%1").arg(i));
        link->setFont(form_layout::Arial(form_layout::kLinkFont));
        link->setGeometry(QRect(form_layout::kFanSiteLinks[i], link->sizeHint()));
        connect(link, &QAbstractButton::clicked, this,
                [&opener, address] { opener.Open(address); });
    }
}

void SkinnedFrame::SetTitle(const QString& title) {
    title_->SetText(title);
}

void SkinnedFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void SkinnedFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        LayOut();
    }
}

// A minimised window keeps its layout until it is restored.
void SkinnedFrame::LayOut() {
    if (isMinimized()) {
        return;
    }
    content_->resize(size());
    ScaleTiles();
    // The close button ends where the top-right corner tile begins, the minimise button half
    // its own width to the left of it.
    const int closeX = width() - form_layout::kTileSize - close_->width();
    close_->move(closeX, form_layout::kGlyphY);
    const double minimiseX = closeX - 1.5 * minimise_->width();
    minimise_->move(RoundToPixel(minimiseX), form_layout::kGlyphY);
    // Each copy is rounded on its own, as the window has always placed them: at some widths the
    // white copy lies straight under the grey one.
    minimise_->SetEdgeOffset({RoundToPixel(minimiseX + 1) - RoundToPixel(minimiseX), 1});
    setMask(RoundRectRegion(size(), form_layout::kCornerSize));
    update();
}

// Each tile fitted to its place, and only when its place changed size: a restored or moved
// window keeps what it had.
void SkinnedFrame::ScaleTiles() {
    for (assets::SkinTile tile : assets::kSkinTiles) {
        const QSize shown = form_layout::TileRect(tile, size()).size() * devicePixelRatio();
        QPixmap& scaled = tilesShown_[Slot(tile)];
        if (scaled.size() == shown) {
            continue;
        }
        scaled = QPixmap::fromImage(ScaledTile(tile, tilePictures_[Slot(tile)], shown));
        scaled.setDevicePixelRatio(devicePixelRatio());
    }
}

void SkinnedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setClipRegion(mask());
        painter.fillRect(rect(), palette().window());
    }
    for (assets::SkinTile tile : assets::kSkinTiles) {
        painter.drawPixmap(form_layout::TileRect(tile, size()).topLeft(), tilesShown_[Slot(tile)]);
    }
}

// The border's tiles. The title lies within the top band of tiles, so it drags the window too.
bool SkinnedFrame::IsDragHandle(QPoint at) const {
    for (assets::SkinTile tile : assets::kSkinTiles) {
        if (form_layout::TileRect(tile, size()).contains(at)) {
            return true;
        }
    }
    return false;
}

// The window system moves the window where it can: under Wayland a program may not place its
// own window at all. Without a window manager nobody else moves it, so the window follows
// the pointer itself. Any other button leaves the window where it is.
void SkinnedFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = false;
    if (!IsDragHandle(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWindow* handle = windowHandle();
    dragging_ = handle == nullptr || !handle->startSystemMove();
    dragOffset_ = PixelOnScreen(*event) - frameGeometry().topLeft();
}

// The pressed point stays under the pointer while the left button alone is held. Measured on
// the screen: on X11 a move takes effect later, so the next event's position in the window may
// still count from the window's old place.
void SkinnedFrame::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || event->buttons() != Qt::LeftButton) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(PixelOnScreen(*event) - dragOffset_);
}

}  // namespace kolbenhub
