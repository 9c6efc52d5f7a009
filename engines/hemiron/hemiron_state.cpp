/*
 * Marks the row indices of the earth-pressure state as not found (-1) and sets each sea work row's
 * always_one to 1.
 */
#include "engines/hemiron/hemiron_state.h"

namespace kova::engine {

HemironRun::HemironRun() {
    EarthPressureState& s = earth_pressure;
    s.surcharge_ref_row = -1;
    s.rwl_row = -1;
    s.land_start = -1;
    s.sea_start = -1;
    for (SeaWorkRow& w : s.sea_rows) w.always_one = 1;
}

}  // namespace kova::engine
