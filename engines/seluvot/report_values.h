#pragma once
// Display values and the shared line forms of the earth-pressure report. The report rounds for display
// only and never changes the state it prints.

#include <cstdio>

namespace kova::engine {

// "NN  " and count box-drawing dashes: a field that does not apply to the row.
void pdt_dashes(std::FILE* file, int field, int count);

// An angle of the state (radians) in degrees, rounded to 1 decimal.
double display_degrees(double radians);

// k' rounded by the custom rounding method: 0 to 0.01, any other to steps of 0.05.
double rounded_seismic_coefficient(double k);

// "常  時" (case 0) or "地震時" (case 1).
const char* case_caption(int load_case);

// Elevations are kept to 0.001; a level formed from a top and a thickness is compared with this margin,
// well below that step, so that the last bit of a subtraction does not move a layer across a level.
inline constexpr double kLevelMargin = 1e-6;
inline bool level_below(double a, double b) {
    return a < b - kLevelMargin;
}
inline bool level_above(double a, double b) {
    return a > b + kLevelMargin;
}

}  // namespace kova::engine
