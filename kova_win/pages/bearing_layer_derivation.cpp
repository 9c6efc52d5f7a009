#include "kova_win/pages/bearing_layer_derivation.h"

#include <cmath>

namespace kova {

double DerivedFrictionAngle(int formula, double n) {
    switch (formula) {
        case 0:
            return std::sqrt(12 * n) + 15;
        case 1:
            return std::sqrt(12 * n) + 20;
        case 2:
            return std::sqrt(12 * n) + 25;
        case 3:
            return std::sqrt(20 * n) + 15;
        case 4:
            return std::sqrt(15 * n) + 15;
        default:
            return 0;
    }
}

bool RoundNValue(double typed, int& stored) {
    if (!std::isfinite(typed)) return false;
    const double r = std::nearbyint(typed);  // the default rounding mode sends halves to the even one
    if (r < -32768 || r > 32767) return false;
    stored = static_cast<int>(r);
    return true;
}

}  // namespace kova
