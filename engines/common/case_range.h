#pragma once
// The load cases a run computes or reports.

#include <cstdint>

namespace kova::engine {

// The cases from first up to but not including end: seismic_sw 0 the normal case, 1 the seismic
// case, any other value both.
void get_case_range(std::int32_t& first, std::int32_t& end);

}  // namespace kova::engine
