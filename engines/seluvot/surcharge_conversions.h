#pragma once
// The surcharge conversions of a case in the order of their report blocks and figures: with the method
// of each layer every land layer, otherwise the one layer above the reference row.

#include <cstdint>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

// visit(layer, n) with n counting the conversions from 0.
template <class Visit>
void for_each_surcharge_conversion(const SeluvotRun& run, Visit visit) {
    if (design.cst_value.SurchargeLoadMethod == 1) {
        const RowRange rows = land_layer_rows(run);
        int n = 0;
        for (std::int32_t r = rows.first; r < rows.end; ++r) visit(r, n++);
        return;
    }
    const std::int32_t layer = run.earth_pressure.surcharge_ref_row - 1;
    if (layer >= 0 && layer < kLayerRows) visit(layer, 0);
}

}  // namespace kova::engine
