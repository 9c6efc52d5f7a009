#pragma once
// The soil-mechanics kernels of the earth pressure: the failure angle of the active wedge of sandy and
// of cohesive soil, and the active and passive coefficients of Coulomb (Mononobe-Okabe with a seismic
// angle theta). Angles are radians: beta ground inclination, phi friction angle, delta wall friction
// angle, psi wall inclination. A negative square root asks whether to go on with 0 ("waring").

#include <cstdint>

namespace kova::engine {

struct HemironRun;

double sand_active_failure_angle(double beta, double phi, double delta, double psi, double theta);

// sigma overburden, q surcharge, c cohesion; kind 0 the usual formula, 1 岡部の式. -1.0 when c is
// (nearly) 0; the negative root term itself when the root is negative.
double clay_seismic_failure_angle(double sigma, double q, double c, double theta, std::int32_t kind);

// The angle of a clay row from the angles at its top (a) and bottom (b), a negative one replaced by the
// seismic collapse angle of the installation; kind 0 both replaced, 1 a, 2 b, 3 neither.
void combine_clay_angles(double a, double b, double& zeta, std::int32_t& kind);

// 4 decimals each.
double active_coefficient_horizontal(double beta, double phi, double delta, double psi, double theta);
double active_coefficient_vertical(double beta, double phi, double delta, double psi, double theta);
double passive_coefficient_horizontal(double beta, double phi, double delta, double psi, double theta);
double passive_coefficient_vertical(double beta, double phi, double delta, double psi, double theta);

// Seismic case: the failure angles of land row i from its final seismic angles.
void seismic_failure_angles(HemironRun& run, std::int32_t i);

}  // namespace kova::engine
