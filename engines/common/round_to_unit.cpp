/*
 * Rounds value to a multiple of unit by rounding the magnitude of value / unit under the chosen
 * mode and restoring sign and unit; the helpers give the half-to-even and first-decimal rules.
 */
#include "engines/common/round_to_unit.h"

#include <cmath>

namespace kova::engine {

namespace {

// A tolerance about fifteen digits below q; 0 for q = 0 or a q so small that the power overflows.
double fifteen_digit_tolerance(double q) {
    if (q == 0.0) return 0.0;
    double e = std::trunc(std::log10(q));
    return 1.0 / std::pow(10.0, 15.0 - e);
}

bool is_even(double whole) {
    return std::fmod(whole, 2.0) == 0.0;
}

double by_first_decimal(double q) {
    double tenths = 10.0 * q + 0.001;
    double t = std::floor(tenths);
    double w = std::floor(t / 10.0);
    // Only the first decimal decides, with 0.001 forgiven: q 2.5 gives the even 2, q 3.5 gives 4,
    // q 2.6 gives 3, and q 2.59 gives 2.
    double d = t - 10.0 * w;
    if (d == 5.0) return is_even(w) ? w : w + 1.0;
    if (d > 5.0) return w + 1.0;
    return w;
}

double nearest_half_even(double q) {
    double eps = fifteen_digit_tolerance(q);
    double shifted = q + eps;
    double r = std::floor(shifted);
    double f = q - r;
    if (f > 0.4999 && f < 0.5001) return is_even(r) ? r : r + 1.0;
    double half = q + 0.5;
    double half_shifted = half + fifteen_digit_tolerance(q);
    return std::floor(half_shifted);
}

}  // namespace

double round_to_unit(double value, double unit, int mode) {
    if (mode == 9) return value;
    double q = value / unit;
    double s = q < 0.0 ? -1.0 : 1.0;
    q = std::fabs(q);
    if (!std::isfinite(q)) return q * s * unit;

    double n;
    switch (mode) {
        case 0:
            n = nearest_half_even(q);
            break;
        case 1: {
            // Forgives 0.001 below a whole number: q 2.9995 gives 3, q 2.998 gives 2.
            double x = q + 0.001;
            n = std::floor(x);
            break;
        }
        case 2: {
            double x = q - 0.001;
            // Forgives 0.001 above a whole number: q 3.0005 gives 3, q 3.002 gives 4.
            n = std::floor(x) + 1.0;
            break;
        }
        case 3: {
            double x = 10.0 * q + 0.001;
            if (std::fmod(x, 1.0) <= 0.001) {
                n = by_first_decimal(q);
            } else {
                // Half up: q 2.55 gives 3 by way of 3.051.
                double y = q + 0.501;
                n = std::floor(y);
            }
            break;
        }
        default:
            n = by_first_decimal(q);
            break;
    }
    return n * s * unit;
}

}  // namespace kova::engine
