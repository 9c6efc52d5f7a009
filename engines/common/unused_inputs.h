#pragma once

namespace kova::engine {

// Inputs the calculation files carry that do not apply to the design, cleared before use.

// An arbitrary ground surface has no inclination; a straight one without the seismic case has no
// seismic surcharge.
void clear_unused_inputs();

}  // namespace kova::engine
