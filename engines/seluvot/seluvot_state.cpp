/*
 * Records the run's seabed level and turns each side's start row and row count into the range of
 * its layer rows.
 */
#include "engines/seluvot/seluvot_state.h"

#include <algorithm>

#include "engines/common/engine_design_data.h"

namespace kova::engine {

void find_active_seabed_level(SeluvotRun& run) {
    run.active_seabed_level = land_side_seabed_level();
}

namespace {

// A start below 0 becomes 0, and the end stops one short of the count: start 0 and count 5 give
// rows 0 to 3, and row 4 closes the table.
RowRange layer_rows(std::int32_t start, std::int32_t row_cnt) {
    // The state file's reader has kept both within the tables.
    return {std::max(start, 0), std::min(row_cnt, kLayerRows) - 1};
}

}  // namespace

RowRange land_layer_rows(const SeluvotRun& run) {
    return layer_rows(run.earth_pressure.land_start, run.earth_pressure.land_row_cnt);
}

RowRange sea_layer_rows(const SeluvotRun& run) {
    return layer_rows(run.earth_pressure.sea_start, run.earth_pressure.sea_row_cnt);
}

}  // namespace kova::engine
