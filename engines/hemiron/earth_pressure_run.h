#pragma once
// The run of the earth-pressure engine: its steps in their order (the run's state is HemironRun) and the
// flags of one load case.

#include <cstdint>

#include "engines/common/case_range.h"
#include "engines/common/unused_inputs.h"

namespace kova::engine {

struct HemironRun;

// The steps of the run after the input files are read, in their order: the layer tables from the
// design, the first stage of "CAL_ANS.DAT" (read_cal_ans), the soil profile and work rows, the load
// cases of the design, and the second stage with the force summary.
void prepare_soil_layers(HemironRun& run);
void build_soil_profile(HemironRun& run);
void run_cases(HemironRun& run);
void write_results(HemironRun& run);

// The liquefied flag of the case and the mud unit weight of every work row.
void set_case_flags(HemironRun& run, std::int32_t load_case);
// Whether a land row from land_start or a sea row from sea_start is flagged liquefied.
bool liquefied_row_exists(HemironRun& run);

}  // namespace kova::engine
