#pragma once

namespace kova::engine {

// The engines' rounding of a value to a whole multiple of a unit, worked on the magnitude of
// value / unit with the sign put back.
//   mode 0  nearest; a fraction within 0.0001 of one half goes to the even neighbour
//   mode 1  toward zero, forgiving 0.001
//   mode 2  away from zero, forgiving 0.001
//   mode 3  by the first decimal when 10*q lies at most 0.001 below a whole number, else half up
//   mode 9  unchanged
//   other   by the first decimal
// A value that is not finite, or whose quotient is not (a unit of 0), comes back as the arithmetic
// gives it; NaN stays NaN.

double round_to_unit(double value, double unit, int mode);

// The engines' everyday rounding of forces, moments, lengths and coordinates: to 0.001, to the nearest.
inline double rnd(double value) {
    return round_to_unit(value, 0.001, 0);
}

}  // namespace kova::engine
