#pragma once
// The terms under the square root of Coulomb's earth-pressure coefficients (Mononobe-Okabe with a
// seismic angle theta), and the seismic angle the active pressure of a land row takes. The
// earth-pressure engine goes on with 0 in place of a term below 0 when the user says Yes; the report
// engine finds the same terms from the state it reads and notes each coefficient so taken. Angles are
// radians: beta ground inclination, phi friction angle, delta wall friction angle, psi wall inclination.

#include <cstdint>

#include "engines/common/earth_pressure_state.h"

namespace kova::engine {

double active_root_term(double beta, double phi, double delta, double psi, double theta);
double passive_root_term(double beta, double phi, double delta, double psi, double theta);

// An angle rounded to whole seconds of arc (n = 0) or to n decimals of a degree.
double round_angle(double a, std::int32_t n);

// The seismic coefficient k and angle theta with which the active pressure of end j (0 top, 1 bottom)
// of a land row is computed: both 0 in the normal case; an apparent coefficient that was computed is
// rounded by the installation's method first.
void active_pressure_seismic(const LandWorkRow& w, int j, bool seismic, double& k, double& theta);

}  // namespace kova::engine
