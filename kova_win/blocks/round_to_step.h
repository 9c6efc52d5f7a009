#pragma once
// The windowed program's rounding of a value to a whole multiple of a step, worked on the magnitude of
// value / step with the sign put back.
//   mode 0  nearest; 0.501 is added, so a fraction of 0.499 or more goes up
//   mode 1  toward zero, forgiving 0.001 short of a whole number
//   mode 9  unchanged
//   other   0
// A rule of its own, not the engines' round_to_unit: the two must never stand in for each other.
// The step must not be 0.

namespace kova {

double RoundToStep(double value, double step, int mode);

}  // namespace kova
