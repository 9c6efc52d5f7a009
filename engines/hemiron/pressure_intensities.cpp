/*
 * Computes the earth and water pressure intensities of the current load case at the top and bottom
 * of each soil row. The prepare functions set the surcharges first, and in the seismic case also
 * the seismic coefficients, failure angles and sea-side coefficients. Then
 * compute_active_pressures and compute_passive_pressures fill the result rows. Land rows with
 * phi_rad > 0 take Coulomb coefficients and the others the clay formulas, and in the seismic case
 * clay rows between the land-side seabed and 10 m below it get the zone adjustments. Clay rows
 * also write fail_angle and zone_interp back into their land work rows, and
 * compute_residual_water_pressure fills p_water from the R.W.L. row down.
 */
#include "engines/hemiron/pressure_intensities.h"

#include <algorithm>
#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/coulomb_root.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_lines.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/calculation_checks.h"
#include "engines/hemiron/case_calculations.h"
#include "engines/hemiron/failure_angles.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/seismic_coefficients.h"
#include "engines/hemiron/surcharge_conversion.h"

namespace kova::engine {

namespace {

// Pi over four in radians, the failure angle that negative-root options 1 and 3 fall back to.
constexpr double kQuarterPi = 0.7853981633974483;

// Besides the top guard in clay_active_row, this option lets the coefficient-both method compute
// the zone lower bound; clay_zone_interpolation reads the same option directly.
bool zone_option_on() {
    return design.seismic_opt[kClayTopComparison] == 1;
}

// The active failure angle of a clay row, a negative root replaced by the installation's option, which
// may also drop the seismic angle or the cohesion term (factor).
double clay_active_angle(double sigma, double q, double c, double& theta, double& factor) {
    // The factor starts at 1 so the cohesion term is kept unless option 3 drops it; theta is in
    // and out, and options 1 and 3 zero it.
    factor = 1.0;
    double zeta = clay_seismic_failure_angle(sigma, q, c, theta, 0);
    // A non-negative root is used as it is; only a negative one reaches the option switch.
    if (zeta >= 0.0) return zeta;
    switch (design.cst_value.ClayNegativeRootOption) {
        case 0:
            // Option 0 takes the configured seismic collapse angle, converted to radians, and
            // leaves theta as it was.
            zeta = radians(design.cst_value.ClayCollapseAngle[kSeismicCase]);
            break;
        case 1:
            zeta = kQuarterPi;
            theta = 0.0;
            break;
        case 2:
            // Option 2 repeats the solve with its last argument set to 1 and returns that root
            // whatever its sign.
            zeta = clay_seismic_failure_angle(sigma, q, c, theta, 1);
            break;
        case 3:
            zeta = kQuarterPi;
            theta = 0.0;
            factor = 0.0;
            break;
        // Any other option returns the negative root unchanged.
        default:
            break;
    }
    return zeta;
}

// Runs two passes over both ends (j 0 top, 1 bottom): first the horizontal and vertical
// coefficients from the seismic angle, then the intensities under the surcharge rounded to 0.01.
void sand_active_row(HemironRun& run, std::int32_t i) {
    const LandWorkRow& w = run.earth_pressure.land_rows[i];
    ActiveResultRow& r = run.earth_pressure.active_results[i];
    for (int j = 0; j < 2; ++j) {
        double k, theta;
        // Only theta feeds the coefficients here; k is not used.
        pressure_seismic_coefficient(run, w, j, k, theta);
        r.kh[j] = active_coefficient_horizontal(w.beta, w.phi_rad, w.delta_rad, w.psi, theta);
        r.kv[j] = active_coefficient_vertical(w.beta, w.phi_rad, w.delta_rad, w.psi, theta);
    }
    for (int j = 0; j < 2; ++j) {
        const double q = round_half_even(w.surcharge[j], 2);
        r.p_h[j] = sand_pressure_intensity(r.kh[j], w.overburden[j], q, w.delta_rad, w.psi, w.beta);
        const double p_v = sand_pressure_intensity(r.kv[j], w.overburden[j], q, w.delta_rad, w.psi, w.beta);
        // The vertical intensity is kept only when BackfillVerticalOption is 0 and is otherwise
        // stored as 0.
        r.p_v[j] = design.cst_value.BackfillVerticalOption == 0 ? p_v : 0.0;
        // A sand row carries 0 in the clay formula slots.
        r.clay_p1[j] = r.clay_p2[j] = 0.0;
    }
}

// Each end of the clay row is handled on its own, with z the depth below the active seabed level
// s. In the seismic case an end inside the zone may use the zone overburden and cohesion. Both
// ends store their failure angle, and clay_zone_interpolation then adjusts p_h in place.
void clay_active_row(HemironRun& run, std::int32_t i) {
    LandWorkRow& w = run.earth_pressure.land_rows[i];
    ActiveResultRow& r = run.earth_pressure.active_results[i];
    const double s = run.active_seabed_level;
    const double top = w.top;
    // The bottom elevation is rounded to 3 decimals so the bottom zone test compares the rounded
    // level.
    const double bottom3 = round_half_even(top - w.thickness, 3);
    const bool seismic = run.cur_case == 1;
    // The top counts as in the zone when s - 10 < top <= s. With s = -5, a top at -5 or -8 is in
    // the zone, and a top at -4 or -15 is not.
    const bool top_in_zone = s - 10.0 < top && top <= s;

    // Top.
    {
        const double z = s - top;
        const double q = round_half_even(w.surcharge[0], 2);
        double k, theta, factor;
        pressure_seismic_coefficient(run, w, 0, k, theta);
        const bool zone =
            seismic && design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth && top_in_zone;
        // At the top, the zone values replace the plain ones only under the intensity-both method.
        const double sigma = zone ? w.zone_overburden[0] : w.overburden[0];
        const double c = zone ? w.zone_cohesion[0] : w.cohesion[0];
        const double zeta = clay_active_angle(sigma, q, c, theta, factor);
        // The failure angle is stored rounded, and that rounded value is what the intensity
        // formula uses.
        w.fail_angle[0] = round_angle(zeta, 1);
        r.p_h[0] = clay_active_intensity(run.cur_case, z, sigma, q, c, w.fail_angle[0], theta, 0, factor,
                                         r.clay_p1[0], r.clay_p2[0]);

        // The value at the top with the clay-zone coefficient, the lower bound of the zone rules.
        if (seismic && top_in_zone &&
            (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth ||
             (design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth && zone_option_on()))) {
            // For the lower bound, the seismic angle comes from the row's zone coefficient at the
            // top, rounded, rather than from theta.
            double zone_theta = round_angle(std::atan(w.zone_k[0]), 1);
            double zone_factor;
            const double zs = w.zone_overburden[0], zc = w.zone_cohesion[0];
            const double zone_zeta = clay_active_angle(zs, q, zc, zone_theta, zone_factor);
            // zone_p and its p1 and p2 are written only in this branch.
            r.zone_p = clay_active_intensity(run.cur_case, z, zs, q, zc, round_angle(zone_zeta, 1),
                                             zone_theta, 0, zone_factor, r.zone_p1, r.zone_p2);
        }
    }
    // Bottom.
    {
        // Depth of the row's bottom below the seabed.
        const double z = s - (top - w.thickness);
        const double q = round_half_even(w.surcharge[1], 2);
        double k, theta, factor;
        pressure_seismic_coefficient(run, w, 1, k, theta);
        // At the bottom, the zone counts for the intensity-lower and intensity-both methods when s
        // - 10 <= bottom < s. With s = 0, a bottom at -10 counts and a bottom at 0 does not.
        const bool zone = seismic &&
                          (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
                           design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) &&
                          bottom3 < s && s - 10.0 <= bottom3;
        double sigma = w.overburden[1], c = w.cohesion[1];
        if (zone) {
            sigma = w.zone_overburden[1];
            c = w.zone_cohesion[1];
            // zone_interp records 1 for intensity-lower and 2 for intensity-both;
            // compute_active_pressures resets it to 0 for every row.
            w.zone_interp = design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ? 1 : 2;
        }
        const double zeta = clay_active_angle(sigma, q, c, theta, factor);
        w.fail_angle[1] = round_angle(zeta, 1);
        r.p_h[1] = clay_active_intensity(run.cur_case, z, sigma, q, c, w.fail_angle[1], theta, 1, factor,
                                         r.clay_p1[1], r.clay_p2[1]);
    }
    // Runs after both ends are computed, because the interpolation mixes the top and bottom
    // values.
    clay_zone_interpolation(run, top, w.thickness, r.p_h, r.zone_p);
}

}  // namespace

// The seismic flag passed on is cur_case != 0.
void pressure_seismic_coefficient(HemironRun& run, const LandWorkRow& w, int j, double& k, double& theta) {
    active_pressure_seismic(w, j, run.cur_case != 0, k, theta);
}

void prepare_normal_case(HemironRun& run) {
    // Case 1 is seismic and skips the normal-case surcharges.
    if (run.cur_case == 1) return;
    normal_case_surcharges(run);
}

void prepare_seismic_case(HemironRun& run) {
    // The normal case (0) returns here.
    if (run.cur_case == 0) return;
    // The surcharges are converted first, because the coefficient loop below reads w.surcharge.
    convert_surcharge_loads(run);
    // Starts at land_start and does nothing when that is negative. It stops before the last entry
    // of land_layer_cnt.
    for (std::int32_t i = run.earth_pressure.land_start; i >= 0 && i + 1 < run.cal_ans.land_layer_cnt; ++i) {
        LandWorkRow& w = run.earth_pressure.land_rows[i];
        const double q[2] = {w.surcharge[0], w.surcharge[1]};
        // digits 1 gives the final rounded coefficients and writes k_kind, layer_k and theta of
        // the row.
        layer_seismic_coefficients(run, i, 1, q, w.k_kind, w.layer_k, w.theta);
        // The failure angles are computed after the row's coefficients and angles are set.
        seismic_failure_angles(run, i);
    }
    prepare_seismic_sea_side(run);
}

void prepare_seismic_sea_side(HemironRun& run) {
    for (std::int32_t i = run.earth_pressure.sea_start; i >= 0 && i + 1 < run.cal_ans.sea_layer_cnt; ++i) {
        // Both ends of every sea row from sea_start take the seabed load of the seismic case.
        run.earth_pressure.sea_rows[i].surcharge[0] = run.earth_pressure.sea_rows[i].surcharge[1] =
            design.seabed_load[kSeismicCase];
    }
    // Runs after the surcharges are set, because the apparent methods read w.surcharge.
    sea_seismic_coefficients(run);
}

// delta is ignored. The surcharge is scaled by cos(psi) / cos(psi - beta), so with psi = beta = 0,
// k = 0.3, sigma = 50 and q = 10 the result is 0.3 x 60 = 18.000.
double sand_pressure_intensity(double k, double sigma, double q, double /*delta*/, double psi, double beta) {
    return round_half_even(k * (sigma + q * std::cos(psi) / std::cos(psi - beta)), 3);
}

double clay_active_intensity(std::int32_t load_case, double z, double sigma, double q, double c, double zeta,
                             double theta, std::int32_t pos, double factor, double& p1, double& p2) {
    // The option decides whether the consolidation comparison applies: clay_formula in the normal
    // case, the seismic option otherwise.
    const std::int32_t option = load_case == 0 ? design.clay_formula : design.seismic_opt[kClayFormulaChoice];
    // The normal formula applies in the normal case, at depths of 10 m or more, and at a bottom
    // below the seabed under the intensity-lower or intensity-both methods. A seismic top at z = 3
    // therefore takes the seismic formula, and one at z = 12 the normal one.
    const bool normal_formula = load_case == 0 || z >= 10.0 ||
                                (z > 0.0001 && pos == 1 &&
                                 (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
                                  design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth));
    double v1;
    if (normal_formula) {
        // Example: sigma 40, q 10 and c 15 give 40 + 10 - 30 = 20.
        v1 = sigma + q - 2.0 * c;
    } else {
        if (zeta < 0.0001) {
            // A zero failure angle would make sin(zeta) a zero divisor, so the run stops with a
            // fatal message instead.
            engine_fatal(
                "地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n崩壊角既定値が0."
                "0の可能性があります.",
                kova::MB_OK | kova::MB_ICONERROR);
        }
        // The seismic clay formula. factor 0 drops the cohesion term c / (cos zeta sin zeta).
        v1 = (sigma + q) * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
             c / (std::cos(zeta) * std::sin(zeta)) * factor;
        require_finite(v1, "地震時粘性土の主働土圧");
    }
    double v2, p;
    if (option == 0) {
        // The larger of the formula value and Kc (sigma + q) is kept. Example: v1 20, Kc 0.5 and
        // sigma + q 50 give v2 25, so p = 25.000.
        v2 = (sigma + q) * design.cst_value.ConsolidationCoefficient;
        // A coefficient too large for the formula is named as the damaged line it was read from.
        if (!std::isfinite(v2) && std::fabs(design.cst_value.ConsolidationCoefficient) > std::fabs(sigma + q))
            refuse_input_value(&design.cst_value.ConsolidationCoefficient);
        require_finite(v2, "圧密平衡係数 Kc による土圧強度");
        p = std::max(v1, v2);
    } else {
        // -99999.9 marks that no comparison value exists; it is reported through p2.
        v2 = -99999.9;
        p = v1;
    }
    // Both candidates are reported rounded to 3 decimals alongside the chosen intensity.
    p1 = round_half_even(v1, 3);
    p2 = round_half_even(v2, 3);
    return round_half_even(p, 3);
}

double clay_passive_intensity(double sigma, double q, double c) {
    // Passive cohesive intensity sigma + q + 2c. Example: 40 + 10 + 30 = 80.000.
    return round_half_even(sigma + q + 2.0 * c, 3);
}

// Nothing changes in the normal case or when the bottom is not below the seabed; a bottom within
// 0.0001 of s counts as at the seabed. A row whose bottom is deeper than s - 10 can only have its
// bottom raised to its top value.
void clay_zone_interpolation(HemironRun& run, double top, double thickness, double p[2], double p_zone) {
    const double s = run.active_seabed_level;
    const double deep = s - 10.0;
    const double bottom = top - thickness;
    if (run.cur_case == 0 || !(bottom < s) || std::fabs(bottom - s) < 0.0001) return;
    const bool option7 = design.seismic_opt[kClayTopComparison] == 1;
    if (bottom < deep) {
        if (design.seismic_opt[kClayDeepComparison] == 1 && p[1] < p[0]) p[1] = p[0];
        return;
    }
    switch (design.seismic_opt[kClayZoneMethod]) {
        case kClayZoneIntensityLower:
            // Linear between the two ends over the row's share of the zone. Example: s 0, top -2,
            // thickness 4 (bottom -6, deep -10), p0 20 and p1 30 give p1 = 10 x 4/8 + 20 = 25.000.
            p[1] = round_half_even((p[1] - p[0]) * thickness / (top - deep) + p[0], 3);
            if (option7 && p[1] < p[0]) p[1] = p[0];
            break;
        case kClayZoneApparentBoth:
            // This method only raises the bottom to the top value, and only when the bottom lies
            // at seabed - 10.
            if (std::fabs(bottom - deep) < 0.0001 && option7 && p[1] < p[0]) p[1] = p[0];
            break;
        case kClayZoneIntensityBoth: {
            const double a = p[0], b = p[1];
            // The two computed values are taken as the seabed and seabed - 10 values and read off
            // at each end's depth. Example: s 0, top -2, bottom -6, a 20 and b 30 give p0 = 22.000
            // and p1 = 26.000.
            p[0] = round_half_even((b - a) * (s - top) / 10.0 + a, 3);
            p[1] = round_half_even((b - a) * (s - bottom) / 10.0 + a, 3);
            if (option7) {
                // With the top comparison option, the top-with-zone-coefficient value p_zone
                // bounds both ends from below.
                p[0] = std::max(p[0], p_zone);
                p[1] = std::max(p[1], p_zone);
            }
            break;
        }
        case kClayZoneCoefficientBoth:
            // This method keeps the formula values and applies only the p_zone lower bound.
            if (option7) {
                p[0] = std::max(p[0], p_zone);
                p[1] = std::max(p[1], p_zone);
            }
            break;
        default:
            break;
    }
}

// Each land row from land_start to land_row_cnt - 2 has its zone_interp cleared, then goes to the
// sand path when phi_rad > 0 and to the clay path otherwise.
void compute_active_pressures(HemironRun& run) {
    for (std::int32_t i = run.earth_pressure.land_start; i >= 0 && i + 1 < run.earth_pressure.land_row_cnt;
         ++i) {
        run.earth_pressure.land_rows[i].zone_interp = 0;
        if (run.earth_pressure.land_rows[i].phi_rad > 0.0) {
            sand_active_row(run, i);
        } else {
            clay_active_row(run, i);
        }
    }
}

void compute_passive_pressures(HemironRun& run) {
    // Sea rows use the theta that sea_seismic_coefficients stored; clay rows take the cohesive
    // passive intensity and a vertical value of 0.
    for (std::int32_t i = run.earth_pressure.sea_start; i >= 0 && i + 1 < run.earth_pressure.sea_row_cnt;
         ++i) {
        const SeaWorkRow& w = run.earth_pressure.sea_rows[i];
        PassiveResultRow& r = run.earth_pressure.passive_results[i];
        for (int j = 0; j < 2; ++j) {
            if (w.phi_rad <= 0.0) {
                r.p_h[j] = clay_passive_intensity(w.overburden[j], w.surcharge[j], w.cohesion[j]);
                r.p_v[j] = 0.0;
                continue;
            }
            // The seabed inclination and the wall friction angle act the other way on the passive wedge.
            r.kh[j] = passive_coefficient_horizontal(-w.beta, w.phi_rad, -w.delta_rad, w.psi, w.theta[j]);
            r.kv[j] = passive_coefficient_vertical(-w.beta, w.phi_rad, -w.delta_rad, w.psi, w.theta[j]);
            // Unlike on the land side, the surcharge is passed here unrounded.
            r.p_h[j] =
                sand_pressure_intensity(r.kh[j], w.overburden[j], w.surcharge[j], w.delta_rad, w.psi, w.beta);
            r.p_v[j] =
                sand_pressure_intensity(r.kv[j], w.overburden[j], w.surcharge[j], w.delta_rad, w.psi, w.beta);
        }
    }
}

void compute_residual_water_pressure(HemironRun& run) {
    const double rwl = design.tide_level[kRwl];
    const double lwl = design.tide_level[kLwl];
    // Example: R.W.L. 1.0, L.W.L. 0.0 and water_gamma 10.0 give pw = 10.000.
    const double pw = round_half_even((rwl - lwl) * design.water_gamma, 3);
    // pw is stored even when there is no R.W.L. row.
    run.earth_pressure.pressure_common.pw = pw;
    // With no R.W.L. row, p_water is left as it is.
    if (run.earth_pressure.rwl_row < 0) return;
    // From 0 at the R.W.L. linearly to pw at the L.W.L., pw below it.
    const double t_r = run.earth_pressure.land_rows[run.earth_pressure.rwl_row].top;
    for (std::int32_t i = run.earth_pressure.rwl_row; i + 1 < run.earth_pressure.land_row_cnt; ++i) {
        const double top = run.earth_pressure.land_rows[i].top;
        const double next = run.earth_pressure.land_rows[i + 1].top;
        // A row top at or above the R.W.L. gets 0, and one below it gets pw, scaled while still
        // above the L.W.L. Example: t_r 1, L.W.L. 0 and top 0.5 give pw x 0.5.
        double v = top < rwl ? pw : 0.0;
        if (lwl < top) v = v * (t_r - top) / (t_r - lwl);
        run.earth_pressure.active_results[i].p_water[0] = round_half_even(v, 3);
        v = pw;
        // The bottom is the next row's top: pw below the L.W.L., otherwise scaled the same way
        // from t_r.
        if (lwl < next) v = pw * (t_r - next) / (t_r - lwl);
        run.earth_pressure.active_results[i].p_water[1] = round_half_even(v, 3);
    }
}

}  // namespace kova::engine
