#pragma once
// Area sums of a plane polygon given by its vertices in order (either orientation), each vertex term
// rounded to 8 decimals before it is summed.

#include <cstdint>

namespace kova::engine {

// Twice the signed area's share of vertex i (0 <= i < n): (x[i-1] - x[i+1]) * y[i], the neighbours
// taken cyclically, rounded to 8 decimals.
double polygon_area_term(const double* x, const double* y, std::int32_t n, std::int32_t i);

// The area, and in cx, cy the mean of the vertex terms weighted as the area sum weights them: the
// centre for a rectangle, not the true centroid once edges are inclined. Fewer than 3 vertices, or
// no area, give 0 with cx = cy = 0.
double polygon_area_centroid(const double* x, const double* y, std::int32_t n, double& cx, double& cy);

}  // namespace kova::engine
