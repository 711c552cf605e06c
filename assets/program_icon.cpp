/*
 * Draws one emblem from two sets of measurements, a detailed one and one tuned to 32 px. Render
 * and PaintEmblem map the 256-unit design grid onto their target by scaling the painter, and both
 * pass a layout to PaintLayout, which stacks the parts from back to front. The part painters
 * therefore work purely in grid units, pen widths included, and take what differs between the two
 * versions from the layout. Each sets its own pen and brush.
 */
#include "program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint_helpers.h"

namespace kolbenhub::art {
namespace {

// All geometry is given on a 256 x 256 design grid.
constexpr double kGrid = 256.0;

// Measurements of one version of the emblem in grid units. The outline is a pen width that scales
// with the drawing: 5 units are 5 px at 256 px, but about 1.8 px in the logo's 92 px square.
struct EmblemLayout {
    int teeth;
    double gearTip, gearRoot;
    bool recessedWeb;  // a darker inner disc, for sizes that can show it
    QRectF piston;
    double crownRadius;
    std::vector<double> grooveTops;  // ring grooves across the piston
    double grooveHeight;
    double wristPinRadius;  // 0 leaves the pin out
    double wristPinY;
    double rodHalfWidthTop, rodHalfWidthBottom;
    QPointF crankCentre;
    double bigEndRadius, crankPinRadius;
    double outline;
};

EmblemLayout DetailedLayout() {
    return {.teeth = 12,
            .gearTip = 124,
            .gearRoot = 103,
            .recessedWeb = true,
            .piston = QRectF(70, 18, 116, 134),
            .crownRadius = 18,
            .grooveTops = {42, 59, 76},
            .grooveHeight = 8,
            .wristPinRadius = 13,
            .wristPinY = 107,
            .rodHalfWidthTop = 21,
            .rodHalfWidthBottom = 16,
            .crankCentre = QPointF(128, 198),
            .bigEndRadius = 34,
            .crankPinRadius = 17,
            .outline = 5};
}

// At 32 px one pixel is 8 grid units. Outlined edges lie on pixel centres
// (8k + 4) so the one-pixel outline stays sharp, grooves fill whole pixel
// rows, and fewer, wider teeth keep the gear legible.
EmblemLayout CrispLayout() {
    // The piston's edges at 68, 188, 12 and 148 are all of the form 8k + 4. The grooves at 32, 48
    // and 64 fill pixel rows 4, 6 and 8, with one clear row between neighbours.
    return {.teeth = 10,
            .gearTip = 124,
            .gearRoot = 100,
            .recessedWeb = false,
            .piston = QRectF(68, 12, 120, 136),
            .crownRadius = 20,
            .grooveTops = {32, 48, 64},
            .grooveHeight = 8,
            .wristPinRadius = 0,
            .wristPinY = 0,
            .rodHalfWidthTop = 20,
            .rodHalfWidthBottom = 20,
            .crankCentre = QPointF(128, 204),
            .bigEndRadius = 36,
            .crankPinRadius = 20,
            .outline = 8};
}

// The small icon's 'k' pixels repeat this colour, so the outlines match across sizes.
const QColor kInk(0x1f, 0x24, 0x2a);

// Walks round the gear with four points per tooth: root, tip, tip, root. With 12 teeth the pitch
// is 30 degrees; a tooth is 18 degrees wide at the root and 10.8 at the tip, and a straight edge
// bridges the 12 degrees to the next one.
QPainterPath GearPath(const EmblemLayout& layout) {
    const QPointF centre(kGrid / 2, kGrid / 2);
    const double pitch = 2 * std::numbers::pi / layout.teeth;
    QPolygonF outline;
    for (int i = 0; i < layout.teeth; ++i) {
        // Half a pitch off the vertical: no tooth peeks over the piston crown.
        const double a = (i + 0.5) * pitch - std::numbers::pi / 2;
        // Tooth flanks taper so the gear reads as machined, not as a star.
        const double angles[] = {a - pitch * 0.30, a - pitch * 0.18, a + pitch * 0.18,
                                 a + pitch * 0.30};
        const double radii[] = {layout.gearRoot, layout.gearTip, layout.gearTip, layout.gearRoot};
        for (int k = 0; k < 4; ++k)
            outline << centre + QPointF(std::cos(angles[k]), std::sin(angles[k])) * radii[k];
    }
    QPainterPath path;
    path.addPolygon(outline);
    // Joins the last tooth's root to the first one's; without it the stroked outline would have a
    // gap there.
    path.closeSubpath();
    return path;
}

void PaintGear(QPainter& p, const EmblemLayout& layout) {
    QLinearGradient body(QPointF(30, 10), QPointF(226, 246));
    body.setColorAt(0.0, Steel(0.66));
    body.setColorAt(0.5, Steel(0.42));
    body.setColorAt(1.0, Steel(0.24));
    p.setPen(QPen(kInk, layout.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPath(GearPath(layout));

    // A recessed web inside the teeth gives the gear depth at large sizes.
    if (layout.recessedWeb) {
        const double web = layout.gearRoot - 16;
        // Runs from dark to light, against the gear body's light to dark, which makes the disc
        // look sunken under the same light.
        QLinearGradient recess(QPointF(60, 60), QPointF(196, 196));
        recess.setColorAt(0.0, Steel(0.26));
        recess.setColorAt(1.0, Steel(0.44));
        p.setPen(QPen(Steel(0.18), 3));
        p.setBrush(recess);
        p.drawEllipse(QPointF(kGrid / 2, kGrid / 2), web, web);
    }
}

void PaintRod(QPainter& p, const EmblemLayout& layout) {
    // The rod starts at the piston's middle, y = 85 in the detailed layout. The piston is painted
    // later and hides that end, so the rod seems to come out from under it.
    const double top = layout.piston.center().y();
    const QPointF crank = layout.crankCentre;
    QPainterPath rod;
    rod.moveTo(kGrid / 2 - layout.rodHalfWidthTop, top);
    rod.lineTo(kGrid / 2 + layout.rodHalfWidthTop, top);
    rod.lineTo(crank.x() + layout.rodHalfWidthBottom, crank.y());
    rod.lineTo(crank.x() - layout.rodHalfWidthBottom, crank.y());
    rod.closeSubpath();
    rod.addEllipse(crank, layout.bigEndRadius, layout.bigEndRadius);

    // Spans the big end rather than the shank, so both share one highlight, slightly left of the
    // middle.
    QLinearGradient metal(QPointF(crank.x() - layout.bigEndRadius, 0),
                          QPointF(crank.x() + layout.bigEndRadius, 0));
    metal.setColorAt(0.0, Steel(0.50));
    metal.setColorAt(0.35, Steel(0.86));
    metal.setColorAt(1.0, Steel(0.46));
    p.setPen(QPen(kInk, layout.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(rod.simplified());
}

void PaintCrankPin(QPainter& p, const EmblemLayout& layout) {
    const QPointF c = layout.crankCentre;
    const double r = layout.crankPinRadius;
    // The highlight sits up and to the left of the centre. The farthest edge of the pin is about
    // 1.53 r from it, beyond the gradient's 1.4 r, so the lower right reaches the darkest red.
    QRadialGradient red(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    red.setColorAt(0.0, QColor(0xff, 0x8a, 0x5c));
    red.setColorAt(0.45, QColor(0xe0, 0x25, 0x1b));
    red.setColorAt(1.0, QColor(0x8c, 0x0c, 0x10));
    p.setPen(QPen(kInk, layout.outline * 0.8));
    p.setBrush(red);
    p.drawEllipse(c, r, r);
}

QPainterPath PistonPath(const EmblemLayout& layout) {
    QPainterPath path;
    path.addRoundedRect(layout.piston, layout.crownRadius, layout.crownRadius);
    return path;
}

// Fills the body, lays the grooves over it and strokes the outline last, so that the outline
// covers the grooves' ends.
void PaintPiston(QPainter& p, const EmblemLayout& layout) {
    const QRectF r = layout.piston;
    // Shaded like a cylinder lit from the upper left.
    QLinearGradient cylinder(QPointF(r.left(), 0), QPointF(r.right(), 0));
    cylinder.setColorAt(0.0, Steel(0.58));
    cylinder.setColorAt(0.28, Steel(0.98));
    cylinder.setColorAt(0.55, Steel(0.84));
    cylinder.setColorAt(1.0, Steel(0.52));
    const QPainterPath body = PistonPath(layout);
    p.setPen(Qt::NoPen);
    p.setBrush(cylinder);
    p.drawPath(body);

    // setClipPath replaces the caller's clip, such as the logo's plate, and restore brings it
    // back. It also frees the outline below, whose outer half the piston's clip would cut off.
    p.save();
    p.setClipPath(body);
    QLinearGradient groove(QPointF(r.left(), 0), QPointF(r.right(), 0));
    groove.setColorAt(0.0, Steel(0.16));
    groove.setColorAt(0.3, Steel(0.36));
    groove.setColorAt(1.0, Steel(0.14));
    p.setBrush(groove);
    for (const double top : layout.grooveTops)
        p.drawRect(QRectF(r.left(), top, r.width(), layout.grooveHeight));
    p.restore();

    p.setPen(QPen(kInk, layout.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// A radius of 0 skips the pin, as in the 32 px layout. The pin is centred on the grid, which
// matches the piston's middle at x = 128 in both layouts.
void PaintWristPin(QPainter& p, const EmblemLayout& layout) {
    if (layout.wristPinRadius <= 0)
        return;
    const QPointF c(kGrid / 2, layout.wristPinY);
    const double r = layout.wristPinRadius;
    QRadialGradient pin(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
    pin.setColorAt(0.0, Steel(0.95));
    pin.setColorAt(1.0, Steel(0.40));
    p.setPen(QPen(kInk, layout.outline * 0.8));
    p.setBrush(pin);
    p.drawEllipse(c, r, r);
}

// The order is the depth: the crank pin must follow the rod whose big end it sits in, and the
// piston must follow the rod to hide its upper end.
void PaintLayout(QPainter& p, const EmblemLayout& layout) {
    PaintGear(p, layout);
    PaintRod(p, layout);
    PaintCrankPin(p, layout);
    PaintPiston(p, layout);
    PaintWristPin(p, layout);
}

// The size must be positive, since a QImage of size 0 is null and cannot be painted on. Painting
// uses premultiplied pixels, and the result is converted to plain ARGB32.
QImage Render(int size, const EmblemLayout& layout) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kGrid, size / kGrid);
    PaintLayout(p, layout);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage DrawLargeProgramIcon(int size) {
    return Render(size, DetailedLayout());
}

// The size is fixed because the crisp layout meets the pixel grid only at a scale of 32 / 256 =
// 1/8.
QImage DrawProgramIcon32() {
    return Render(32, CrispLayout());
}

// Leaves the painter's state as it found it. Antialiasing is up to the caller, and an area that is
// not square stretches the emblem.
void PaintEmblem(QPainter& painter, const QRectF& square) {
    painter.save();
    // Moving before scaling keeps the offset in the caller's units; the other way round it would
    // shrink along with the drawing.
    painter.translate(square.topLeft());
    painter.scale(square.width() / kGrid, square.height() / kGrid);
    PaintLayout(painter, DetailedLayout());
    painter.restore();
}

}  // namespace kolbenhub::art
