/*
 * Draws the program's pictures with QPainter into transparent pixmaps instead of loading them. One
 * section picture in a 32-unit box (sea, ground, improved body, wall) is scaled into the program
 * icon, the splash background and two toolbar buttons. The remaining toolbar pictures are drawn
 * directly in 16-pixel units. Each picture sets its own pen and brush, and any transform it adds
 * is saved and restored around the shared section.
 */
#include "kova_win/mainwin/program_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace kova {
namespace {

// These colours are shared by every drawing of the section, so the icon, the splash and the
// toolbar show it alike.
const QColor kSea(40, 110, 190);
const QColor kGround(150, 110, 60);
const QColor kImproved(200, 190, 160);
const QColor kWall(120, 120, 130);

// The section in a box of 32 x 32 units: sea on the left, the wall body on its improved ground,
// the backfill on the right.
void paint_section(QPainter& p) {
    // Fills are drawn without outlines and in order: sea, ground, improved body, wall. Each later
    // shape covers the earlier ones where they overlap.
    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    p.drawRect(QRectF(0, 10, 13, 14));
    p.setBrush(kGround);
    p.drawRect(QRectF(0, 24, 32, 8));
    p.drawPolygon(QPolygonF({QPointF(19, 8), QPointF(32, 8), QPointF(32, 24), QPointF(19, 24)}));
    p.setBrush(kImproved);
    p.drawRect(QRectF(8, 20, 16, 8));
    p.setBrush(kWall);
    p.drawRect(QRectF(12, 6, 8, 14));
    // The outlines come after all fills so that no fill hides them. The 0.8 width is in section
    // units and scales with the painter.
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 6, 8, 14));
    p.drawRect(QRectF(8, 20, 16, 8));
}

// The fill makes every pixel a shape does not cover transparent, so the icon's corners show what
// lies behind it.
QPixmap canvas(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

// The lens and handle fit the 16-pixel button. The horizontal bar is always drawn, and the
// vertical bar only for zooming in.
void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QRectF(2, 2, 9, 9));
    p.setPen(QPen(Qt::black, 2.4));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    if (plus) p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is scaled from the 32-unit box: 16 gives 0.5 and 48 gives 1.5, so the icon holds
    // one drawing per size.
    for (int size : {16, 32, 48}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        paint_section(p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

void PaintSplashBackground(QPainter& p, const QRect& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(10, 40, 90));
    sky.setColorAt(1, QColor(30, 90, 150));
    p.fillRect(area, sky);
    // Save and restore keep the opacity, antialiasing and transform from reaching the caller's
    // later painting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The section small in the lower left, clear of the texts.
    p.setOpacity(0.6);
    // The section takes half the area's height, divided as integers first. For a height of 301:
    // 301 / 2 = 150, and 150 / 32.0 gives s = 4.6875.
    const double s = area.height() / 2 / 32.0;
    // 32 * s is the section's drawn height, so its foot stands 8 pixels above the area's bottom
    // and 12 pixels right of its left edge.
    p.translate(area.left() + 12, area.bottom() - 32 * s - 8);
    p.scale(s, s);
    paint_section(p);
    p.restore();
}

// The indexes match the toolbar's dispatch cases. Any other index, a separator, gets a null icon.
QIcon ToolbarIcon(int index) {
    QPixmap pm = canvas(16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (index) {
        case 1:  // a new sheet
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF(
                {QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13, 4.5), QPointF(13, 14.5), QPointF(3, 14.5)}));
            p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
            p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
            break;
        case 2:  // a folder
            p.setBrush(QColor(240, 200, 80));
            p.drawPolygon(QPolygonF({QPointF(1.5, 4), QPointF(6, 4), QPointF(7.5, 5.5), QPointF(14.5, 5.5),
                                     QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
            break;
        case 3:  // a disk
            p.setBrush(QColor(60, 80, 160));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(4, 9, 8, 5.5));
            break;
        case 5: {  // the section with a check mark: run the calculation
            p.save();
            // Half scale fits the 32-unit section into the 16-pixel canvas. The restore returns to
            // pixel units for the check mark.
            p.scale(0.5, 0.5);
            paint_section(p);
            p.restore();
            p.setPen(QPen(QColor(0, 140, 0), 2));
            p.drawLine(QPointF(8, 11), QPointF(10.5, 14));
            p.drawLine(QPointF(10.5, 14), QPointF(15, 7));
            break;
        }
        case 6:  // a printer
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 10.5, 8, 4));
            break;
        case 8:  // the whole section in a frame
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.save();
            p.translate(3, 3);
            // The section is shrunk to 10 units at offset 3, inside the frame drawn from 1.5 to
            // 14.5.
            p.scale(10 / 32.0, 10 / 32.0);
            paint_section(p);
            p.restore();
            break;
        case 9:
            magnifier(p, true);
            break;
        case 10:
            magnifier(p, false);
            break;
        case 12: {  // a question mark
            p.setBrush(QColor(60, 120, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(12);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        default:
            p.end();
            return QIcon();
    }
    p.end();
    return QIcon(pm);
}

}  // namespace kova
