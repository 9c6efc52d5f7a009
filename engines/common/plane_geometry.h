#pragma once
// Small plane routines on section coordinates (metres, y upwards) shared by the engines.

#include <cstdint>

namespace kova::engine {

// Cross product of the vectors a->b and c->d.
double cross_product(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

// Where the straight lines p1-p2 and p3-p4 cross. -1 when they are parallel (the point is (0, 0));
// otherwise bit 0 is set when the crossing lies outside p1-p2 and bit 1 when it lies outside p3-p4,
// ends counting as inside, so 0 means it lies on both segments. The point is taken along the segment
// whose parameter is smaller in magnitude.
std::int32_t intersect_segments(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y,
                                double p4x, double p4y, double& x, double& y);

// Position of c against the range a..b (a <= b) with a tolerance of 0.0001: 1 at a, 3 at b, else 0 left
// of the range, 2 inside it, 4 right of it.
std::int32_t classify_between(double a, double b, double c);

}  // namespace kova::engine
