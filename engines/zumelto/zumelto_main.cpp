// ZUMELTO: the reports of the input itself, written first in every run: the design conditions, the
// conditions of every block and the input checklist. Nothing is computed.
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_frame.h"
#include "engines/common/run_stamp.h"
#include "engines/zumelto/block_conditions_report.h"
#include "engines/zumelto/check_list_text.h"
#include "engines/zumelto/design_conditions_report.h"
#include "engines/zumelto/input_check_report.h"

namespace kova::engine {

void engine_main() {
    read_condition_files();
    read_block_file();
    stamp_run_date_time();
    write_design_conditions_pdt();
    write_block_conditions_pdt();
    write_check_list_text();
    write_input_check_pdt();
}

}  // namespace kova::engine
