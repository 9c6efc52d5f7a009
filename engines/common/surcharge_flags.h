#pragma once
// Which of the surcharges on the top of the wall body are given.

#include <cstdint>

namespace kova::engine {

// 1 when body-top surcharge entry 0, 1 or 2 is given, else 0.
extern std::int32_t load_present[3];

// Sets load_present from top_load. Returns 0.
int flag_surcharge_loads();

}  // namespace kova::engine
