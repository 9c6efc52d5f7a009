#pragma once
// Reading the bearing-capacity factor N from a chart at the working point (|ε|, tanθ): the curves that
// the horizontal working line crosses bracket the point, and N is interpolated (or extrapolated) between
// the two curves of the bracket by the point's least distances to them.

#include "kova_win/eccentric/phi_chart.h"

namespace kova {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// (x2 − x1)(x4 − x3) + (y2 − y1)(y4 − y3).
double DotProduct(const ChartPoint& p1, const ChartPoint& p2, const ChartPoint& p3, const ChartPoint& p4);

// The foot of the perpendicular from X onto the line P R. Result −1 when P and R coincide (foot
// untouched), 1 when the foot lies beyond either end of the segment, 0 when on it.
int ProjectOntoSegment(const ChartPoint& P, const ChartPoint& R, const ChartPoint& X, ChartPoint& foot);

// Whether the point lies outside the chart: above the highest point of its curves or right of the
// farthest. There the chart shows no N. False for a chart of fewer than two curves.
bool LiesOutsideChart(const PhiChart& chart, double eps, double tan);

// N of the chart of φ index `phi` at |ε| and tanθ, rounded to 0.1 (to 0.01 when the second curve of the
// bracket has an N below 1). A point outside the chart reads N 0. Beyond the outermost curve N is at
// most that curve's N and never below 0; a point whose working line crosses no curve is read there.
// Marks in the chart which curves the working line crossed. False, N untouched, when N cannot be read:
// a chart of fewer than two curves (never read, or refused), or a point whose distances to the two
// curves leave the interpolation without a divisor.
bool ReadChartN(PhiChartTable& charts, int phi, double eps, double tan, double& N);

}  // namespace kova
