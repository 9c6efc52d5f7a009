#pragma once

namespace kova::engine {

// π and the turn between degrees and radians, as every engine computes them: the product first, then
// the quotient, so that results agree to the last bit wherever an angle is converted.

inline constexpr double kPi = 3.141592653589793;

inline double radians(double degrees) {
    return degrees * kPi / 180.0;
}

inline double degrees(double radians) {
    return radians * 180.0 / kPi;
}

}  // namespace kova::engine
