#pragma once
// The earth and water pressure intensities of one load case at the top and the bottom of every row:
// active on the land side, passive on the sea side, the residual water pressure and, in the seismic
// case, the pressure of liquefied layers. Sandy soil by Coulomb / Mononobe-Okabe, cohesive soil by its
// own formulas. Every intensity to 3 decimals (kN/m2).

#include <cstdint>

#include "engines/common/earth_pressure_state.h"

namespace kova::engine {

struct HemironRun;

// The seismic coefficient and seismic angle of land row w at its top (j 0) or bottom (j 1) as the
// pressures use them: rounded once more when apparent, 0 in the normal case.
void pressure_seismic_coefficient(HemironRun& run, const LandWorkRow& w, int j, double& k, double& theta);

// The seabed surcharge of the seismic case and the seismic coefficients of the sea rows.
void prepare_seismic_sea_side(HemironRun& run);

double sand_pressure_intensity(double k, double sigma, double q, double delta, double psi, double beta);
// load_case 0 normal, 1 seismic; z the depth below the land-side seabed; pos 0 top, 1 bottom; factor
// scales the cohesion term of the seismic formula. p1 the formula's value, p2 the comparison value
// Kc (sigma + q) or -99999.9.
double clay_active_intensity(std::int32_t load_case, double z, double sigma, double q, double c, double zeta,
                             double theta, std::int32_t pos, double factor, double& p1, double& p2);
double clay_passive_intensity(double sigma, double q, double c);
// The cohesive zone between the seabed and 10 m below it: p {top, bottom} of a clay row adjusted in place.
void clay_zone_interpolation(HemironRun& run, double top, double thickness, double p[2], double p_zone);

}  // namespace kova::engine
