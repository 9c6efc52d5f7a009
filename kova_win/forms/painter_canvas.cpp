#include "kova_win/forms/painter_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <cmath>

namespace kova {

namespace {

// Toward minus infinity, so that content left of or above the picture does not bunch up at its edge.
int px(int twips) {
    return static_cast<int>(std::floor(twips / static_cast<double>(kTwipsPerPixel)));
}

}  // namespace

QFont SectionPictureFont() {
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setStyleHint(QFont::SansSerif);
    // A level label ("下限高 -20.000") fits over the line under it and ends short of the section's
    // edge, where an action point's box may stand; a size larger by one runs into that box.
    font.setPixelSize(11);
    return font;
}

PainterCanvas::PainterCanvas(QPainter& painter, const QRect& area) : p_(painter), area_(area) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setFont(SectionPictureFont());
    p_.setBrush(Qt::NoBrush);
    // The given point is the top of the letters, not of the font's line box: the labels' offsets
    // put the letters just above the lines under them and centre a block letter on its point.
    ascent_ = static_cast<int>(std::ceil(QFontMetricsF(p_.font()).capHeight())) + 1;
    for (int i = 0; i < 16; ++i) {
        const Rgb c = PaletteRgb(i);
        colours_[i] = QColor(c.r, c.g, c.b);
    }
}

const QColor& PainterCanvas::colour_of(int colour) const {
    return colours_[colour >= 0 && colour < 16 ? colour : kBlack];
}

void PainterCanvas::clear(int colour) {
    p_.fillRect(area_, colour_of(colour));
}

void PainterCanvas::line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    QPen pen(colour_of(colour), 1);
    if (style == LineStyle::Dotted) pen.setDashPattern({1, 1});
    p_.setPen(pen);
    p_.drawLine(px(x1), px(y1), px(x2), px(y2));
}

void PainterCanvas::box(int x1, int y1, int x2, int y2, int colour) {
    p_.setPen(QPen(colour_of(colour), 1));
    const int l = px(std::min(x1, x2)), r = px(std::max(x1, x2));
    const int t = px(std::min(y1, y2)), b = px(std::max(y1, y2));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size.
    p_.drawRect(l, t, r - l, b - t);
}

void PainterCanvas::text(int x, int y, const std::string& text, int colour) {
    p_.setPen(colour_of(colour));
    p_.drawText(px(x), px(y) + ascent_, QString::fromStdString(text));
}

}  // namespace kova
