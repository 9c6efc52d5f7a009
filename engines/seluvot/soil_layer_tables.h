#pragma once
// The soil layers of both sides as the earth-pressure engine set them up, one table a side.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct SeluvotRun;

// Land (active) side, with k' and its angle in the seismic case.
void write_land_layer_table(SeluvotRun& run, std::FILE* file, std::int32_t load_case);
// Sea (passive) side.
void write_sea_layer_table(SeluvotRun& run, std::FILE* file, std::int32_t load_case);

}  // namespace kova::engine
