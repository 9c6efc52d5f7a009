/*
 * Friction-angle formulas and the rounding of N for the bearing-layer page; the rounding is handed
 * to nearest_whole_number.
 */
#include "kova_win/pages/bearing_layer_derivation.h"

#include <cmath>

#include "platform/number_items.h"

namespace kova {

double DerivedFrictionAngle(int formula, double n) {
    switch (formula) {
        case 0:
            // For example, N = 12 gives √144 + 15 = 27 degrees.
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
    return nearest_whole_number(typed, stored);
}

}  // namespace kova
