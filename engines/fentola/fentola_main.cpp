// FENTOLA: the division figures of the cross-section that the report shows beside the weight, buoyancy
// and shear tables, and the print description that names them.
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/run_stamp.h"
#include "engines/fentola/division_figure.h"
#include "engines/fentola/division_scale.h"

namespace kova::engine {

void engine_main() {
    read_condition_files();
    read_block_file();
    stamp_run_date_time();
    // Every figure spans the same section: one that cannot be scaled is refused before any file is
    // written.
    FigurePage page;
    find_division_extent(page);
    if (!division_extent_usable(page)) fail_figure_extent(division_figure_name(0));
    const char* name = "DMBLOCKZ.PDT";
    std::FILE* pdt = open_print_description(name);
    put_line(pdt, "ブロック分割図、浮力部分分割図");
    write_pdt_header(pdt);
    const int figures = design.seismic_sw != 0 ? kDivisionFigureCount : kDivisionFigureCount - 1;
    for (int t = 0; t < figures; ++t) write_division_figure(pdt, t);
    close_print_description(pdt, name);
}

}  // namespace kova::engine
