#pragma once
// What the viewer draws with: pages are laid out in millimetres on an upright A4 sheet (x to the
// right, y downwards), and a figure is drawn in its own page units through a placement that scales
// it uniformly onto the sheet. A back end draws with a painter; the recording one keeps the calls.

#include "report_viewer/report_text.h"

namespace kova::report {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Sheet point = offset + scale × figure point.
struct Placement {
    double scale = 1, dx = 0, dy = 0;
    bool operator==(const Placement&) const = default;
};

enum class Ink { Normal, Faint, Warning };

// Line types: 0 solid, 1 dashed, 2 dash-dotted, 3 dotted. Weights: 1 thin, 2 normal, 3 heavy; a
// weight is a width on the sheet, whatever the placement.
class ReportCanvas {
  public:
    virtual ~ReportCanvas() = default;
    virtual void set_placement(const Placement& p) = 0;
    virtual void set_ink(Ink ink) = 0;
    virtual void line(Point a, Point b, int type, int weight) = 0;
    virtual void rectangle(Point a, Point b, int type, int weight) = 0;
    // anchor: left end of the base line; height and width of one full-width character; angle 0 runs
    // to the right, 90 upwards; pen 3 is bold.
    virtual void text(Point anchor, double height, double width, int angle, int pen,
                      const TextRuns& runs) = 0;
    // A line from `from` to `to` with a filled head at `to`.
    virtual void arrow(Point from, Point to, double head_length, double head_width, int weight) = 0;
    virtual void triangle(Point a, Point b, Point c, int weight) = 0;
};

// Sheet size and the width of each line weight, in millimetres.
inline constexpr double kSheetWidth = 210.0;
inline constexpr double kSheetHeight = 297.0;
double weight_width(int weight);

}  // namespace kova::report
