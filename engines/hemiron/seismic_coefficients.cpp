/*
 * Computes the seismic coefficients and angles of land and sea rows. Land rows above the R.W.L.
 * row, and sea rows above the L.W.L. row, take the design coefficient. Rows below take an apparent
 * one, entered or from the general, Niken or Arai-Yokoi formula. layer_seismic_coefficients then
 * applies the R.W.L. option and adjust_clay_zone_coefficients, which rewrites k and zone_k for
 * clay rows reaching below the seabed. seismic_angle turns each coefficient into theta = atan(k),
 * rounded to 0.1 degree unless digits < 0.
 */
#include "engines/hemiron/seismic_coefficients.h"

#include <cmath>

#include "design_record/design_items.h"
#include "engines/common/angle_units.h"
#include "engines/common/engine_messages.h"
#include "engines/common/round_half_even.h"
#include "engines/hemiron/calculation_checks.h"
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

namespace {

// Label reported when an apparent coefficient comes out non-finite.
constexpr const char kApparent[] = "見掛けの震度";

// Design coefficient that every formula below scales.
double design_k() {
    return design.seismic_coef.design_ep;
}

// The apparent coefficient of a row by the chosen method; any method but 1 to 3 is the entered value.
double apparent_by_method(double general_gamma_sat, double niken_sigma, double niken_hw, double niken_q,
                          double arai_a, double arai_b, double arai_c, double arai_q, double arai_h,
                          double arai_gamma) {
    // Shared by the clay intensity-both zone and the sea rows, so both follow the same method
    // choice.
    switch (design.seismic_opt[kApparentSeismicMethod]) {
        case kApparentGeneral:
            return apparent_seismic_general(general_gamma_sat);
        case kApparentNiken:
            return apparent_seismic_niken(niken_sigma, niken_hw, niken_q, general_gamma_sat);
        case kApparentAraiYokoi:
            return apparent_seismic_arai_yokoi(arai_a, arai_b, arai_c, arai_q, arai_h, general_gamma_sat,
                                               arai_gamma);
        default:
            return design.seismic_coef.apparent;
    }
}

}  // namespace

// Example for the 0.05 steps: k = 0.173 gives 2k = 0.346, rounded to 0.3, so the result is 0.15.
double round_seismic_coefficient(std::int32_t digits, std::int32_t method, double k) {
    if (digits < 0) return k;
    if (method == 0) return round_half_even(k, 2);
    return round_half_even(2.0 * k, 1) * 0.5;
}

double seismic_angle(double k, double& theta, std::int32_t digits) {
    if (digits < 0) {
        theta = std::atan(k);
    } else {
        // Example: k = 0.15 gives atan 8.53 degrees, rounded to 8.5 degrees and then converted
        // back to radians.
        theta = radians(round_half_even(degrees(std::atan(k)), 1));
    }
    return theta;
}

double apparent_seismic_general(double gamma_sat) {
    // The formula divides by gamma_sat - 10, so 10 or less shows error 3. Example: gamma_sat 20
    // and a design coefficient of 0.15 give 20/10 x 0.15 = 0.30.
    if (gamma_sat <= 10.0) show_error_message(3);
    return gamma_sat / (gamma_sat - 10.0) * design_k();
}

double apparent_seismic_niken(double sigma, double hw, double q, double gamma_sat) {
    // With almost no overburden, the ratio falls back to the general formula.
    if (sigma < 0.00001) return apparent_seismic_general(gamma_sat);
    // Example: sigma 50, water_gamma 10, hw 2, q 10 and k 0.15 give (50 + 20 + 10) / 60 x 0.15 =
    // 0.20.
    return require_finite((sigma + design.water_gamma * hw + q) / (sigma + q) * design_k(), kApparent);
}

double apparent_seismic_arai_yokoi(double a, double b, double c, double q, double h, double gamma_sat,
                                   double gamma) {
    return require_finite((2.0 * (a + b + q) + gamma_sat * h) / (2.0 * (a + c + q) + gamma * h) * design_k(),
                          kApparent);
}

std::int32_t rwl_row_in_air(HemironRun& run, std::int32_t i) {
    // Only the R.W.L. row with the option set takes the design coefficient at its top.
    return i == run.earth_pressure.rwl_row && design.seismic_opt[kRwlCoefficientOption] == 1 ? 1 : 0;
}

void layer_seismic_coefficients(HemironRun& run, std::int32_t i, std::int32_t digits, const double q[2],
                                std::int32_t kind[2], double k[2], double theta[2]) {
    LandWorkRow& w = run.earth_pressure.land_rows[i];
    // Rows above the R.W.L. row use the design coefficient unrounded, and their zone_k is left
    // untouched.
    if (i < run.earth_pressure.rwl_row) {
        kind[0] = kind[1] = kDesignSeismicCoef;
        k[0] = k[1] = design_k();
    } else {
        kind[0] = kind[1] = kApparentSeismicCoef;
        double q0 = q[0], q1 = q[1];
        // The surcharges are rounded to 0.01 only for the final values (digits > 0).
        if (digits > 0) {
            q0 = round_half_even(q0, 2);
            q1 = round_half_even(q1, 2);
        }
        auto rounded = [&](double v) {
            return round_seismic_coefficient(digits, design.cst_value.SeismicRoundingMethod, v);
        };
        switch (design.seismic_opt[kApparentSeismicMethod]) {
            case kApparentGeneral:
                k[0] = k[1] = rounded(apparent_seismic_general(w.gamma_sat));
                break;
            case kApparentNiken:
                k[0] = rounded(apparent_seismic_niken(w.overburden[0], w.water_depth[0], q0, w.gamma_sat));
                k[1] = rounded(apparent_seismic_niken(w.overburden[1], w.water_depth[1], q1, w.gamma_sat));
                break;
            case kApparentAraiYokoi:
                // One value for the whole row, that of its bottom.
                k[1] = rounded(apparent_seismic_arai_yokoi(w.ovb_above_rwl, w.ovb_sat_from_rwl,
                                                           w.ovb_sub_from_rwl, q1, w.thickness, w.gamma_sat,
                                                           w.gamma_used));
                k[0] = k[1];
                break;
            default:
                k[0] = k[1] = design.seismic_coef.apparent;
                break;
        }
        // The R.W.L. override is applied before the zone rules, except under Arai-Yokoi. It is
        // applied again after them because those rules may overwrite k[0].
        if (design.seismic_opt[kApparentSeismicMethod] != kApparentAraiYokoi && rwl_row_in_air(run, i)) {
            k[0] = design_k();
            kind[0] = kDesignSeismicCoef;
        }
        adjust_clay_zone_coefficients(run, i, k, q0, q1, digits);
        if (rwl_row_in_air(run, i)) {
            k[0] = design_k();
            kind[0] = kDesignSeismicCoef;
        }
        // The zone angles follow zone_k, which the zone rules set only for clay rows reaching
        // below the seabed.
        seismic_angle(w.zone_k[0], w.zone_theta[0], digits);
        seismic_angle(w.zone_k[1], w.zone_theta[1], digits);
    }
    // Every row ends with both angles, rounded or not according to digits.
    seismic_angle(k[0], theta[0], digits);
    seismic_angle(k[1], theta[1], digits);
}

void adjust_clay_zone_coefficients(HemironRun& run, std::int32_t i, double k[2], double q_top,
                                   double q_bottom, std::int32_t digits) {
    LandWorkRow& w = run.earth_pressure.land_rows[i];
    const double s = run.active_seabed_level;
    const double deep = s - 10.0;
    const double top = w.top;
    const double bottom = top - w.thickness;
    // Sand rows, and rows whose bottom is at or above the seabed, keep k unchanged.
    if (w.phi_rad > 0.0 || bottom >= s) return;
    if (top <= deep) {
        // No seismic coefficient deeper than 10 m below the seabed.
        k[0] = k[1] = 0.0;
        return;
    }
    // Intensity-lower, or apparent-both when the bottom lies at seabed - 10 (within 0.001): the
    // top value is kept and the bottom gets 0.
    if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
        (design.seismic_opt[kClayZoneMethod] == kClayZoneApparentBoth && std::fabs(bottom - deep) < 0.001)) {
        w.zone_k[0] = k[0];
        w.zone_k[1] = 0.0;
        k[1] = 0.0;
    } else if (design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth) {
        // Falls linearly from the seabed value to 0 at seabed - 10 m, always to 0.01.
        w.zone_k[0] = k[0];
        w.zone_k[1] = 0.0;
        // Example: s 0, top -4, bottom -7 and a top value of 0.2 give k0 = 6 x 0.2/10 = 0.12 and
        // k1 = 3 x 0.2/10 = 0.06.
        if (top < s) k[0] = (top - deep) * w.zone_k[0] / 10.0;
        k[1] = bottom <= deep ? 0.0 : (bottom - deep) * w.zone_k[0] / 10.0;
        k[0] = round_seismic_coefficient(digits, 0, k[0]);
        k[1] = round_seismic_coefficient(digits, 0, k[1]);
    } else if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) {
        // The water height runs from the R.W.L. to the seabed, or from the first land row's top
        // when the R.W.L. row is at or above land_start and the option is 1.
        double hw = design.tide_level[kRwl] - s;
        if (run.earth_pressure.rwl_row <= run.earth_pressure.land_start &&
            design.cst_value.NikenResidualWaterOption == 1)
            hw = run.earth_pressure.land_rows[run.earth_pressure.land_start].top - s;
        // The apparent coefficient over a 10 m zone height replaces both ends: the zone value at
        // the top, 0 at the bottom.
        w.zone_k[0] =
            apparent_by_method(w.gamma_sat, w.zone_overburden[0], hw, q_top, w.ovb_above_rwl,
                               w.ovb_sat_to_seabed, w.ovb_sub_to_seabed, q_bottom, 10.0, w.gamma_used);
        w.zone_k[1] = 0.0;
        w.zone_k[0] = round_seismic_coefficient(digits, design.cst_value.SeismicRoundingMethod, w.zone_k[0]);
        w.zone_k[1] = round_seismic_coefficient(digits, design.cst_value.SeismicRoundingMethod, w.zone_k[1]);
        k[0] = w.zone_k[0];
        k[1] = w.zone_k[1];
    }
}

void sea_seismic_coefficients(HemironRun& run) {
    for (std::int32_t i = run.earth_pressure.sea_start; i >= 0 && i + 1 < run.earth_pressure.sea_row_cnt;
         ++i) {
        SeaWorkRow& w = run.earth_pressure.sea_rows[i];
        double k[2];
        // Sea rows above sea_lwl_row take the design coefficient. Below it, only formula values
        // are rounded, and an entered apparent value is kept as entered.
        if (i < run.sea_lwl_row) {
            k[0] = k[1] = design_k();
        } else {
            for (int j = 0; j < 2; ++j) {
                k[j] = apparent_by_method(w.gamma_sat, w.overburden[j], w.water_depth[j], w.surcharge[j],
                                          w.ovb_above_lwl, w.ovb_sat_from_lwl, w.ovb_sub_from_lwl,
                                          w.surcharge[j], w.thickness, w.gamma_used);
                if (design.seismic_opt[kApparentSeismicMethod] >= kApparentGeneral &&
                    design.seismic_opt[kApparentSeismicMethod] <= kApparentAraiYokoi) {
                    k[j] = round_seismic_coefficient(1, design.cst_value.SeismicRoundingMethod, k[j]);
                }
            }
        }
        for (int j = 0; j < 2; ++j) {
            double theta;
            w.layer_k[j] = k[j];
            // The angle is rounded to 0.1 degree by seismic_angle and then once more by
            // round_angle before it is stored.
            w.theta[j] = round_angle(seismic_angle(k[j], theta, 1), 1);
        }
    }
}

}  // namespace kova::engine
