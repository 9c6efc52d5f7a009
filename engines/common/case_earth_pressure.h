#pragma once
// The earth-pressure state of the case an engine works on, and short names for its tables. An engine
// that includes this defines earth_pressure once, with the rest of its run state.

#include <cstdint>

#include "engines/common/earth_pressure_state.h"

namespace kova::engine {

extern EarthPressureState earth_pressure;
inline std::int32_t& land_start = earth_pressure.land_start;
inline std::int32_t& rwl_row = earth_pressure.rwl_row;
inline std::int32_t& sea_start = earth_pressure.sea_start;
inline std::int32_t& land_row_cnt = earth_pressure.land_row_cnt;
inline std::int32_t& sea_row_cnt = earth_pressure.sea_row_cnt;
inline LandWorkRow (&land_rows)[kLayerRows] = earth_pressure.land_rows;
inline SeaWorkRow (&sea_rows)[kLayerRows] = earth_pressure.sea_rows;
inline ActiveResultRow (&active_results)[kLayerRows] = earth_pressure.active_results;
inline PassiveResultRow (&passive_results)[kLayerRows] = earth_pressure.passive_results;

}  // namespace kova::engine
