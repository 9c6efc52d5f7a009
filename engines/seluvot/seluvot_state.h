#pragma once
// What the report engine keeps during its run besides the design data: the seabed level of the
// land-side sections, the turn of the last surcharge diagram, and names into the earth-pressure state
// of the case being reported (read whole per case, replaced by the next).

#include <cstdint>

#include "engines/common/angle_units.h"
#include "engines/common/case_earth_pressure.h"

namespace kova::engine {

// The land_side_seabed_level() of the run.
extern double active_seabed_level;
void find_active_seabed_level();

// 0 upright, 1 quarter-turned: how the last surcharge diagram was laid out.
extern std::int32_t surcharge_layout_turned;

// The layer rows of a side: from its start row up to, not including, its last row, which only closes
// the table with the bottom level.
struct RowRange {
    std::int32_t first;
    std::int32_t end;
    std::int32_t count() const { return end > first ? end - first : 0; }
};
RowRange land_layer_rows();
RowRange sea_layer_rows();

}  // namespace kova::engine
