#include <algorithm>
#include <cmath>

#include "design_items/design_items.h"
#include "engines/common/angle_units.h"
#include "engines/common/engine_messages.h"
#include "engines/common/round_to_unit.h"
#include "engines/hemiron/hemiron_state.h"
#include "engines/hemiron/soil_profile.h"

namespace kova::engine {

namespace {

double layer_bottom(const LayerRow* rows, std::int32_t i) {
    return rows[i + 1].top;
}

// The cohesion of a clay row at elevation z; a negative value, tested before the rounding, ends the run.
double zone_cohesion_at(const LayerRow& row, double z, const char* negative_message) {
    double c = (design.coh_datum - z) * row.cohesion_grad + row.cohesion;
    if (c < 0.0) fail_with_message(-1, negative_message);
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
    w.gamma_used = i < water_row ? row.gamma : row.gamma_sub;
    w.gamma_sat = row.gamma_sub + 10.0;
    w.beta = radians(beta_degrees);
    w.phi_rad = row.clay == 1 ? 0.0 : radians(row.phi);
    w.delta_rad = radians(design.cst_value.WallFrictionAngle);
    w.psi = 0.0;
}

// Overburden sums from the start row down; returns the running sum after row i.
template <class WorkRow>
double overburden(WorkRow& w, double sum) {
    w.overburden[0] = sum;
    w.overburden[1] = sum + rnd(w.thickness * w.gamma_used);
    return w.overburden[1];
}

void land_row(std::int32_t i, double& sum, double& sigma0, bool& sigma0_taken) {
    const double s = active_seabed_level;
    const double rwl = design.tide_level[2];
    LandWorkRow& w = land_rows[i];
    const LayerRow& row = land_layers[i];
    first_group(w, land_layers, i, rwl_row, design.surf_angle);
    w.fail_angle_row = 0.0;
    w.fail_kind = -1;

    const double top = row.top;
    const double bottom = layer_bottom(land_layers, i);
    const bool in_clay_zone = w.phi_rad <= 0.0 && s - 10.0 < top && top <= s;
    if (i >= land_start) {
        sum = overburden(w, sum);
        if (!sigma0_taken && (std::fabs(top - s) < 0.001 || bottom < s)) {
            sigma0 = rnd((top - s) * w.gamma_used) + w.overburden[0];
            sigma0_taken = true;
        }
        if (in_clay_zone) {
            if (ClayZoneMethod == 0) {
                w.zone_overburden[0] = w.overburden[0];
                w.zone_overburden[1] = rnd((top - (s - 10.0)) * w.gamma_used) + w.overburden[0];
            } else {
                w.zone_overburden[0] = sigma0;
                w.zone_overburden[1] = rnd(10.0 * w.gamma_used) + sigma0;
            }
        }
    }

    const bool below_rwl = i >= rwl_row;
    if (below_rwl && i < land_start) return;  // under the R.W.L. but above the ground: nothing more
    if (below_rwl) {
        double from = rwl;
        if (rwl_row <= land_start && design.cst_value.NikenResidualWaterOption == 1)
            from = land_layers[land_start].top;
        w.water_depth[0] = from - top;
        w.water_depth[1] = from - bottom;
        w.ovb_above_rwl = 0.0;
        for (std::int32_t k = land_start; k < rwl_row; ++k) {
            w.ovb_above_rwl += rnd(land_rows[k].thickness * land_rows[k].gamma_used);
        }
        w.ovb_sat_from_rwl = w.ovb_sub_from_rwl = w.ovb_sat_to_seabed = w.ovb_sub_to_seabed = 0.0;
        bool reached_seabed = false;
        for (std::int32_t k = std::max(rwl_row, land_start); k < i; ++k) {
            double sat = rnd(land_rows[k].thickness * land_rows[k].gamma_sat);
            double sub = rnd(land_rows[k].thickness * land_rows[k].gamma_used);
            w.ovb_sat_from_rwl += sat;
            w.ovb_sub_from_rwl += sub;
            if (reached_seabed) continue;
            w.ovb_sat_to_seabed += sat;
            w.ovb_sub_to_seabed += sub;
            double k_bottom = layer_bottom(land_layers, k);
            reached_seabed = k_bottom < s || std::fabs(k_bottom - s) < 0.0001;
        }
    }

    w.theta[0] = w.theta[1] = 0.0;
    w.layer_k[0] = w.layer_k[1] = 0.0;
    w.surcharge[0] = w.surcharge[1] = 0.0;
    for (int j = 0; j < 2; ++j) {
        w.wedge_load[j] = w.wedge_fill[j] = w.wedge_length[j] = w.wedge_x[j] = w.wedge_y[j] = 0.0;
    }
    w.cohesion[0] = row.coh_top;
    w.cohesion[1] = row.coh_bottom;
    if (in_clay_zone) {
        const bool both =
            ClayZoneMethod == 2 || (ClayZoneMethod == 3 && design.seismic_opt[kClayTopComparison] == 1);
        w.zone_cohesion[0] = 0.0;
        w.zone_cohesion[1] = 0.0;
        if (both) w.zone_cohesion[0] = zone_cohesion_at(row, s, kNegativeAtSeabed);
        if (ClayZoneMethod == 0 || both)
            w.zone_cohesion[1] = zone_cohesion_at(row, s - 10.0, kNegativeBelowSeabed);
    }
}

void sea_row(std::int32_t i, double& sum) {
    const double lwl = design.tide_level[1];
    SeaWorkRow& w = sea_rows[i];
    const LayerRow& row = sea_layers[i];
    first_group(w, sea_layers, i, sea_lwl_row, design.seabed_angle);
    if (i >= sea_start) sum = overburden(w, sum);

    const bool below_lwl = i >= sea_lwl_row;
    if (below_lwl && i < sea_start) return;
    if (below_lwl) {
        double from = lwl;
        if (sea_lwl_row <= sea_start && design.cst_value.NikenFrontWaterOption == 1)
            from = sea_layers[sea_start].top;
        w.water_depth[0] = from - row.top;
        w.water_depth[1] = from - layer_bottom(sea_layers, i);
        w.ovb_above_lwl = 0.0;
        for (std::int32_t k = sea_start; k < sea_lwl_row; ++k) {
            w.ovb_above_lwl += rnd(sea_rows[k].thickness * sea_rows[k].gamma_used);
        }
        w.ovb_sat_from_lwl = w.ovb_sub_from_lwl = 0.0;
        for (std::int32_t k = std::max(sea_lwl_row, sea_start); k < i; ++k) {
            w.ovb_sat_from_lwl += rnd(sea_rows[k].thickness * sea_rows[k].gamma_sat);
            w.ovb_sub_from_lwl += rnd(sea_rows[k].thickness * sea_rows[k].gamma_used);
        }
    }
    w.theta[0] = w.theta[1] = 0.0;
    w.layer_k[0] = w.layer_k[1] = 0.0;
    w.surcharge[0] = w.surcharge[1] = 0.0;
    w.cohesion[0] = row.coh_top;
    w.cohesion[1] = row.coh_bottom;
}

}  // namespace

int build_work_rows() {
    double sum = 0.0, sigma0 = 0.0;
    bool sigma0_taken = false;
    for (std::int32_t i = 0; i + 1 < land_layer_cnt; ++i) land_row(i, sum, sigma0, sigma0_taken);
    land_rows[land_layer_cnt - 1].top = land_layers[land_layer_cnt - 1].top;
    land_row_cnt = land_layer_cnt;

    sum = 0.0;
    for (std::int32_t i = 0; i + 1 < sea_layer_cnt; ++i) sea_row(i, sum);
    sea_rows[sea_layer_cnt - 1].top = sea_layers[sea_layer_cnt - 1].top;
    sea_row_cnt = sea_layer_cnt;
    return 0;
}

}  // namespace kova::engine
