#pragma once
// What the block engine computes and sums during its run, in one object the run makes and passes to each
// of its steps: the loads of every block per pass, the improved and unimproved parts of wall- and
// grid-form bodies, the running sums of the load tables and the resultants.

#include <cstdint>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/resultants_file.h"
#include "engines/common/surcharge_strips.h"
#include "engines/tombari/load_summary.h"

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

struct TombariRun {
    const char* case_caption[2] = {};                        // "〈常  時〉", "〈地震時〉"
    BlockLoadResult block_results[kWallBlockSlots][2] = {};  // [slot][pass]
    BodyPartResult body_part_results[kWallBlockSlots][2] = {};

    // Running sums of the load tables; moments about ground_origin.
    double total_weight = 0.0;
    double total_weight_moment = 0.0;
    double total_inertia = 0.0;
    double total_inertia_moment = 0.0;
    double total_buoyancy = 0.0;
    double total_buoyancy_moment = 0.0;
    double unimproved_weight = 0.0;
    double unimproved_weight_moment = 0.0;
    double unimproved_buoyancy = 0.0;
    double unimproved_buoyancy_moment = 0.0;
    double unimproved_inertia = 0.0;
    double unimproved_inertia_moment = 0.0;

    // The body-top surcharges of the case being computed.
    SurchargeStrips surcharge_strips{};
    // The strips of the current case as the load tables list them; set before the tables of a case are
    // written.
    std::vector<SurchargeStripRow> current_strips;

    double short_wall_bottom = 0.0;  // elevation of the short-wall bottom of wall and grid bodies

    // The resultants file as this engine leaves it.
    ResultantsFirstStage cal_ans{};
};

}  // namespace kova::engine
