/*
 * Keeps the block engine's per-block results, running sums, surcharge strips, short-wall bottom
 * and resultants as namespace-scope variables. reset_block_engine_data returns the captions,
 * results, sums, short-wall bottom and resultants to an empty state.
 */
#include "engines/tombari/block_engine_data.h"

#include <cstring>

namespace kova::engine {

const char* case_caption[2];
BlockLoadResult block_results[kWallBlockSlots][2];
BodyPartResult body_part_results[kWallBlockSlots][2];

double total_weight;
double total_weight_moment;
double total_inertia;
double total_inertia_moment;
double total_buoyancy;
double total_buoyancy_moment;
double unimproved_weight;
double unimproved_weight_moment;
double unimproved_buoyancy;
double unimproved_buoyancy_moment;
double unimproved_inertia;
double unimproved_inertia_moment;

SurchargeStrips surcharge_strips;

double short_wall_bottom;

ResultantsFirstStage cal_ans;

void reset_block_engine_data() {
    case_caption[0] = case_caption[1] = nullptr;
    // Zeroing the bytes sets every result double to 0.0 under IEEE-754.
    std::memset(block_results, 0, sizeof block_results);
    std::memset(body_part_results, 0, sizeof body_part_results);
    total_weight = total_weight_moment = 0.0;
    total_inertia = total_inertia_moment = 0.0;
    total_buoyancy = total_buoyancy_moment = 0.0;
    unimproved_weight = unimproved_weight_moment = 0.0;
    unimproved_buoyancy = unimproved_buoyancy_moment = 0.0;
    unimproved_inertia = unimproved_inertia_moment = 0.0;
    short_wall_bottom = 0.0;
    // Value-initialising replaces the whole resultants record at once.
    cal_ans = ResultantsFirstStage{};
}

}  // namespace kova::engine
