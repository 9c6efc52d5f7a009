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

void engine_main() {
    DorivexRun run;
    read_condition_files();
    read_block_file();
    read_cal_ans(run);
    stamp_run_date_time();
    run_checks(run);
    write_cal_ans(run);
    write_check_summary(run.check_summary);
}

}  // namespace kova::engine
