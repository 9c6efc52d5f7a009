/*
 * Sums a polygon's area and a weighted centre from per-vertex terms that are rounded before
 * summing; polygon_area_centroid takes polygon_area_term once per vertex.
 */
#include "engines/common/polygon_area.h"

#include <cmath>

#include "engines/common/round_half_even.h"

namespace kova::engine {

double polygon_area_term(const double* x, const double* y, std::int32_t n, std::int32_t i) {
    std::int32_t p = i == 0 ? n - 1 : i - 1;
    std::int32_t q = i == n - 1 ? 0 : i + 1;
    return round_half_even((x[p] - x[q]) * y[i], 8);
}

double polygon_area_centroid(const double* x, const double* y, std::int32_t n, double& cx, double& cy) {
    cx = 0.0;
    cy = 0.0;
    if (n < 3) return 0.0;
    double s = 0.0, sx = 0.0, sy = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t p = i == 0 ? n - 1 : i - 1;
        std::int32_t q = i == n - 1 ? 0 : i + 1;
        double t = polygon_area_term(x, y, n, i);
        s += t;
        sx += (x[p] + x[q]) * 0.5 * t;
        sy += y[i] * 0.5 * t;
    }
    double area = std::fabs(s) * 0.5;
    if (area > 0.0) {
        // Dividing by the signed sum cancels the orientation: for the rectangle (0,0), (2,0),
        // (2,1), (0,1) the sums are s = 4, sx = 4 and sy = 2, giving area 2 and centre (1, 0.5).
        cx = sx / s;
        cy = sy / s;
    }
    return area;
}

}  // namespace kova::engine
