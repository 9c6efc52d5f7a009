/*
 * Implements ReportCanvas on a QPainter. Construction records the painter's current transform as
 * the sheet mapping, and set_placement multiplies a figure's scale and offset in front of it. The
 * placement scale is kept so that pen widths, divided by it, stay in sheet millimetres. set_ink
 * chooses the colour for the pens, text and fills that follow. Text is shaped in a font of a fixed
 * 100 pixels, and each run is stretched horizontally to its count of character cells.
 */
#include "report_viewer/painter_canvas.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <cmath>

namespace kova::report {
namespace {

// Texts are shaped at this pixel size and scaled to their character cells.
constexpr int kShapingPixels = 100;

QPointF qt(Point p) {
    return {p.x, p.y};
}

}  // namespace

QFont report_font(bool bold) {
    QFont f(QStringLiteral("Noto Sans Mono CJK JP"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(kShapingPixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

PainterCanvas::PainterCanvas(QPainter& painter) : p_(painter), sheet_(painter.transform()) {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
}

void PainterCanvas::set_placement(const Placement& p) {
    // A zero or negative scale is kept as 1 for pen widths, so that pen never divides by zero.
    scale_ = p.scale > 0 ? p.scale : 1;
    p_.setTransform(QTransform(p.scale, 0, 0, p.scale, p.dx, p.dy) * sheet_);
}

void PainterCanvas::set_ink(Ink ink) {
    switch (ink) {
        case Ink::Normal:
            ink_ = Qt::black;
            break;
        case Ink::Faint:
            ink_ = QColor(110, 110, 110);
            break;
        case Ink::Warning:
            ink_ = QColor(190, 0, 0);
            break;
    }
}

QPen PainterCanvas::pen(int type, int weight) const {
    const double width_mm = weight_width(weight);
    // The width in sheet millimetres is divided by the placement scale so that the line keeps its
    // weight once the placement scales it.
    QPen pen(ink_, width_mm / scale_);
    pen.setCapStyle(Qt::FlatCap);
    // Dashes in millimetres of the sheet, whatever the pen width.
    auto dashes = [&](std::initializer_list<double> mm) {
        QList<qreal> pattern;
        // Qt measures dash patterns in pen widths, so each length is divided by the width: 2 mm
        // with a 0.5 mm pen becomes 4.
        for (double d : mm) pattern << d / width_mm;
        pen.setDashPattern(pattern);
    };
    switch (type) {
        case 1:
            dashes({2.0, 1.0});
            break;
        case 2:
            dashes({3.0, 0.8, 0.5, 0.8});
            break;
        case 3:
            dashes({0.5, 0.7});
            break;
        default:
            // Solid lines get square caps so that joined segments close at the corners; dashed
            // ones keep flat caps so that the dashes keep their lengths.
            pen.setCapStyle(Qt::SquareCap);
            break;
    }
    return pen;
}

void PainterCanvas::line(Point a, Point b, int type, int weight) {
    p_.setPen(pen(type, weight));
    p_.drawLine(qt(a), qt(b));
}

void PainterCanvas::rectangle(Point a, Point b, int type, int weight) {
    p_.setPen(pen(type, weight));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(qt(a), qt(b)).normalized());
}

void PainterCanvas::text(Point anchor, double height, double width, int angle, int pen_number,
                         const TextRuns& runs) {
    if (height <= 0 || runs.empty()) return;
    p_.save();
    p_.translate(anchor.x, anchor.y);
    p_.rotate(-angle);
    // One shaping pixel in canvas units: a 4 mm height gives 0.04 mm per pixel, so the 100-pixel
    // font comes out 4 mm tall.
    const double unit = height / kShapingPixels;
    p_.scale(unit, unit);
    p_.setPen(ink_);
    // half_cell is the width of a half-width cell in shaping pixels.
    const double half_cell = width / 2 / unit;
    double x = 0;
    for (const TextRun& run : runs) {
        // A raised or lowered run is drawn at kShiftedSize of the height and takes that share of
        // its cells' width.
        const double size = run.shift == 0 ? 1.0 : kShiftedSize;
        // Pens numbered 3 and above draw bold.
        QFont font = report_font(pen_number >= 3);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(kShapingPixels * size))));
        const QString s = QString::fromStdString(run.text);
        const double target = run.cells * half_cell * size;
        const double measured = QFontMetricsF(font).horizontalAdvance(s);
        // Lowered runs move down the page (positive y), raised ones up, by a share of the shaping
        // size.
        const double rise = run.shift < 0   ? kLoweredBy * kShapingPixels
                            : run.shift > 0 ? -kRaisedBy * kShapingPixels
                                            : 0;
        p_.save();
        p_.setFont(font);
        p_.translate(x, rise);
        // The run is stretched from its measured advance to its target width; the stretch is
        // skipped when either is zero, and the next run starts at the target, whatever the font
        // measured.
        if (measured > 0 && target > 0) p_.scale(target / measured, 1);
        p_.drawText(QPointF(0, 0), s);
        p_.restore();
        x += target;
    }
    p_.restore();
}

void PainterCanvas::arrow(Point from, Point to, double head_length, double head_width, int weight) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    p_.setPen(pen(0, weight));
    // A zero-length arrow sets the pen but draws nothing.
    if (length <= 0) return;
    const double ux = dx / length, uy = dy / length;
    // The head is never longer than the arrow, so its base never passes the start.
    const double head = std::min(head_length, length);
    const QPointF base(to.x - ux * head, to.y - uy * head);
    p_.drawLine(qt(from), base);
    const double half = head_width / 2;
    QPolygonF tip;
    // The two back corners of the head lie half the head width on each side of the base, across
    // the arrow's direction.
    tip << qt(to) << QPointF(base.x() - uy * half, base.y() + ux * half)
        << QPointF(base.x() + uy * half, base.y() - ux * half);
    p_.setBrush(ink_);
    p_.drawPolygon(tip);
    p_.setBrush(Qt::NoBrush);
}

void PainterCanvas::triangle(Point a, Point b, Point c, int weight) {
    p_.setPen(pen(0, weight));
    p_.setBrush(ink_);
    p_.drawPolygon(QPolygonF() << qt(a) << qt(b) << qt(c));
    p_.setBrush(Qt::NoBrush);
}

}  // namespace kova::report
