#include "kova_win/blocks/vertex_angle.h"

#include <cmath>

namespace kova {

double funAtn2(double u, double v, UserPrompt& prompt) {
    // Decimal literals, not π to full precision: stored outlines depend on these exact values.
    constexpr double kHalfPi = 1.570796326794895;
    constexpr double kPi = 3.14159265358979;
    if (std::fabs(u) <= 0.001 && std::fabs(v) <= 0.001) {
        prompt.show("in Function funAtn2 データが不正か座標が近すぎます", kApplicationTitle,
                    MB_OK | MB_ICONEXCLAMATION);
        return -100;
    }
    double r = 0;
    if (std::fabs(v) > std::fabs(u)) {
        r = kHalfPi - std::atan(u / v);
        if (v >= 0) return r;
    } else {
        r = std::atan(v / u);
        if (u >= 0) return r;
    }
    return r > 0 ? r - kPi : r + kPi;
}

}  // namespace kova
