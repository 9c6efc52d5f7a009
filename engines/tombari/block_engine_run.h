#pragma once
// The block engine's run: read the calculation files, weigh every block and improved body in a weight
// and a buoyancy pass (normal case), list the loads per case, and leave the resultants file.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct TombariRun;

// Refuses block data outside the ranges their block types are computed with, before anything is
// written: an "error" box naming the block and exit code 1.
void check_block_data();

// Sets short_wall_bottom from the highest improved-soil rectangle.
void find_short_wall_bottom(TombariRun& run);

// The weight pass and the buoyancy pass over every block in label order, both in the normal case.
void compute_block_weights(TombariRun& run, std::FILE* pdt);
void compute_block_buoyancy(TombariRun& run, std::FILE* pdt);

// Rebuilds the surcharge strips of the load case into current_strips; returns the sum of their weights.
double load_surcharge_strips(TombariRun& run, std::int32_t load_case);

// Writes "CAL_ANS.DAT" and "CAL_ANS.TXT" from cal_ans and the running sums.
void write_cal_ans(TombariRun& run);

}  // namespace kova::engine
