/*
 * Rounds the magnitude of value / step by the mode, then multiplies back by the sign and the step;
 * a NaN quotient takes the negative branch.
 */
#include "kova_win/blocks/round_to_step.h"

#include <cmath>

namespace kova {

double RoundToStep(double value, double step, int mode) {
    if (mode == 9) return value;
    double a = value / step;
    double s = 1.0;
    if (!(a >= 0.0)) {
        a = -a;
        s = -1.0;
    }
    double n;
    switch (mode) {
        case 0:
            // For example, 2.6 gives floor(3.101) = 3 and 2.4 gives floor(2.901) = 2.
            n = std::floor(a + 0.501);
            break;
        case 1:
            // For example, 2.9995 gives 3, because 2.9995 + 0.001 = 3.0005.
            n = std::trunc(a + 0.001);
            break;
        default:
            n = 0.0;
            break;
    }
    return n * s * step;
}

}  // namespace kova
