#pragma once
// The surcharge-load report "DM%1d01KJU.PDT" of a ground surface given point by point.

#include <cstdint>

namespace kova::engine {

int write_surcharge_report(std::int32_t load_case);

}  // namespace kova::engine
