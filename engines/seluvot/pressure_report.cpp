/*
 * Writes one case's report of earth and residual-water pressures into its own print file, section
 * by section in a fixed order. The order is the header and an optional case title, then the
 * seismic-only sections, then the formulas. The land layers and active coefficients follow, then
 * the sea layers and passive pressures, then the residual water. Liquefaction sections come next
 * when the seismic case has a liquefied layer, and the pressure diagram and force tables close the
 * file. Case 0 is the normal case and case 1 the seismic one.
 */
#include "engines/seluvot/pressure_report.h"

#include <cstdio>

#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/seluvot/apparent_seismic_sections.h"
#include "engines/seluvot/force_tables.h"
#include "engines/seluvot/formula_pages.h"
#include "engines/seluvot/liquefaction_sections.h"
#include "engines/seluvot/pressure_coefficients.h"
#include "engines/seluvot/pressure_diagram.h"
#include "engines/seluvot/print_file.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/soil_layer_tables.h"

namespace kova::engine {

bool liquefied_layer_exists(SeluvotRun& run) {
    // True as soon as any row in either side's range has liquefied equal to 1; other nonzero
    // values do not count.
    const RowRange land = land_layer_rows(run);
    for (std::int32_t i = land.first; i < land.end; ++i)
        if (run.earth_pressure.land_rows[i].liquefied == 1) return true;
    const RowRange sea = sea_layer_rows(run);
    for (std::int32_t i = sea.first; i < sea.end; ++i)
        if (run.earth_pressure.sea_rows[i].liquefied == 1) return true;
    return false;
}

void write_pressure_report(SeluvotRun& run, std::int32_t c) {
    // Case 0 writes DM002DAT.PDT and case 1 DM102DAT.PDT.
    const std::string name = form_text("DM%1d02DAT.PDT", static_cast<int>(c));
    std::FILE* f = open_print_file(name.c_str());
    put_linef(f, "土圧及び残留水圧      〈%6s〉", case_caption(c));
    write_pdt_header_right15(f, design.run_date.data(), design.run_time.data(), design.file_title.c_str());
    // With a ground surface given point by point the surcharge report has already opened the case.
    if (design.grd_arb == 0) {
        // Template items 99 and 98 get the case title and an empty text.
        pdt_template(f, 1, "GAI_TITL.PFM");
        pdt_value(f, 99, "%s", c == 0 ? "常時の検討" : "地震時の検討");
        pdt_value(f, 98, "%s", "");
    }
    // The apparent seismic sections are written only for the seismic case.
    if (c == 1) {
        write_apparent_seismic_notes(f);
        write_active_apparent_seismic(run, f);
        write_passive_apparent_seismic(run, f);
    }
    write_formula_pages(f, c);
    write_land_layer_table(run, f, c);
    write_active_coefficients(run, f, c);
    write_pressure_figure_page(f, c);
    write_sea_layer_table(run, f, c);
    write_passive_pressures(run, f);
    write_residual_water_section(run, f);
    // The liquefaction sections need both the seismic case and a row found by
    // liquefied_layer_exists.
    if (c == 1 && liquefied_layer_exists(run)) {
        write_liquefaction_title(f);
        write_liquefied_land_layers(run, f);
        write_liquefied_land_intensities(run, f);
        write_liquefied_sea_layers(run, f);
        write_liquefied_sea_pressures(run, f);
        write_liquefied_sea_intensities(run, f);
    }
    // The diagram rewrites the layers whose active intensity changes sign; the force tables read them so.
    write_pressure_diagram(run, f, c);
    write_force_tables(run, f, c);
    // The report file is closed only after the diagram has been linked into it.
    close_print_file(f, name.c_str());
}

}  // namespace kova::engine
