/*
 * Scales x by 10^decimals, rounds the magnitude and divides back with the sign restored.
 */
#include "engines/common/round_half_even.h"

#include <cmath>

namespace kova::engine {

namespace {

// A tolerance fifteen digits below x (x > 0); 0 when the power overflows.
double fifteen_digit_tolerance(double x) {
    double e = std::trunc(std::log10(x));
    return 1.0 / std::pow(10.0, 15.0 - e);
}

}  // namespace

double round_half_even(double x, double decimals) {
    // Zero returns early, so log10 never sees 0.
    if (x == 0.0) return 0.0;
    double sign = x < 0.0 ? -1.0 : 1.0;
    double s = std::pow(10.0, decimals);
    x = std::fabs(x) * s;

    double eps = fifteen_digit_tolerance(x);
    double r = std::floor(x + eps);
    double f = x - r;
    double whole;
    // With decimals 0, x 2.5 gives the even 2 and 3.5 gives 4.
    if (f > 0.4999 && f < 0.5001) {
        whole = std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
    } else {
        // Otherwise half up: 2.6 gives floor(3.1) = 3.
        double half = x + 0.5;
        whole = std::floor(half + eps);
    }
    return whole / s * sign;
}

}  // namespace kova::engine
