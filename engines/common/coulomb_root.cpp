/*
 * Gives the square-root terms of the active and passive Coulomb coefficients, angle rounding, and
 * the seismic coefficient and angle of a land row's active pressure; active_pressure_seismic
 * rounds k before theta is taken from it.
 */
#include "engines/common/coulomb_root.h"

#include <cmath>

#include "design_record/design_items.h"
#include "engines/common/angle_units.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/round_half_even.h"

namespace kova::engine {

double active_root_term(double beta, double phi, double delta, double psi, double theta) {
    return std::sin(phi + delta) * std::sin(phi - beta - theta) /
           (std::cos(delta + psi + theta) * std::cos(psi - beta));
}

double passive_root_term(double beta, double phi, double delta, double psi, double theta) {
    return std::sin(phi - delta) * std::sin(phi + beta - theta) /
           (std::cos(delta + psi - theta) * std::cos(psi - beta));
}

double round_angle(double a, std::int32_t n) {
    // With n = 0 the angle goes to seconds of arc and is rounded to whole seconds; otherwise it is
    // rounded to n decimals of a degree.
    if (n == 0) return radians(round_half_even(degrees(a) * 3600.0, 0) / 3600.0);
    return radians(round_half_even(degrees(a), n));
}

void active_pressure_seismic(const LandWorkRow& w, int j, bool seismic, double& k, double& theta) {
    if (!seismic) {
        k = theta = 0.0;
        return;
    }
    k = w.layer_k[j];
    // Only a computed apparent coefficient is rounded; an entered one, or another kind, is used as
    // it stands.
    if (w.k_kind[j] == kApparentSeismicCoef &&
        design.seismic_opt[kApparentSeismicMethod] != kApparentEntered) {
        // Method 0 rounds to two decimals; any other rounds to steps of 0.05: k = 0.163 gives
        // 0.16, or 0.326 → 0.3 → 0.15.
        k = design.cst_value.SeismicRoundingMethod == 0 ? round_half_even(k, 2)
                                                        : round_half_even(2.0 * k, 1) * 0.5;
    }
    // theta comes from the rounded k, to 0.1 degree: k = 0.15 gives atan 8.53° → 8.5°.
    theta = round_angle(std::atan(k), 1);
}

}  // namespace kova::engine
