/*
 * Evaluates the wedge formulas of the earth pressure for the run. The active and passive
 * coefficients stay private and reach callers only as horizontal and vertical components: each is
 * multiplied by the cosine or sine of the wall friction angle and rounded half-even to 4 decimals.
 * A negative term under a square root goes through ask_to_continue_with_zero and is then taken as
 * 0. Every result passes require_finite with the name of its quantity. seismic_failure_angles
 * writes into the run's land work row, taking the sandy or the clay formula from the clay flag of
 * the matching CAL_ANS land layer.
 */
#include "engines/hemiron/failure_angles.h"

#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/coulomb_root.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/calculation_checks.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/seismic_coefficients.h"

namespace kova::engine {

namespace {

// π/2; the second clay formula takes half of its difference from the arctangent.
constexpr double kHalfPi = 1.5707963267948966;

constexpr const char kSandRoot[] =
    "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        主働崩壊角を0.0として計算を続行しますか？";
constexpr const char kActiveRoot[] =
    "主働土圧係数計算式の√内が負の値になりました\n\n    0.0として計算を続行しますか？";
constexpr const char kPassiveRoot[] =
    "受働土圧係数計算式の√内が負の値になりました\n\n    0.0として計算を続行しますか？";

double active_coefficient(double beta, double phi, double delta, double psi, double theta) {
    double x = active_root_term(beta, phi, delta, psi, theta);
    if (x < 0.0) {
        ask_to_continue_with_zero(kActiveRoot);
        x = 0.0;
    }
    // The denominator carries (1 + √x)²; with x forced to 0 that factor becomes 1, so the wedge
    // term drops out and the coefficient is still computed.
    const double root = 1.0 + std::sqrt(x);
    const double k =
        std::pow(std::cos(phi - psi - theta), 2) /
        (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) * root * root);
    return require_finite(k, "主働土圧係数");
}

double passive_coefficient(double beta, double phi, double delta, double psi, double theta) {
    double x = passive_root_term(beta, phi, delta, psi, theta);
    if (x < 0.0) {
        ask_to_continue_with_zero(kPassiveRoot);
        x = 0.0;
    }
    // Passive uses 1 − √x, so x close to 1 drives the denominator toward 0 before the result
    // reaches require_finite.
    const double root = 1.0 - std::sqrt(x);
    const double k =
        std::pow(std::cos(phi + psi - theta), 2) /
        (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi - theta) * root * root);
    return require_finite(k, "受働土圧係数");
}

}  // namespace

double sand_active_failure_angle(double beta, double phi, double delta, double psi, double theta) {
    const double x = std::sin(phi + delta) * std::cos(psi + delta + theta) /
                     (std::sin(phi - beta - theta) * std::cos(psi - beta));
    // Unlike the coefficients, a negative radicand here ends the calculation with an angle of 0
    // instead of going on with x = 0.
    if (x < 0.0) {
        ask_to_continue_with_zero(kSandRoot);
        return 0.0;
    }
    const double a = phi + delta + psi - beta;
    const double zeta = beta + std::atan(1.0 / (std::sqrt(x) / std::cos(a) - std::tan(a)));
    return require_finite(zeta, "砂質土の主働崩壊角");
}

double clay_seismic_failure_angle(double sigma, double q, double c, double theta, std::int32_t kind) {
    // Near-zero cohesion gives −1.0, which combine_clay_angles treats as missing, like any other
    // negative result.
    if (c < 0.0001) return -1.0;
    double zeta;
    if (kind == 0) {
        const double t = 1.0 - std::tan(theta) * (sigma + 2.0 * q) / (2.0 * c);
        // The negative t itself is returned, so a caller can tell failure only by the sign; e.g.
        // tan(theta) 0.2, sigma 40, q 10, c 5 gives t = 1 − 0.2·60/10 = −0.2.
        if (t < 0.0) return t;
        zeta = std::atan(std::sqrt(t));
    } else {
        const double s = std::sin(theta);
        const double u = std::cos(theta) * 2.0 * c / (sigma + q) + s;
        const double t = u * u - s * s;
        if (t < 0.0) return t;
        zeta = (kHalfPi - std::atan(s / std::sqrt(t))) / 2.0;
    }
    return require_finite(zeta, "粘性土の崩壊角");
}

void combine_clay_angles(double a, double b, double& zeta, std::int32_t& kind) {
    // The fallback is the seismic-case clay collapse angle of the design constants, in radians; it
    // stands in for each negative end.
    const double fallback = radians(design.cst_value.ClayCollapseAngle[kSeismicCase]);
    if (a < 0.0 && b < 0.0) {
        zeta = fallback;
        kind = 0;
    } else if (a < 0.0) {
        // E.g. a = −1 and b = 0.6 give the mean of the fallback and 0.6, with kind 1.
        zeta = (fallback + b) / 2.0;
        kind = 1;
    } else if (b < 0.0) {
        zeta = (a + fallback) / 2.0;
        kind = 2;
    } else {
        zeta = (a + b) / 2.0;
        kind = 3;
    }
}

double active_coefficient_horizontal(double beta, double phi, double delta, double psi, double theta) {
    return round_half_even(active_coefficient(beta, phi, delta, psi, theta) * std::cos(delta), 4);
}

double active_coefficient_vertical(double beta, double phi, double delta, double psi, double theta) {
    return round_half_even(active_coefficient(beta, phi, delta, psi, theta) * std::sin(delta), 4);
}

double passive_coefficient_horizontal(double beta, double phi, double delta, double psi, double theta) {
    return round_half_even(passive_coefficient(beta, phi, delta, psi, theta) * std::cos(delta), 4);
}

double passive_coefficient_vertical(double beta, double phi, double delta, double psi, double theta) {
    return round_half_even(passive_coefficient(beta, phi, delta, psi, theta) * std::sin(delta), 4);
}

void seismic_failure_angles(HemironRun& run, std::int32_t i) {
    LandWorkRow& w = run.earth_pressure.land_rows[i];
    // clay == 0 selects the sandy formula; the row's own angle is taken from the bottom angle,
    // theta[1], only.
    if (run.cal_ans.land_layers[i].clay == 0) {
        w.fail_angle[0] =
            round_angle(sand_active_failure_angle(w.beta, w.phi_rad, w.delta_rad, w.psi, w.theta[0]), 1);
        const double bottom = sand_active_failure_angle(w.beta, w.phi_rad, w.delta_rad, w.psi, w.theta[1]);
        w.fail_angle[1] = round_angle(bottom, 1);
        w.fail_angle_row = round_angle(bottom, 0);
    } else {
        // No fallback here: a negative root stays negative and counts as missing in the combination.
        for (int j = 0; j < 2; ++j) {
            w.fail_angle[j] = round_angle(
                clay_seismic_failure_angle(w.overburden[j], w.surcharge[j], w.cohesion[j], w.theta[j], 0), 0);
        }
        // The row angle is the mean of the two ends, a negative end replaced by the fallback;
        // fail_kind records which ends were replaced.
        combine_clay_angles(w.fail_angle[0], w.fail_angle[1], w.fail_angle_row, w.fail_kind);
    }
}

}  // namespace kova::engine
