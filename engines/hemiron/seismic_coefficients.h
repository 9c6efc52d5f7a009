#pragma once
// Seismic coefficients of the soil rows in the seismic case: the design coefficient of the earth
// pressure above the water level, an apparent coefficient below it (entered, or by one of three
// formulas), the rules of the cohesive zone between the seabed and 10 m below it, and the seismic angle
// theta = atan(k). Angles are radians.

#include <cstdint>

#include "engines/common/coulomb_root.h"  // round_angle

namespace kova::engine {

struct HemironRun;

// digits < 0 leaves k as it is; method 0 rounds to 0.01, any other method to steps of 0.05.
double round_seismic_coefficient(std::int32_t digits, std::int32_t method, double k);
// atan(k), to 0.1 degree unless digits < 0; also stored in theta.
double seismic_angle(double k, double& theta, std::int32_t digits);

// The apparent seismic coefficient by the general formula, the 二建 proposal and the 荒井・横井 proposal.
double apparent_seismic_general(double gamma_sat);
double apparent_seismic_niken(double sigma, double hw, double q, double gamma_sat);
double apparent_seismic_arai_yokoi(double a, double b, double c, double q, double h, double gamma_sat,
                                   double gamma);

// 1 when land row i starts at the R.W.L. and takes the design coefficient at its top.
std::int32_t rwl_row_in_air(HemironRun& run, std::int32_t i);

// Land row i under the surcharge q {top, bottom}: kind, k and theta at its top and bottom; digits 1 for
// the final values, -1 for the unrounded ones of the surcharge iteration. Also writes zone_k and
// zone_theta of the row.
void layer_seismic_coefficients(HemironRun& run, std::int32_t i, std::int32_t digits, const double q[2],
                                std::int32_t kind[2], double k[2], double theta[2]);
// The clay-zone rules of land row i, applied to k in place.
void adjust_clay_zone_coefficients(HemironRun& run, std::int32_t i, double k[2], double q_top,
                                   double q_bottom, std::int32_t digits);

// layer_k and theta of the sea rows from sea_start, under their seismic seabed surcharge.
void sea_seismic_coefficients(HemironRun& run);

}  // namespace kova::engine
