#include "kova_win/pages/design_conditions_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kova {
namespace {

const QColor kWall(150, 150, 160);
const QColor kSoil(222, 200, 160);
const QColor kWater(90, 150, 220);
const QColor kTaken(200, 40, 40);

QPixmap blank(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::white);
    return pm;
}

void small_font(QPainter& p, int pixels) {
    QFont f = p.font();
    f.setPixelSize(pixels);
    p.setFont(f);
}

// A wall face on the left with two pressure distributions growing to the right of it with depth:
// formula 1 from zero a little below the top (the cohesion term) to the largest value at the bottom,
// formula 2 from zero at the top; the larger of the two, drawn thick in red, is the one taken. The
// names of the formulas stand under the ends of their lines.
void paint_two_distributions(QPainter& p, const QRectF& box) {
    const double x0 = box.left() + 24;
    const double top = box.top() + 4;
    const double bottom = box.bottom() - 18;
    const double width = box.width() - 60;
    p.setPen(Qt::NoPen);
    p.setBrush(kWall);
    p.drawRect(QRectF(box.left() + 8, top, 16, bottom - top));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x0, top), QPointF(x0, bottom));
    p.drawLine(QPointF(x0, bottom), QPointF(x0 + width, bottom));

    // Formula 1: 1.3 t - 0.3 of the width at depth t (0 to 1), zero at t = 0.3 / 1.3; formula 2:
    // 0.55 t. They cross at t = 0.4: above it formula 2 is larger, below it formula 1.
    auto at = [&](double t, double value) { return QPointF(x0 + value * width, top + t * (bottom - top)); };
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(at(0.3 / 1.3, 0), at(1, 1.0));
    p.drawLine(at(0, 0), at(1, 0.55));
    p.setPen(QPen(kTaken, 2.5));
    p.drawLine(at(0, 0), at(0.4, 0.22));
    p.drawLine(at(0.4, 0.22), at(1, 1.0));

    p.setPen(Qt::black);
    const double label_top = bottom + 2;
    p.drawText(QRectF(at(1, 0.55).x() - 30, label_top, 60, 14), Qt::AlignCenter, QStringLiteral("（式－2）"));
    p.drawText(QRectF(at(1, 1.0).x() - 30, label_top, 60, 14), Qt::AlignCenter, QStringLiteral("（式－1）"));
}

}  // namespace

QPixmap ClayFormulaPicture() {
    QPixmap pm = blank(400, 84);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    small_font(p, 11);
    paint_two_distributions(p, QRectF(0, 0, 220, 84));
    p.setPen(kTaken);
    p.drawLine(QPointF(240, 30), QPointF(262, 30));
    p.setPen(Qt::black);
    p.drawText(QRectF(268, 20, 130, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("大きい方を採用"));
    p.drawText(QRectF(240, 44, 160, 36), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("（式－1）のみの場合は\n破線の（式－1）を用いる"));
    return pm;
}

QPixmap SeismicOptionPicture(int picture) {
    QPixmap pm = blank(250, 116);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    small_font(p, 11);
    if (picture == 1) {
        // The wall, the backfill behind it and the residual water level within the backfill.
        p.setPen(Qt::NoPen);
        p.setBrush(kSoil);
        p.drawRect(QRectF(60, 10, 180, 100));
        p.setBrush(kWall);
        p.drawRect(QRectF(36, 6, 24, 104));
        const double rwl = 52;
        p.setBrush(QColor(kWater.red(), kWater.green(), kWater.blue(), 60));
        p.drawRect(QRectF(60, rwl, 180, 110 - rwl));
        p.setPen(QPen(kWater, 1.5, Qt::DashLine));
        p.drawLine(QPointF(60, rwl), QPointF(240, rwl));
        QPolygonF mark({QPointF(222, rwl), QPointF(216, rwl - 8), QPointF(228, rwl - 8)});
        p.setPen(Qt::NoPen);
        p.setBrush(kWater);
        p.drawPolygon(mark);
        p.setPen(Qt::black);
        p.drawText(QRectF(120, rwl - 20, 96, 14), Qt::AlignRight, QStringLiteral("Ｒ．Ｗ．Ｌ．"));
        p.drawText(QRectF(70, 18, 170, 16), Qt::AlignLeft, QStringLiteral("空中震度 k"));
        p.drawText(QRectF(70, 76, 170, 16), Qt::AlignLeft, QStringLiteral("見かけの震度 k'"));
        p.drawText(QRectF(2, 50, 34, 16), Qt::AlignCenter, QStringLiteral("壁体"));
    } else if (picture == 3) {
        paint_two_distributions(p, QRectF(0, 0, 250, 92));
        p.setPen(kTaken);
        p.drawLine(QPointF(30, 104), QPointF(52, 104));
        p.setPen(Qt::black);
        p.drawText(QRectF(58, 96, 190, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("構造物に危険となる土圧分布"));
    }
    return pm;
}

}  // namespace kova
