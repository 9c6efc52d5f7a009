/*
 * Rotates a point's offset from (ox, oy), scales each axis and adds the page origin (X0, Y0);
 * transform_point uses one scale k for both axes.
 */
#include "engines/common/transform_point.h"

namespace kova::engine {

void transform_point(double px, double py, double ox, double oy, double c, double s, double k, double X0,
                     double Y0, double& X, double& Y) {
    return transform_point_xy(px, py, ox, oy, c, s, k, k, X0, Y0, X, Y);
}

void transform_point_xy(double px, double py, double ox, double oy, double c, double s, double kx, double ky,
                        double X0, double Y0, double& X, double& Y) {
    double dx = px - ox;
    double dy = py - oy;
    // With c = 0, s = 1, an offset (1, 0) gives u = 0, v = -1.
    double u = dx * c + dy * s;
    double v = dy * c - dx * s;
    X = u * kx + X0;
    Y = v * ky + Y0;
}

}  // namespace kova::engine
