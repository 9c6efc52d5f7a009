/*
 * Overwrites the design data's run date and time with the run clock's current values, keeping the
 * year modulo 100.
 */
#include "engines/common/run_stamp.h"

#include "engines/common/engine_design_data.h"
#include "platform/run_clock.h"

namespace kova::engine {

void stamp_run_date_time() {
    const kova::RunStamp now = kova::run_clock_now();
    design.run_date[0] = now.year % 100;
    design.run_date[1] = now.month;
    design.run_date[2] = now.day;
    design.run_time[0] = now.hour;
    design.run_time[1] = now.minute;
    design.run_time[2] = now.second;
}

}  // namespace kova::engine
