#pragma once

namespace kova::engine {

// Decimal rounding of the earth-pressure calculation: x to a whole number of decimal places, a
// fraction within 0.0001 of one half of the last place going to the even neighbour. Forces, moments
// and intensities are kept to 3 decimals, coefficients to 4. It multiplies by 10^decimals where
// round_to_unit divides by the unit, so the two differ in the last bit and are kept apart.

double round_half_even(double x, double decimals);

}  // namespace kova::engine
