// The pressure of liquefied layers in the seismic case, computed in the side's liquefaction work record:
// a static part from the overburden and a dynamic part growing with the square root of the depth in the
// liquefied zone.
#include <cmath>

#include "engines/common/round_half_even.h"
#include "engines/hemiron/calculation_checks.h"
#include "engines/hemiron/case_calculations.h"

namespace kova::engine {

namespace {

double root_of(double product) {
    return require_finite(std::sqrt(product), "液状化層の動的土圧");
}

}  // namespace

void liquefied_layer_depths(LiquefactionWork& w, double lwl) {
    std::int32_t first = -1, last = -1;
    for (std::int32_t r = w.start_row; r >= 0 && r < w.row_end && r < kLayerRows; ++r) {
        if (w.liquefied[r] != 1) continue;
        if (first < 0) first = r;
        last = r;
    }
    // The depths run through the whole zone from the first to the last liquefied row; a side without a
    // liquefied row gets no depths at all, so no dynamic pressure arises there.
    const std::int32_t span_first = first < 0 ? 0 : first;
    const std::int32_t span_last = last < 0 ? 0 : last;
    const double zone_top = w.level[span_first][0];
    w.lwl_span = lwl - w.level[span_last][1];
    w.liq_span = zone_top - w.level[span_last][1];
    if (first < 0) return;
    for (std::int32_t r = first; r <= last; ++r) {
        for (int j = 0; j < 2; ++j) {
            w.depth_lwl[r][j] = lwl - w.level[r][j];
            w.depth_liq[r][j] = zone_top - w.level[r][j];
        }
    }
}

void liquefied_layer_pressure(LiquefactionWork& w) {
    for (std::int32_t r = w.start_row; r >= 0 && r < w.row_end && r < kLayerRows; ++r) {
        const double k = w.seismic_k[r];
        for (int j = 0; j < 2; ++j) {
            w.static_part[r][j] = (w.overburden[r][j] + w.surcharge[r][j]) * w.liquefy_coef[r];
            if (w.side == 0) {
                w.dynamic_part[r][j] = 0.875 * k * w.mud_gamma[r] * root_of(w.liq_span * w.depth_liq[r][j]);
                w.result[r][j] = round_half_even(w.static_part[r][j] + w.dynamic_part[r][j], 3);
            } else {
                w.dynamic_part[r][j] = round_half_even(
                    0.875 * k * w.water_gamma[r] * root_of(w.lwl_span * w.depth_lwl[r][j]) +
                        0.875 * k * w.unit_weight[r] * root_of(w.liq_span * w.depth_liq[r][j]),
                    3);
                w.result[r][j] = round_half_even(w.static_part[r][j], 3);
            }
        }
    }
}

}  // namespace kova::engine
