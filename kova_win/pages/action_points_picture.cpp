/*
 * Paints the earth-pressure page's explanatory picture into a white pixmap of 260 by 196 pixels.
 * Filled areas show the sea, soil, improved body and wall, with the body outlined on top. Numbered
 * blue passive points and red active points follow, then the side captions and two notes along the
 * bottom. All shapes use fixed pixel coordinates; point draws one dot with its number beside it.
 */
#include "kova_win/pages/action_points_picture.h"

#include <QPainter>
#include <QPolygonF>

namespace kova {
namespace {

const QColor kSea(170, 205, 240);
const QColor kSoil(222, 200, 160);
const QColor kImproved(205, 205, 190);
const QColor kWall(150, 150, 160);
const QColor kPassive(30, 90, 200);
const QColor kActive(200, 40, 40);

// Draws a filled dot of radius 3.2 with its number centred in a 14-pixel box, either 20 pixels to
// the left of the dot or 5 pixels to the right.
void point(QPainter& p, const QPointF& at, int number, const QColor& colour, bool label_left) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, 3.2, 3.2);
    p.setPen(colour);
    const QRectF box =
        label_left ? QRectF(at.x() - 20, at.y() - 7, 14, 14) : QRectF(at.x() + 5, at.y() - 7, 14, 14);
    p.drawText(box, Qt::AlignCenter, QString::number(number));
}

}  // namespace

QPixmap ActionPointsPicture() {
    QPixmap pm(260, 196);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);

    // Sea on the left over the seabed, the backfill on the right, the wall on its improved body.
    const double seabed = 78, ground = 24, base = 150, body_left = 70, body_right = 190;
    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    // The sea runs from y 34 down to the seabed and reaches 40 pixels past the body's left edge,
    // to x 110, under the front of the wall.
    p.drawRect(QRectF(0, 34, body_left + 40, seabed - 34));
    p.setBrush(kSoil);
    p.drawRect(QRectF(0, seabed, 260, base - seabed));
    // The backfill above the seabed, from the wall's back at x 150 to the right edge.
    p.drawRect(QRectF(150, ground, 110, seabed - ground));
    p.setBrush(kImproved);
    p.drawRect(QRectF(body_left, seabed, body_right - body_left, base - seabed));
    p.setBrush(kWall);
    // The wall's back stands at x 150 from the top down to the seabed; its front steps out at y
    // 60, from x 110 to x 96.
    p.drawPolygon(QPolygonF({QPointF(110, 14), QPointF(150, 14), QPointF(150, seabed), QPointF(96, seabed),
                             QPointF(96, 60), QPointF(110, 60)}));
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    // The outline is drawn last, with no brush, so the body's border shows over the wall and soil
    // fills that touch it.
    p.drawRect(QRectF(body_left, seabed, body_right - body_left, base - seabed));

    // Passive points down the front face of the body, active points down the back of wall and body.
    const double passive_y[] = {seabed, seabed + 18, seabed + 36, seabed + 54, base};
    // Five passive points on the body's front edge, 18 pixels apart from the seabed downwards; the
    // last one sits at the base, 150.
    for (int k = 0; k < 5; ++k) point(p, QPointF(body_left, passive_y[k]), k + 1, kPassive, true);
    const double active_y[] = {ground, ground + 27, seabed - 10, seabed, seabed + 24, seabed + 48, base};
    for (int k = 0; k < 7; ++k) {
        // Points above the seabed sit on the wall's back at x 150, the rest on the body's back at
        // 190. For example, active_y[2] = 68 < 78 gives x 150, while the fourth point, exactly at
        // 78, goes to 190.
        const double x = active_y[k] < seabed ? 150 : body_right;
        point(p, QPointF(x, active_y[k]), k + 1, kActive, false);
    }
    p.setPen(kPassive);
    p.drawText(QRectF(0, 34, 70, 14), Qt::AlignLeft, QStringLiteral("受働側"));
    p.setPen(kActive);
    p.drawText(QRectF(200, 6, 60, 14), Qt::AlignRight, QStringLiteral("主働側"));

    p.setPen(Qt::black);
    p.drawText(QRectF(2, 158, 256, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("※作用点は上から順に登録してください。"));
    p.drawText(QRectF(2, 176, 256, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("※主働側と受働側は別々に登録してください。"));
    return pm;
}

}  // namespace kova
