#include "engines/seluvot/seluvot_state.h"

#include <algorithm>

#include "engines/common/engine_design_data.h"

namespace kova::engine {

EarthPressureState earth_pressure;
double active_seabed_level;
std::int32_t surcharge_layout_turned;

void find_active_seabed_level() {
    active_seabed_level = land_side_seabed_level();
}

namespace {

RowRange layer_rows(std::int32_t start, std::int32_t row_cnt) {
    // The state file's reader has kept both within the tables.
    return {std::max(start, 0), std::min(row_cnt, kLayerRows) - 1};
}

}  // namespace

RowRange land_layer_rows() {
    return layer_rows(land_start, land_row_cnt);
}

RowRange sea_layer_rows() {
    return layer_rows(sea_start, sea_row_cnt);
}

}  // namespace kova::engine
