/*
 * Paints the ground-surface page's explanatory pictures scaled to the widget's current rectangle.
 * paintEvent clears the widget to white, frames it, and passes an inset area to the drawer chosen
 * by the kind. pair_of_sections splits the area into two halves and draws a straight section and
 * an arbitrary section through draw_section. For surcharges it then stands load arrows on each
 * returned ground line with loads_on. angle_signs draws the wall with the positive and negative
 * inclinations behind it and in front of it. Positions inside a box are given as fractions of that
 * box, so every picture follows the widget's size.
 */
#include "kova_win/pages/ground_surface_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kova {
namespace {

const QColor kWater(200, 225, 245);
const QColor kWall(170, 170, 170);
const QColor kGround(150, 110, 60);
const QColor kFill(235, 220, 190);
const QColor kLoad(200, 40, 40);

// One section in the box r: the sea in front of a wall, the seabed and the ground behind it at the
// wall top, or an embankment rising away from the wall. Returns the ground line behind the wall.
QPolygonF draw_section(QPainter& p, const QRectF& r, bool arbitrary) {
    // Maps fractions of the box to points, with fx 0 at the left edge and fy 0 at the top: for a
    // 200×100 box at (10, 20), at(0.5, 0.3) gives (110, 50).
    auto at = [&r](double fx, double fy) {
        return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
    };
    p.fillRect(QRectF(at(0.02, 0.40), at(0.35, 0.80)), kWater);
    p.fillRect(QRectF(at(0.02, 0.80), at(0.98, 0.95)), kFill);
    QPolygonF ground;
    if (arbitrary)
        ground << at(0.50, 0.30) << at(0.62, 0.30) << at(0.80, 0.12) << at(0.98, 0.12);
    else
        ground << at(0.50, 0.30) << at(0.98, 0.30);
    // Closes the ground line down to seabed level 0.80, first at the right edge and then at the
    // wall's back face, so the soil fill follows whichever ground line was chosen.
    QPolygonF backfill = ground;
    backfill << at(0.98, 0.80) << at(0.50, 0.80);
    p.setPen(Qt::NoPen);
    p.setBrush(kFill);
    p.drawPolygon(backfill);
    // The wall is drawn after the backfill and the ground line after the wall, so each layer stays
    // visible over the one beneath it.
    p.setBrush(kWall);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(at(0.35, 0.30), at(0.50, 0.80)));
    p.setPen(QPen(kGround, 2));
    p.drawPolyline(ground);
    p.drawLine(at(0.02, 0.80), at(0.35, 0.80));
    return ground;
}

// A strip one font height tall at the bottom of r; pair_of_sections keeps the section clear of it
// by shrinking the section by that height.
void caption(QPainter& p, const QRectF& r, const QString& text) {
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.bottom() - p.fontMetrics().height(), r.width(), p.fontMetrics().height()),
               Qt::AlignCenter, text);
}

// The arrowhead is two short strokes rising 5 pixels from the tip, 3 pixels to each side.
void arrow_down(QPainter& p, QPointF tip, double length) {
    p.drawLine(tip - QPointF(0, length), tip);
    p.drawLine(tip, tip + QPointF(-3, -5));
    p.drawLine(tip, tip + QPointF(3, -5));
}

// Load arrows standing on the ground line between the fractions a and b of its horizontal extent.
void loads_on(QPainter& p, const QPolygonF& ground, double a, double b, double length) {
    // The extent runs from the first point to the last, so the ground line must run left to right,
    // as draw_section builds it.
    const double x0 = ground.first().x(), x1 = ground.last().x();
    p.setPen(QPen(kLoad, 1));
    const double from = x0 + a * (x1 - x0), to = x0 + b * (x1 - x0);
    QPolygonF tops;
    // Steps of one sixth of the span give seven arrows; the 0.5 tolerance keeps the last one at
    // `to` despite rounding. For a=0.05 and b=0.95 over a 100-pixel extent, arrows stand at 5, 20,
    // … 95.
    for (double x = from; x <= to + 0.5; x += (to - from) / 6) {
        // Starts at the first point's height; each segment whose x-range holds x overwrites it by
        // linear interpolation, and the e.x() > s.x() test skips vertical segments, whose division
        // would be by zero.
        double y = ground.first().y();
        for (int i = 1; i < ground.size(); ++i) {
            const QPointF s = ground[i - 1], e = ground[i];
            if (x >= s.x() && x <= e.x() && e.x() > s.x())
                y = s.y() + (x - s.x()) / (e.x() - s.x()) * (e.y() - s.y());
        }
        // The tip sits 1 pixel above the line; the arrow tops are joined afterwards into the
        // load's upper edge.
        arrow_down(p, QPointF(x, y - 1), length);
        tops << QPointF(x, y - 1 - length);
    }
    p.drawPolyline(tops);
}

void pair_of_sections(QPainter& p, const QRectF& all, bool loads) {
    const double label = p.fontMetrics().height() + 4;
    for (int k = 0; k < 2; ++k) {
        const QRectF half(all.left() + k * all.width() / 2, all.top(), all.width() / 2, all.height());
        // With loads, the top margin is larger to make room for the arrows rising above the ground
        // line.
        const QRectF section = half.adjusted(6, loads ? 22 : 8, -6, -label);
        const QPolygonF ground = draw_section(p, section, k == 1);
        if (loads) {
            if (k == 0) {
                // The straight shape gets one uniform load across nearly its whole extent.
                loads_on(p, ground, 0.05, 0.95, 14);
            } else {
                // The arbitrary shape gets two strips, the second with shorter arrows, leaving 30%
                // to 60% of the extent unloaded.
                loads_on(p, ground, 0.05, 0.30, 14);
                loads_on(p, ground, 0.60, 0.95, 10);
            }
        }
        caption(p, half, QString::fromUtf8(k == 0 ? "直線形状" : "任意形状"));
    }
}

void angle_signs(QPainter& p, const QRectF& all) {
    const double title = p.fontMetrics().height() + 6;
    p.setPen(Qt::black);
    p.drawText(QRectF(all.left(), all.top(), all.width(), title), Qt::AlignCenter,
               QString::fromUtf8("地表面、海底面傾斜角の符号"));
    // The drawing starts below the title.
    const QRectF r = all.adjusted(8, title + 4, -8, -8);
    auto at = [&r](double fx, double fy) {
        return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
    };
    p.fillRect(QRectF(at(0.0, 0.40), at(0.42, 0.62)), kWater);
    p.setBrush(kWall);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(at(0.42, 0.25), at(0.56, 0.62)));

    QPen dotted(Qt::gray, 1, Qt::DotLine);
    QPen plus(kGround, 2);
    QPen minus(kGround, 2, Qt::DashLine);
    auto sign = [&p](QPointF where, const char* text) {
        p.setPen(Qt::black);
        p.drawText(QRectF(where.x() - 10, where.y() - 10, 20, 20), Qt::AlignCenter, QString::fromUtf8(text));
    };
    // Behind the wall: rising away from it is positive.
    p.setPen(dotted);
    // The dotted line is the horizontal reference at the wall top; the solid line shows the
    // positive slope and the dashed line the negative one.
    p.drawLine(at(0.56, 0.25), at(1.0, 0.25));
    p.setPen(plus);
    p.drawLine(at(0.56, 0.25), at(0.98, 0.05));
    p.setPen(minus);
    p.drawLine(at(0.56, 0.25), at(0.98, 0.45));
    sign(at(0.93, 0.0), "＋");
    sign(at(0.93, 0.52), "－");
    // In front of the wall: falling away from it is positive.
    p.setPen(dotted);
    p.drawLine(at(0.42, 0.62), at(0.0, 0.62));
    p.setPen(plus);
    p.drawLine(at(0.42, 0.62), at(0.02, 0.85));
    p.setPen(minus);
    p.drawLine(at(0.42, 0.62), at(0.02, 0.42));
    sign(at(0.07, 0.93), "＋");
    sign(at(0.07, 0.34), "－");
    p.setPen(Qt::black);
    p.drawText(QRectF(at(0.56, 0.62), at(1.0, 0.80)), Qt::AlignCenter, QString::fromUtf8("地表面"));
    p.drawText(QRectF(at(0.14, 0.84), at(0.42, 1.0)), Qt::AlignCenter, QString::fromUtf8("海底面"));
}

}  // namespace

GroundSurfacePicture::GroundSurfacePicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // paintEvent fills every pixel itself, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GroundSurfacePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The 2-pixel inset keeps each drawing inside the 1-pixel frame.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    switch (kind_) {
        case kShapes:
            pair_of_sections(p, area, false);
            break;
        case kSurcharges:
            pair_of_sections(p, area, true);
            break;
        case kAngleSigns:
            angle_signs(p, area);
            break;
    }
}

}  // namespace kova
