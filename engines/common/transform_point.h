#pragma once

namespace kova::engine {

// Places a section point on a drawing page: the offset from (ox, oy) is turned by -theta (c = cos theta,
// s = sin theta), scaled and moved to the page origin (X0, Y0).

void transform_point(double px, double py, double ox, double oy, double c, double s, double k, double X0,
                     double Y0, double& X, double& Y);

// The same with separate scales along the page's X and Y.
void transform_point_xy(double px, double py, double ox, double oy, double c, double s, double kx, double ky,
                        double X0, double Y0, double& X, double& Y);

}  // namespace kova::engine
