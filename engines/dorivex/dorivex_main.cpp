// DORIVEX: the external stability of the improved body (sliding, overturning, ground reaction,
// bearing capacity), the third stage of "CAL_ANS.DAT" and the first rows of "CAL_ANZ.DAT".
#include "engines/common/block_file.h"
#include "engines/common/check_summary.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/run_stamp.h"
#include "engines/dorivex/external_checks.h"
#include "engines/dorivex/resultants_stage3.h"

namespace kova::engine {

namespace {

void run_checks() {
    switch (design.improve_type) {
        case 0:
        case 2:
            check_sliding();
            check_overturning();
            compute_ground_reaction();
            check_bearing_capacity();
            break;
        case 1:
            check_sliding_wall();
            check_overturning();
            compute_ground_reaction_wall();
            check_bearing_capacity_wall();
            break;
        case 3:
            check_sliding_grid();
            check_overturning();
            compute_ground_reaction_grid();
            check_bearing_capacity_wall();
            break;
        default:
            break;
    }
}

}  // namespace

void engine_main() {
    reset_external_stability();
    read_condition_files();
    read_block_file();
    read_cal_ans();
    stamp_run_date_time();
    run_checks();
    write_cal_ans();
    write_check_summary(check_summary);
}

}  // namespace kova::engine
