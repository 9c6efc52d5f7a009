#include "kova_win/blocks/plane_lines.h"

#include <cmath>

namespace kova {

namespace {

constexpr double kDegenerate = 1e-10;

}  // namespace

double CrossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

// The engines cross lines with a rule of their own (intersect_segments in engines/common): they step
// from the first point (x1 + t * (x2 - x1)) where this weighs both points, which can differ in the
// last digit, and they set the point to (0, 0) for parallel lines where this leaves it alone. The
// L-block outlines and chart readings here and the engines' results each keep the digits they have
// always had, so the two are not merged.
int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y) {
    double d = CrossProduct(x1, y1, x2, y2, x3, y3, x4, y4);
    double e = CrossProduct(x3, y3, x4, y4, x1, y1, x2, y2);
    if (std::fabs(d) < kDegenerate) return -1;
    double t = CrossProduct(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    double u = CrossProduct(x3, y3, x1, y1, x1, y1, x2, y2) / e;
    // Taken from the parameter of smaller magnitude, the point lies nearer the start of its segment
    // and carries the smaller error.
    if (std::fabs(u) < std::fabs(t)) {
        x = (1.0 - u) * x3 + u * x4;
        y = (1.0 - u) * y3 + u * y4;
    } else {
        x = (1.0 - t) * x1 + t * x2;
        y = (1.0 - t) * y1 + t * y2;
    }
    int result = 0;
    if (t < 0.0 || t > 1.0) result += 1;
    if (u < 0.0 || u > 1.0) result += 2;
    return result;
}

int ExtendSegment(double px, double py, double rx, double ry, double d, double& x, double& y) {
    double len = std::sqrt((px - rx) * (px - rx) + (py - ry) * (py - ry));
    if (std::fabs(len) < kDegenerate) return -1;
    double s = (len + d) / len;
    x = (1.0 - s) * px + s * rx;
    y = (1.0 - s) * py + s * ry;
    return 0;
}

int OffsetPerpendicular(double px, double py, double rx, double ry, double d, double& x, double& y) {
    double len = std::sqrt((px - rx) * (px - rx) + (py - ry) * (py - ry));
    if (std::fabs(len) < kDegenerate) return -1;
    double s = d / len;
    x = (1.0 - s) * rx + s * (rx - ry + py);
    y = (1.0 - s) * ry + s * (ry - px + rx);
    return 0;
}

}  // namespace kova
