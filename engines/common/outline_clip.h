#pragma once
// The part of a closed block outline on one side of a cut line, walked once along the outline: each
// vertex on the kept side, and after it the crossing of its edge with the cut line when the two meet
// (ends included). A vertex on the cut line is kept and may come again as a crossing.

#include <functional>
#include <vector>

namespace kova::engine {

struct OutlinePart {
    std::vector<double> x, y;
};

struct CutLine {
    double x1, y1, x2, y2;
};

// Builds the part of the n vertices x, y (absolute, metres) for which keep(x, y) holds. on_crossing, when
// given, hears every crossing in the order found. Returns false, with the part holding its first
// `capacity` points, when the part would need more.
bool clip_outline(const double* x, const double* y, int n, const CutLine& cut,
                  const std::function<bool(double, double)>& keep, int capacity, OutlinePart& part,
                  const std::function<void(double, double)>& on_crossing = {});

}  // namespace kova::engine
