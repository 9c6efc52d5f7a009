#include "engines/common/plane_geometry.h"

#include <cmath>

namespace kova::engine {

double cross_product(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    return (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
}

// The windowed program's IntersectSegments (kova_win/blocks/plane_lines) weighs both end points
// ((1 - t) * p1 + t * p2) where this steps from p1, which can differ in the last digit, and leaves the
// point alone for parallel lines where this sets it to (0, 0), which QUESTAL's dispersion lines rely
// on. Each side keeps the digits its results have always had, so the two are not merged.
std::int32_t intersect_segments(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                                double p4x, double p4y, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    double denominator = cross_product(p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y);
    if (std::fabs(denominator) < 1e-10) return -1;
    double t = cross_product(p1x, p1y, p3x, p3y, p3x, p3y, p4x, p4y) / denominator;
    double s = cross_product(p3x, p3y, p1x, p1y, p1x, p1y, p2x, p2y) /
               cross_product(p3x, p3y, p4x, p4y, p1x, p1y, p2x, p2y);
    std::int32_t result = 0;
    if (t < 0.0 || t > 1.0) result |= 1;
    if (s < 0.0 || s > 1.0) result |= 2;
    if (std::fabs(s) >= std::fabs(t)) {
        x = p1x + t * (p2x - p1x);
        y = p1y + t * (p2y - p1y);
    } else {
        x = p3x + s * (p4x - p3x);
        y = p3y + s * (p4y - p3y);
    }
    return result;
}

std::int32_t classify_between(double a, double b, double c) {
    if (std::fabs(c - a) < 0.0001) return 1;
    if (std::fabs(c - b) < 0.0001) return 3;
    if (c < a) return 0;
    if (c <= b) return 2;
    return 4;
}

}  // namespace kova::engine
