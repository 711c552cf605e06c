#pragma once

// The window's own frame in place of the system's: the skin tiles along its border, the title,
// the rounded outline, dragging by the border and the title, minimise and close buttons, and the
// two fan-site links. The editor's controls live in its content area.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>

#include "window/form_layout.h"

namespace kolbenhub {

class GlyphButton;
class LinkButton;
class LinkOpener;
class TitleLabel;

class SkinnedFrame : public QWidget {
    Q_OBJECT

public:
    explicit SkinnedFrame(LinkOpener& links);

    // Where the editor's controls go; positions in it are the window's.
    QWidget& Content() const { return *content_; }
    void SetTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateTitleBar();
    void CreateLinks(LinkOpener& opener);
    void LayOut();
    void ScaleTiles();
    bool IsDragHandle(QPoint at) const;

    QWidget* content_ = nullptr;
    GlyphButton* minimise_ = nullptr;
    GlyphButton* close_ = nullptr;
    TitleLabel* title_ = nullptr;
    std::array<QImage, form_layout::kTileCount> tilePictures_;
    std::array<QPixmap, form_layout::kTileCount> tilesShown_;  // scaled to the window's size
    QPoint dragOffset_;      // the last left press on a drag handle, from the window's corner
    bool dragging_ = false;  // the window follows the pointer itself
};

}  // namespace kolbenhub
