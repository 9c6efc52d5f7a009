#pragma once
// The canvas on a QPainter: twips become pixels (kTwipsPerPixel), lines are one pixel wide and
// not smoothed, texts are set in the picture's font.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <array>

#include "kova_win/forms/canvas.h"
#include "kova_win/forms/controls.h"

namespace kova {

// The font of the section picture's texts.
QFont SectionPictureFont();

class PainterCanvas : public Canvas {
  public:
    // `area` (in the painter's pixels) is what clear() fills.
    PainterCanvas(QPainter& painter, const QRect& area);

    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid) override;
    void box(int x1, int y1, int x2, int y2, int colour) override;
    void text(int x, int y, const std::string& text, int colour) override;

  private:
    const QColor& colour_of(int colour) const;

    QPainter& p_;
    QRect area_;
    int ascent_;
    std::array<QColor, 16> colours_;
};

}  // namespace kova
