#pragma once
// The run of the earth-pressure engine: its starting state, the options that the run fixes before
// the soil profile, the load cases it computes and the steps of one case.

#include <cstdint>

#include "engines/common/case_range.h"
#include "engines/common/unused_inputs.h"

namespace kova::engine {

// Row indices unset (-1), counts 0.
void reset_run_state();
// Work rows, result rows, force pieces, ground profile and the per-case sums back to zero; the one
// integer of every sea work row that is always 1 set.
void clear_layer_tables();

// The liquefied flag of the case and the mud unit weight of every work row.
void set_case_flags(std::int32_t load_case);
// Whether a land row from land_start or a sea row from sea_start is flagged liquefied.
bool liquefied_row_exists();

}  // namespace kova::engine
