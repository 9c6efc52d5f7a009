#pragma once
// The earth-pressure report of one load case, "DM%1d02DAT.PDT".

#include <cstdint>

namespace kova::engine {

struct SeluvotRun;

// Writes the whole report of the case from the loaded earth-pressure state and closes it.
void write_pressure_report(SeluvotRun& run, std::int32_t load_case);

// Whether a land or sea layer row of the loaded state is flagged liquefied.
bool liquefied_layer_exists(SeluvotRun& run);

}  // namespace kova::engine
