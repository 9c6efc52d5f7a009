/*
 * Fills the base fields of the land and sea work rows from the layer tables, row by row from the
 * top, before any load case. Each row gets its top, its thickness, its unit weight, its angles in
 * radians, the overburden at its top and bottom summed from the first ground row, the overburden
 * measured from the water level, and its cohesions. Fields that the load cases fill are zeroed.
 * Land rows also get the clay-zone overburden and cohesion near the seabed. The overburden sum
 * carries from row to row, so rows must be visited in order, and the last table row gets only its
 * top.
 */
#include <algorithm>
#include <cmath>

#include "engines/common/angle_units.h"
#include "engines/common/engine_messages.h"
#include "engines/common/round_to_unit.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

// The bottom of row i is the top of row i+1, so i must lie below the last table row.
double layer_bottom(const LayerRow* rows, std::int32_t i) {
    return rows[i + 1].top;
}

// The cohesion of a clay row at elevation z; a negative value, tested before the rounding, ends the run.
double zone_cohesion_at(const LayerRow& row, double z, const char* negative_message) {
    // Example: datum 0, z -5, grad 2 and cohesion 10 give 5*2 + 10 = 20.
    double c = (design.coh_datum - z) * row.cohesion_grad + row.cohesion;
    if (c < 0.0) show_error_message(-1, negative_message);
    return rnd(c);
}

constexpr const char kNegativeAtSeabed[] = "(ERROR)-海底面位置での粘着力Ｃが－値になりました.";
constexpr const char kNegativeBelowSeabed[] = "(ERROR)-海底面-10ｍ位置での粘着力Ｃが－値になりました.";

template <class WorkRow>
void first_group(WorkRow& w, const LayerRow* rows, std::int32_t i, std::int32_t water_row,
                 double beta_degrees) {
    const LayerRow& row = rows[i];
    w.top = row.top;
    w.thickness = row.top - layer_bottom(rows, i);
    // Rows above the water row use the unit weight in air; the water row and the rows below it use
    // the submerged weight.
    w.gamma_used = i < water_row ? row.gamma : row.gamma_sub;
    w.gamma_sat = row.gamma_sub + 10.0;
    w.beta = radians(beta_degrees);
    // Clay rows take a friction angle of zero, whatever phi holds.
    w.phi_rad = row.clay == 1 ? 0.0 : radians(row.phi);
    w.delta_rad = radians(design.cst_value.WallFrictionAngle);
    w.psi = 0.0;
}

// Overburden sums from the start row down; returns the running sum after row i.
template <class WorkRow>
double overburden(WorkRow& w, double sum) {
    // Each row's weight is rounded before it is added: a start of 0 and a row 2 thick weighing 18
    // give 0 at the top and 36 at the bottom, and the next row starts at 36.
    w.overburden[0] = sum;
    w.overburden[1] = sum + rnd(w.thickness * w.gamma_used);
    return w.overburden[1];
}

void land_row(HemironRun& run, std::int32_t i, double& sum, double& sigma0, bool& sigma0_taken) {
    const double s = run.active_seabed_level;
    const double rwl = design.tide_level[kRwl];
    LandWorkRow& w = run.earth_pressure.land_rows[i];
    const LayerRow& row = run.cal_ans.land_layers[i];
    first_group(w, run.cal_ans.land_layers, i, run.earth_pressure.rwl_row, design.surf_angle);
    w.fail_angle_row = 0.0;
    w.fail_kind = -1;

    const double top = row.top;
    const double bottom = layer_bottom(run.cal_ans.land_layers, i);
    // A clay row, with zero friction, whose top lies above 10 below the seabed and no higher than
    // the seabed.
    const bool in_clay_zone = w.phi_rad <= 0.0 && s - 10.0 < top && top <= s;
    if (i >= run.earth_pressure.land_start) {
        sum = overburden(w, sum);
        // sigma0, the overburden at the seabed, comes from the first ground row that starts at the
        // seabed or reaches below it: its top overburden plus its own weight down to the seabed.
        // It is taken once.
        if (!sigma0_taken && (std::fabs(top - s) < 0.001 || bottom < s)) {
            sigma0 = rnd((top - s) * w.gamma_used) + w.overburden[0];
            sigma0_taken = true;
        }
        if (in_clay_zone) {
            // With the lower-intensity method the zone runs from the row top down to 10 below the
            // seabed; otherwise it runs from sigma0 over 10 of this row's weight.
            if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower) {
                w.zone_overburden[0] = w.overburden[0];
                w.zone_overburden[1] = rnd((top - (s - 10.0)) * w.gamma_used) + w.overburden[0];
            } else {
                w.zone_overburden[0] = sigma0;
                w.zone_overburden[1] = rnd(10.0 * w.gamma_used) + sigma0;
            }
        }
    }

    const bool below_rwl = i >= run.earth_pressure.rwl_row;
    if (below_rwl && i < run.earth_pressure.land_start)
        return;  // under the R.W.L. but above the ground: nothing more
    if (below_rwl) {
        double from = rwl;
        // When the water row is not below the ground top and the option is 1, water depths count
        // from the ground top instead of the water level.
        if (run.earth_pressure.rwl_row <= run.earth_pressure.land_start &&
            design.cst_value.NikenResidualWaterOption == 1)
            from = run.cal_ans.land_layers[run.earth_pressure.land_start].top;
        w.water_depth[0] = from - top;
        w.water_depth[1] = from - bottom;
        w.ovb_above_rwl = 0.0;
        for (std::int32_t k = run.earth_pressure.land_start; k < run.earth_pressure.rwl_row; ++k) {
            w.ovb_above_rwl +=
                rnd(run.earth_pressure.land_rows[k].thickness * run.earth_pressure.land_rows[k].gamma_used);
        }
        w.ovb_sat_from_rwl = w.ovb_sub_from_rwl = w.ovb_sat_to_seabed = w.ovb_sub_to_seabed = 0.0;
        bool reached_seabed = false;
        // Sums the saturated and the submerged weights of the rows from the water row or the
        // ground top, whichever is lower, down to row i. The seabed pair stops after the first row
        // whose bottom reaches the seabed.
        for (std::int32_t k = std::max(run.earth_pressure.rwl_row, run.earth_pressure.land_start); k < i;
             ++k) {
            double sat =
                rnd(run.earth_pressure.land_rows[k].thickness * run.earth_pressure.land_rows[k].gamma_sat);
            double sub =
                rnd(run.earth_pressure.land_rows[k].thickness * run.earth_pressure.land_rows[k].gamma_used);
            w.ovb_sat_from_rwl += sat;
            w.ovb_sub_from_rwl += sub;
            if (reached_seabed) continue;
            w.ovb_sat_to_seabed += sat;
            w.ovb_sub_to_seabed += sub;
            double k_bottom = layer_bottom(run.cal_ans.land_layers, k);
            reached_seabed = k_bottom < s || std::fabs(k_bottom - s) < 0.0001;
        }
    }

    // Per-case fields start at zero; the load cases overwrite them.
    w.theta[0] = w.theta[1] = 0.0;
    w.layer_k[0] = w.layer_k[1] = 0.0;
    w.surcharge[0] = w.surcharge[1] = 0.0;
    for (int j = 0; j < 2; ++j) {
        w.wedge_load[j] = w.wedge_fill[j] = w.wedge_length[j] = w.wedge_x[j] = w.wedge_y[j] = 0.0;
    }
    w.cohesion[0] = row.coh_top;
    w.cohesion[1] = row.coh_bottom;
    if (in_clay_zone) {
        // Both zone cohesions are needed by the intensity-both method, or by the coefficient-both
        // method with top comparison 1; the lower-intensity method needs only the one 10 below the
        // seabed.
        const bool both = design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth ||
                          (design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth &&
                           design.seismic_opt[kClayTopComparison] == 1);
        w.zone_cohesion[0] = 0.0;
        w.zone_cohesion[1] = 0.0;
        if (both) w.zone_cohesion[0] = zone_cohesion_at(row, s, kNegativeAtSeabed);
        if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower || both)
            w.zone_cohesion[1] = zone_cohesion_at(row, s - 10.0, kNegativeBelowSeabed);
    }
}

void sea_row(HemironRun& run, std::int32_t i, double& sum) {
    const double lwl = design.tide_level[kLwl];
    SeaWorkRow& w = run.earth_pressure.sea_rows[i];
    const LayerRow& row = run.cal_ans.sea_layers[i];
    first_group(w, run.cal_ans.sea_layers, i, run.sea_lwl_row, design.seabed_angle);
    if (i >= run.earth_pressure.sea_start) sum = overburden(w, sum);

    const bool below_lwl = i >= run.sea_lwl_row;
    // As on the land side, rows under the water level but above the seabed get nothing further.
    if (below_lwl && i < run.earth_pressure.sea_start) return;
    if (below_lwl) {
        double from = lwl;
        if (run.sea_lwl_row <= run.earth_pressure.sea_start && design.cst_value.NikenFrontWaterOption == 1)
            from = run.cal_ans.sea_layers[run.earth_pressure.sea_start].top;
        w.water_depth[0] = from - row.top;
        w.water_depth[1] = from - layer_bottom(run.cal_ans.sea_layers, i);
        w.ovb_above_lwl = 0.0;
        for (std::int32_t k = run.earth_pressure.sea_start; k < run.sea_lwl_row; ++k) {
            w.ovb_above_lwl +=
                rnd(run.earth_pressure.sea_rows[k].thickness * run.earth_pressure.sea_rows[k].gamma_used);
        }
        w.ovb_sat_from_lwl = w.ovb_sub_from_lwl = 0.0;
        for (std::int32_t k = std::max(run.sea_lwl_row, run.earth_pressure.sea_start); k < i; ++k) {
            w.ovb_sat_from_lwl +=
                rnd(run.earth_pressure.sea_rows[k].thickness * run.earth_pressure.sea_rows[k].gamma_sat);
            w.ovb_sub_from_lwl +=
                rnd(run.earth_pressure.sea_rows[k].thickness * run.earth_pressure.sea_rows[k].gamma_used);
        }
    }
    w.theta[0] = w.theta[1] = 0.0;
    w.layer_k[0] = w.layer_k[1] = 0.0;
    w.surcharge[0] = w.surcharge[1] = 0.0;
    w.cohesion[0] = row.coh_top;
    w.cohesion[1] = row.coh_bottom;
}

}  // namespace

void build_work_rows(HemironRun& run) {
    double sum = 0.0, sigma0 = 0.0;
    bool sigma0_taken = false;
    for (std::int32_t i = 0; i + 1 < run.cal_ans.land_layer_cnt; ++i)
        land_row(run, i, sum, sigma0, sigma0_taken);
    // The last table row is only a bottom boundary: it gets its top, and the row count includes
    // it.
    run.earth_pressure.land_rows[run.cal_ans.land_layer_cnt - 1].top =
        run.cal_ans.land_layers[run.cal_ans.land_layer_cnt - 1].top;
    run.earth_pressure.land_row_cnt = run.cal_ans.land_layer_cnt;

    sum = 0.0;
    for (std::int32_t i = 0; i + 1 < run.cal_ans.sea_layer_cnt; ++i) sea_row(run, i, sum);
    run.earth_pressure.sea_rows[run.cal_ans.sea_layer_cnt - 1].top =
        run.cal_ans.sea_layers[run.cal_ans.sea_layer_cnt - 1].top;
    run.earth_pressure.sea_row_cnt = run.cal_ans.sea_layer_cnt;
}

}  // namespace kova::engine
