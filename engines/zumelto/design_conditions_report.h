#pragma once

namespace kova::engine {

// The design-condition report "DM0000JK.PDT": water levels, seismic coefficients, safety factors,
// allowable stresses, surcharges, the soil layers of both sides and the bearing layer, each group on its
// installed template with numbered fields.

// Writes the report whole from the engine design data; a file that cannot be written ends the run.
void write_design_conditions_pdt();

}  // namespace kova::engine
