// WIRANDO: the check-condition figure of each computed case (structure, ground, soil layers with their
// properties, water levels and every surcharge) and the print description that names it.
#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/run_stamp.h"
#include "engines/wirando/check_figure.h"
#include "engines/wirando/check_page.h"

namespace kova::engine {

namespace {

void write_case(const char* pdt_name, const char* title, int load_case) {
    std::FILE* pdt = open_print_description(pdt_name);
    put_line(pdt, title);
    write_pdt_header(pdt);
    write_check_condition_figure(pdt, load_case);
    close_print_description(pdt, pdt_name);
}

}  // namespace

void engine_main() {
    read_condition_files();
    read_block_file();
    stamp_run_date_time();
    // Both figures span the same section: one that cannot be scaled is refused before any file is
    // written.
    CheckPage check;
    find_check_extent(check);
    if (!check_extent_usable(check)) fail_figure_extent(check_figure_name(kNormalCase));

    write_case("DM0000JZ.PDT", "検討条件図            〈常  時〉", kNormalCase);
    if (design.seismic_sw != 0) write_case("DM1000JZ.PDT", "検討条件図            〈地震時〉", kSeismicCase);
}

}  // namespace kova::engine
