#pragma once
// The liquefied-layer work records of the seismic case, one for the land side and one for the sea side:
// a copy of the side's rows with the constants of the formula, in which the liquefied-layer depths and
// pressures are computed; the run merges their results into the result rows. Allocated once at the
// start of the run.

#include <cstdint>

#include "engines/common/earth_pressure_state.h"

namespace kova::engine {

struct LiquefactionWork {
    std::int32_t side;            // 0 land, 1 sea
    std::int32_t row_end;         // the side's layer count - 1; rows run up to but not including it
    std::int32_t start_row;       // land_start or sea_start
    double level[kLayerRows][2];  // top and bottom elevation
    double thickness[kLayerRows];
    double unit_weight[kLayerRows];
    double phi[kLayerRows];
    double delta[kLayerRows];
    double cohesion[kLayerRows][2];
    double overburden[kLayerRows][2];
    double surcharge[kLayerRows][2];  // 2 decimals
    std::int32_t liquefied[kLayerRows];
    double lwl_span;
    double liq_span;
    double depth_lwl[kLayerRows][2];
    double depth_liq[kLayerRows][2];
    double seismic_k[kLayerRows];
    double mud_gamma[kLayerRows];
    double water_gamma[kLayerRows];
    double liquefy_coef[kLayerRows];
    double dynamic_part[kLayerRows][2];
    double static_part[kLayerRows][2];
    double result[kLayerRows][2];  // 3 decimals
};

struct HemironRun;

// Allocates and clears both records of the run, zero after allocation (the normal case merges their
// zeros); a record that cannot be had ends the run with its message.
void allocate_liquefaction_work(HemironRun& run);

// Fills both records from the work rows of the case.
void fill_liquefaction_work(HemironRun& run);

// Keeps each result row's intensity as its own and takes the liquefied-layer pressure where a
// liquefied row's pressure governs: the larger on the land side, the smaller on the sea side.
void merge_liquefaction_results(HemironRun& run);

}  // namespace kova::engine
