// SELUVOT: the earth-pressure reports of every computed case, with their force tables and pressure
// diagrams, and the surcharge reports and diagrams of a ground surface given point by point.
#include <cstdint>

#include "engines/common/block_file.h"
#include "engines/common/case_range.h"
#include "engines/common/condition_files.h"
#include "engines/common/earth_pressure_state.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/improved_ground_origin.h"
#include "engines/common/run_stamp.h"
#include "engines/common/unused_inputs.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/pressure_report.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/surcharge_diagrams.h"
#include "engines/seluvot/surcharge_report.h"

namespace kova::engine {

void engine_main() {
    SeluvotRun run;
    read_condition_files();
    read_block_file();
    find_improved_ground_origin(design.quay_ref.origin);
    stamp_run_date_time();
    find_active_seabed_level(run);
    clear_unused_inputs();
    init_drawing_frame(run);
    std::int32_t first, end;
    get_case_range(first, end);
    for (std::int32_t c = first; c < end; ++c) {
        read_dat_prn(c, run.earth_pressure);
        find_largest_surcharge(run);
        write_surcharge_report(run, c);
        write_surcharge_diagrams(run, c);
        write_pressure_report(run, c);
    }
}

}  // namespace kova::engine
