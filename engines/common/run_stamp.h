#pragma once

namespace kova::engine {

// The date and time of this run, stamped on every report header: run_date (two-digit year, month, day)
// and run_time (hour, minute, second) of the engine design data take the place of the values read
// from the calculation file.

void stamp_run_date_time();

}  // namespace kova::engine
