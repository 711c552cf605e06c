/*
 * Builds the name plate as a stack of layers painted back to front with one QPainter on a
 * transparent image. DrawLogo fixes the order and hands the foreground painters their boxes in
 * logo pixels, while the background painters cover the whole plate. The layers share the painter's
 * state: a clip to the rounded plate holds from the carbon to the tagline, and pens and brushes
 * left by one layer are still set when the next begins. The rim comes last, with the clip off.
 */
#include "logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>

#include "font_check.h"
#include "paint_helpers.h"
#include "program_icon.h"

namespace kolbenhub::art {
namespace {

// Inset by half a pixel, so the outline runs from 0.5 to 306.5 across. The rim's 1.6 px pen
// reaches 0.8 px outwards from it, of which 0.3 px falls off the image.
const QRectF kPlate(0.5, 0.5, kLogoWidth - 1.0, kLogoHeight - 1.0);
constexpr double kPlateRadius = 14.0;
constexpr double kCarbonCell = 5.0;

// Both the clip and the rim take their shape from here, so the rim covers the edge where the
// layers are cut.
QPainterPath PlatePath() {
    QPainterPath path;
    path.addRoundedRect(kPlate, kPlateRadius, kPlateRadius);
    return path;
}

// A 2 x 2 twill: neighbouring cells carry their sheen across or along, which
// is what makes woven carbon shimmer; kept dark and low in contrast so the
// lettering leads.
void PaintCarbon(QPainter& p) {
    // The extra cell covers the remainder of the division: 307 / 5 gives 61, and 62 columns reach
    // 310 px. Likewise 25 rows reach 125 px; the clip trims the excess.
    const int columns = static_cast<int>(kLogoWidth / kCarbonCell) + 1;
    const int rows = static_cast<int>(kLogoHeight / kCarbonCell) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF cell(column * kCarbonCell, row * kCarbonCell, kCarbonCell, kCarbonCell);
            // Pairs of cells alternate, and each row shifts the pattern one cell to the left. In
            // row 0, columns 0 and 1 run across and 2 and 3 along; in row 1, column 0 runs across
            // and 1 and 2 along.
            const bool across = ((column + row) / 2) % 2 == 0;
            QLinearGradient sheen(cell.topLeft(), across ? cell.topRight() : cell.bottomLeft());
            sheen.setColorAt(0.0, QColor(0x1a, 0x1d, 0x21));
            sheen.setColorAt(0.5, QColor(0x27, 0x2b, 0x30));
            sheen.setColorAt(1.0, QColor(0x1a, 0x1d, 0x21));
            p.fillRect(cell, sheen);
        }
    }
}

// Light falling from above: brighter top, darker bottom, plus soft glows
// behind the lettering and the emblem.
void PaintLighting(QPainter& p) {
    QLinearGradient fall(QPointF(0, 0), QPointF(0, kLogoHeight));
    fall.setColorAt(0.0, QColor(255, 255, 255, 30));
    fall.setColorAt(0.45, QColor(255, 255, 255, 0));
    fall.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(kPlate, fall);

    QRadialGradient glow(QPointF(200, 52), 140);
    glow.setColorAt(0.0, QColor(120, 140, 165, 50));
    glow.setColorAt(1.0, QColor(120, 140, 165, 0));
    p.fillRect(kPlate, glow);

    // Centred on the emblem's square from DrawLogo (9 + 46, 15 + 46). Its radius of 52 exceeds the
    // half side of 46, so a little light shows around the emblem; moving the square means moving
    // this too.
    QRadialGradient halo(QPointF(55, 61), 52);
    halo.setColorAt(0.0, QColor(150, 170, 195, 60));
    halo.setColorAt(1.0, QColor(150, 170, 195, 0));
    p.fillRect(kPlate, halo);
}

// Faint motion streaks sweeping across the carbon, thickest on the right
// and dissolving towards the left, as if the plate were rushing past.
void PaintSpeedLines(QPainter& p) {
    struct Streak {
        double y, left, right, thickness;
        int alpha;
    };
    // The alpha applies at the right end. The streak at y = 19 starts at x = 60, under the emblem,
    // which is painted later and covers part of it.
    const Streak streaks[] = {
        {14, 150, 300, 1.0, 60},
        {19, 60, 290, 1.5, 40},
        {108, 120, 300, 2.0, 36},
        {113, 180, 300, 1.0, 50},
    };
    p.setPen(Qt::NoPen);
    for (const Streak& s : streaks) {
        QLinearGradient fade(QPointF(s.left, 0), QPointF(s.right, 0));
        fade.setColorAt(0.0, QColor(210, 222, 235, 0));
        fade.setColorAt(1.0, QColor(210, 222, 235, s.alpha));
        p.setBrush(fade);
        p.drawRect(QRectF(s.left, s.y, s.right - s.left, s.thickness));
    }
}

// The racing stripe under the name: red running into orange, its tail
// tapering away to the left and its head cut at the lettering's slant.
void PaintRacingStripe(QPainter& p, const QRectF& band) {
    // For the 6 px band in DrawLogo this is 2.1 px: the head runs from x = 292 at the top to 289.9
    // at the bottom. The tail is a single point at the lower left, so the stripe thickens towards
    // the right.
    const double slant = band.height() * 0.35;
    QPainterPath stripe;
    stripe.moveTo(band.left(), band.bottom());
    stripe.lineTo(band.right() - slant, band.top());
    stripe.lineTo(band.right(), band.top());
    stripe.lineTo(band.right() - slant, band.bottom());
    stripe.closeSubpath();

    QLinearGradient paint(band.topLeft(), band.topRight());
    paint.setColorAt(0.0, QColor(0xc8, 0x10, 0x18, 0));
    paint.setColorAt(0.35, QColor(0xd8, 0x1c, 0x1c));
    paint.setColorAt(1.0, QColor(0xff, 0x8a, 0x1e));
    p.setPen(Qt::NoPen);
    p.setBrush(paint);
    p.drawPath(stripe);
}

// The pixel size sets proportions rather than the final size, since PaintLettering scales the
// outline to its box; the letter spacing scales along with it.
QFont LetteringFont() {
    QFont font(kLetteringFamily);
    font.setPixelSize(46);
    font.setBold(true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);
    return font;
}

QPainterPath LetteringPath() {
    QPainterPath path;
    path.addText(0, 0, LetteringFont(), QStringLiteral("Kolbenhub"));
    // A little extra lean on top of the italic for a sense of speed.
    return QTransform().shear(-0.12, 0).map(path);
}

// Scales the text evenly by the tighter of the two ratios, so that it keeps its proportions, then
// sets it against the box's left edge, centred in height.
void PaintLettering(QPainter& p, const QRectF& box) {
    QPainterPath text = LetteringPath();
    const QRectF bounds = text.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // The step written last acts on the points first: the text's left middle moves to the origin,
    // is scaled there, and then moves to the box.
    QTransform fit;
    fit.translate(box.left(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.left(), -bounds.center().y());
    text = fit.map(text);
    // Measured again after fitting, so the chrome spans the letters themselves even where they are
    // lower than the box.
    const QRectF placed = text.boundingRect();

    // Chrome: bright sky above a sharp horizon, darker ground below it.
    QLinearGradient chrome(QPointF(0, placed.top()), QPointF(0, placed.bottom()));
    chrome.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    chrome.setColorAt(0.46, Steel(0.80));
    chrome.setColorAt(0.5, Steel(0.42));
    chrome.setColorAt(0.62, Steel(0.58));
    chrome.setColorAt(1.0, Steel(0.92));

    // The last speed streak left its brush set, and it would otherwise fill the shadow and the
    // outline pass.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text.translated(1.5, 2.5));
    p.setPen(QPen(QColor(0x0b, 0x0d, 0x10), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // The fill goes over the inner half of the 2.4 px outline, which leaves 1.2 px of dark edge
    // outside the letters and keeps their shapes full.
    p.setPen(Qt::NoPen);
    p.setBrush(chrome);
    p.drawPath(text);
}

void PaintTagline(QPainter& p, const QRectF& box) {
    QFont font(kLetteringFamily);
    font.setPixelSize(10);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
    p.setFont(font);
    // Text takes its colour from the pen, which the racing stripe before it had switched off.
    p.setPen(QColor(0xa4, 0xae, 0xb8));
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("SAVEGAME TUNING"));
}

void PaintRim(QPainter& p) {
    QLinearGradient rim(QPointF(0, 0), QPointF(0, kLogoHeight));
    rim.setColorAt(0.0, Steel(0.90));
    rim.setColorAt(0.5, Steel(0.55));
    rim.setColorAt(1.0, Steel(0.30));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.6));
    p.drawPath(PlatePath());
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    // Moving in by 2 px while taking 2 off the radius keeps the corners of both lines concentric.
    const QRectF inner = kPlate.adjusted(2, 2, -2, -2);
    p.drawRoundedRect(inner, kPlateRadius - 2, kPlateRadius - 2);
}

}  // namespace

QImage DrawLogo() {
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; clearing them also leaves the corners outside the plate
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setClipPath(PlatePath());
    PaintCarbon(p);
    PaintLighting(p);
    PaintSpeedLines(p);
    PaintEmblem(p, QRectF(9, 15, 92, 92));
    PaintLettering(p, QRectF(106, 24, 186, 50));
    PaintRacingStripe(p, QRectF(104, 79, 188, 6));
    PaintTagline(p, QRectF(112, 89, 178, 16));
    // With the clip still on, the outer half of the rim's stroke would be cut away.
    p.setClipping(false);
    PaintRim(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace kolbenhub::art
