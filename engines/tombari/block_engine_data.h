#pragma once
// What the block engine computes and sums during its run: the loads of every block per pass, the
// improved and unimproved parts of wall- and grid-form bodies, the running sums of the load tables and
// the resultants. Process-wide, zero at start, filled once per run.

#include <cstdint>

#include "engines/common/engine_block_data.h"
#include "engines/common/resultants_file.h"
#include "engines/common/surcharge_strips.h"

namespace kova::engine {

constexpr int kPassWeight = 0;
constexpr int kPassBuoyancy = 1;

// Weight W (weight pass) or buoyancy U (buoyancy pass) of one block with its centroid; absolute
// coordinates.
struct BlockLoadResult {
    double load;
    double centroid_x;
    double centroid_y;
    double sum_load_x;  // sum of piece load * piece centroid x
    double sum_load_y;
    double volume;  // caissons and L-shaped blocks
};

// The improved and unimproved parts of a rectangular improved body of wall or grid form.
struct BodyPartResult {
    double improved_load;
    double unimproved_load;
    double improved_x;
    double unimproved_x;
    double improved_y;
    double unimproved_y;
    double improved_sum_x;
    double unimproved_sum_x;
    double improved_sum_y;
    double unimproved_sum_y;
};

extern const char* case_caption[2];                        // "〈常  時〉", "〈地震時〉"
extern BlockLoadResult block_results[kWallBlockSlots][2];  // [slot][pass]
extern BodyPartResult body_part_results[kWallBlockSlots][2];

// Running sums of the load tables; moments about ground_origin.
extern double total_weight;
extern double total_weight_moment;
extern double total_inertia;
extern double total_inertia_moment;
extern double total_buoyancy;
extern double total_buoyancy_moment;
extern double unimproved_weight;
extern double unimproved_weight_moment;
extern double unimproved_buoyancy;
extern double unimproved_buoyancy_moment;
extern double unimproved_inertia;
extern double unimproved_inertia_moment;

// The body-top surcharges of the case being computed.
extern SurchargeStrips surcharge_strips;

extern double short_wall_bottom;  // elevation of the short-wall bottom of wall and grid bodies

// The resultants file as this engine leaves it.
extern ResultantsFirstStage cal_ans;

// Zeroes all of the above, as at the start of a run.
void reset_block_engine_data();

}  // namespace kova::engine
