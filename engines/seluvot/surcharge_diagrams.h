#pragma once
// The surcharge diagrams "JKJUZ%d%02d.PZK": one figure per surcharge conversion.

#include <cstdint>

namespace kova::engine {

// The largest surcharge of the case, which scales the load arrows.
void find_largest_surcharge();
int write_surcharge_diagrams(std::int32_t load_case);

}  // namespace kova::engine
