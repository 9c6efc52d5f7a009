#pragma once
// The canvas on a QPainter: the screen, a printer or a PDF file. The painter's transform when the
// canvas is made maps sheet millimetres to the device; placements of figures are applied on top.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTransform>

#include "report_viewer/report_canvas.h"

namespace kova::report {

class PainterCanvas : public ReportCanvas {
  public:
    explicit PainterCanvas(QPainter& painter);

    void set_placement(const Placement& p) override;
    void set_ink(Ink ink) override;
    void line(Point a, Point b, int type, int weight) override;
    void rectangle(Point a, Point b, int type, int weight) override;
    void text(Point anchor, double height, double width, int angle, int pen, const TextRuns& runs) override;
    void arrow(Point from, Point to, double head_length, double head_width, int weight) override;
    void triangle(Point a, Point b, Point c, int weight) override;

  private:
    QPen pen(int type, int weight) const;

    QPainter& p_;
    QTransform sheet_;
    double scale_ = 1;
    QColor ink_ = Qt::black;
};

// The font of every report text: a Japanese font whose half-width characters are half as wide.
QFont report_font(bool bold);

}  // namespace kova::report
