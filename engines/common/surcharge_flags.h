#pragma once
// Which of the surcharges on the top of the wall body are given.

#include <cstdint>

namespace kova::engine {

// load_present[e] 1 when body-top surcharge entry 0, 1 or 2 of top_load is given, else 0.
void flag_surcharge_loads(std::int32_t (&load_present)[3]);

}  // namespace kova::engine
