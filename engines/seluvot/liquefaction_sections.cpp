/*
 * Writes the liquefaction tables of the seismic report from the work rows and result rows the
 * earth-pressure engine left in the run. The land side gets a layer table and an intensity table;
 * the sea side gets layer, pressure and intensity tables. Each table opens with $T, writes a title
 * template and a running-header template, then writes one row template per layer in the side's row
 * range, and closes with $H and $L. Layers not flagged liquefied show dashes in the liquefied
 * columns.
 */
#include "engines/seluvot/liquefaction_sections.h"

#include "engines/common/engine_design_data.h"
#include "engines/common/output_file.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// The liquefied zone of a side: from the top of its first liquefied layer row to the top of the row
// after its last one; row 0 to row 0 when the side has none.
struct LiquefiedZone {
    std::int32_t first = 0;
    std::int32_t after_last = 0;
};

// Scans the range for rows flagged 1. The first hit sets first, and each hit moves after_last just
// past itself, so unflagged rows lying between flagged ones stay inside the zone. Example: flags
// 0,1,0,1 on rows 3 to 6 give first 4 and after_last 7. With no hit, both stay 0.
template <class Row>
LiquefiedZone find_zone(const Row (&rows)[kLayerRows], const RowRange& range) {
    LiquefiedZone z;
    bool found = false;
    for (std::int32_t i = range.first; i < range.end; ++i) {
        if (rows[i].liquefied != 1) continue;
        if (!found) z.first = i;
        found = true;
        z.after_last = i + 1;
    }
    return z;
}

// These sections close their tables without the trailing blanks of the others.
void table_begin(std::FILE* f) {
    put_line(f, "$T");
}
void table_end(std::FILE* f) {
    put_line(f, "$H");
    put_line(f, "$L");
}

void write_soil_kind(std::FILE* f, double phi, bool liquefied) {
    // A positive friction angle selects the first label and zero or negative selects the second.
    // Field 3 gets a mark only on liquefied rows.
    pdt_value(f, 2, "%s", phi > 0.0 ? "砂質土" : "粘性土");
    if (liquefied) pdt_value(f, 3, "%s", " ○ ");
}

void write_extent(std::FILE* f, double top, double thickness) {
    pdt_value(f, 0, "%7.3lf", top);
    // The bottom is top minus thickness, so levels decrease downward.
    pdt_value(f, 1, "%7.3lf", top - thickness);
}

// Fills field and field + 1 with the two ends, or puts the given number of dashes in both when the
// pair is not shown.
void value_pair_or_dashes(std::FILE* f, int field, bool shown, const char* format, double top, double bottom,
                          int dashes) {
    if (shown) {
        pdt_value(f, field, format, top);
        pdt_value(f, field + 1, format, bottom);
    } else {
        pdt_dashes(f, field, dashes);
        pdt_dashes(f, field + 1, dashes);
    }
}

// Rows of the intensity tables: the formula's value, the liquefied layer's pressure and the value adopted.
void write_intensity_row(std::FILE* f, double top, double thickness, const double (&formula)[2],
                         const double (&liquefied_pressure)[2], const double (&adopted)[2], bool liquefied) {
    pdt_template(f, 0, "E_TUKI2.PFM");
    write_extent(f, top, thickness);
    pdt_value(f, 2, "%8.3lf", formula[0]);
    pdt_value(f, 3, "%8.3lf", formula[1]);
    value_pair_or_dashes(f, 4, liquefied, "%8.3lf", liquefied_pressure[0], liquefied_pressure[1], 4);
    pdt_value(f, 6, "%8.3lf", adopted[0]);
    pdt_value(f, 7, "%8.3lf", adopted[1]);
}

}  // namespace

void write_liquefaction_title(std::FILE* f) {
    pdt_template_with_drawing(f, 1, "EKI_DAT.PFM", "EKI_DAT.PZK");
}

// The zone thickness is the top of the first liquefied row minus the top of the row after the last
// one. Example: tops 5.0 and 1.5 give 3.5. With no liquefied row, both indexes are 0 and the
// thickness is 0.
void write_liquefied_land_layers(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = land_layer_rows(run);
    const LiquefiedZone z = find_zone(run.earth_pressure.land_rows, rows);
    const double zone_top = run.earth_pressure.land_rows[z.first].top;
    const double zone_thickness = zone_top - run.earth_pressure.land_rows[z.after_last].top;
    // Reserves 3 rows per layer plus 7.
    pdt_row_count(f, 3 * rows.count() + 7);
    table_begin(f);
    pdt_template(f, 1, "E_SDAT1.PFM");
    pdt_value(f, 99, "%4.1lf", design.liquefy_coef);
    pdt_value(f, 98, "%6.3lf", design.seismic_coef.design_ep);
    pdt_value(f, 97, "%6.3lf", zone_thickness);
    // The three title values are repeated after the running-header template, with the design
    // coefficient at 2 decimals instead of 3.
    pdt_running_header(f, "E_SDATHD.PFM");
    pdt_value(f, 99, "%4.1lf", design.liquefy_coef);
    pdt_value(f, 98, "%5.2lf", design.seismic_coef.design_ep);
    pdt_value(f, 97, "%6.3lf", zone_thickness);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LandWorkRow& r = run.earth_pressure.land_rows[i];
        const ActiveResultRow& a = run.earth_pressure.active_results[i];
        const bool liquefied = r.liquefied == 1;
        pdt_template(f, 0, "E_SDAT2.PFM");
        write_extent(f, r.top, r.thickness);
        write_soil_kind(f, r.phi_rad, liquefied);
        pdt_value(f, 4, "%8.3lf", r.gamma_used);
        if (liquefied)
            pdt_value(f, 5, "%8.3lf", r.mud_gamma);
        else
            pdt_dashes(f, 5, 4);
        // Each end's load is its surcharge rounded to 2 decimals plus its overburden, matching
        // what the coefficient table shows.
        pdt_value(f, 6, "%8.3lf", round_half_even(r.surcharge[0], 2) + r.overburden[0]);
        pdt_value(f, 7, "%8.3lf", round_half_even(r.surcharge[1], 2) + r.overburden[1]);
        // Field 8 is dashed on unliquefied rows and left unfilled on liquefied ones.
        if (!liquefied) pdt_dashes(f, 8, 3);
        // Depths of each end below the zone top. Example: zone top 5.0, layer top 4.0 and
        // thickness 1.0 give 1.0 and 2.0.
        value_pair_or_dashes(f, 9, liquefied, "%7.3lf", zone_top - r.top, zone_top - (r.top - r.thickness),
                             3);
        value_pair_or_dashes(f, 11, liquefied, "%8.3lf", a.p_liq[0], a.p_liq[1], 4);
    }
    table_end(f);
}

// Each row shows the formula intensity p_h_own, the liquefied pressure p_liq and the adopted p_h
// for both ends. The header template is written once as a row and again as the running header.
void write_liquefied_land_intensities(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = land_layer_rows(run);
    table_begin(f);
    pdt_template(f, 1, "E_TUKI1.PFM");
    pdt_template(f, 0, "E_TUKIHD.PFM");
    pdt_running_header(f, "E_TUKIHD.PFM");
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const ActiveResultRow& a = run.earth_pressure.active_results[i];
        write_intensity_row(f, run.earth_pressure.land_rows[i].top, run.earth_pressure.land_rows[i].thickness,
                            a.p_h_own, a.p_liq, a.p_h, run.earth_pressure.land_rows[i].liquefied == 1);
    }
    table_end(f);
}

void write_liquefied_sea_layers(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = sea_layer_rows(run);
    // Reserves 3 rows per layer plus 5; only the liquefaction coefficient fills the title, in
    // field 96.
    pdt_row_count(f, 3 * rows.count() + 5);
    table_begin(f);
    pdt_template(f, 1, "E_JDAT1.PFM");
    pdt_value(f, 96, "%7.1lf", design.liquefy_coef);
    pdt_running_header(f, "E_JDATHD.PFM");
    pdt_value(f, 96, "%7.1lf", design.liquefy_coef);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        const bool liquefied = r.liquefied == 1;
        pdt_template(f, 0, "E_JDAT2.PFM");
        write_extent(f, r.top, r.thickness);
        write_soil_kind(f, r.phi_rad, liquefied);
        pdt_value(f, 4, "%8.3lf", r.gamma_used);
        // Fields 5 to 8 get no value on this template; the overburden goes to fields 9 and 10.
        pdt_value(f, 9, "%8.3lf", r.overburden[0]);
        pdt_value(f, 10, "%8.3lf", r.overburden[1]);
        value_pair_or_dashes(f, 11, liquefied, "%8.3lf", p.p_liq[0], p.p_liq[1], 4);
    }
    table_end(f);
}

void write_liquefied_sea_pressures(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = sea_layer_rows(run);
    const LiquefiedZone z = find_zone(run.earth_pressure.sea_rows, rows);
    const double lwl = design.tide_level[kLwl];
    const double zone_top = run.earth_pressure.sea_rows[z.first].top,
                 zone_bottom = run.earth_pressure.sea_rows[z.after_last].top;
    pdt_row_count(f, 3 * rows.count() + 6);
    table_begin(f);
    // The same five values must follow both the title template and the running-header template, so
    // they are kept in one lambda called twice.
    auto zone_lines = [&] {
        pdt_value(f, 99, "%7.3lf", lwl);
        pdt_value(f, 98, "%6.3lf", design.seismic_coef.design_ep);
        pdt_value(f, 97, "%6.3lf", design.water_gamma);
        pdt_value(f, 96, "%7.3lf", lwl - zone_bottom);
        pdt_value(f, 95, "%7.3lf", zone_top - zone_bottom);
    };
    pdt_template(f, 0, "E_JDAT11.PFM");
    zone_lines();
    pdt_running_header(f, "E_JDAHD1.PFM");
    zone_lines();
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        const bool liquefied = r.liquefied == 1;
        const double bottom = r.top - r.thickness;
        pdt_template(f, 0, "E_JDAT22.PFM");
        write_extent(f, r.top, r.thickness);
        write_soil_kind(f, r.phi_rad, liquefied);
        pdt_value(f, 4, "%8.3lf", r.gamma_used);
        // Each end's depth below LWL, dashed on unliquefied rows.
        value_pair_or_dashes(f, 7, liquefied, "%7.3lf", lwl - r.top, lwl - bottom, 3);
        value_pair_or_dashes(f, 9, liquefied, "%7.3lf", zone_top - r.top, zone_top - bottom, 3);
        // This table shows the dynamic liquefied pressure p_liq_dyn, while the sea layer table
        // shows p_liq.
        value_pair_or_dashes(f, 11, liquefied, "%8.3lf", p.p_liq_dyn[0], p.p_liq_dyn[1], 4);
    }
    table_end(f);
}

void write_liquefied_sea_intensities(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = sea_layer_rows(run);
    table_begin(f);
    pdt_template(f, 1, "E_TUKI11.PFM");
    pdt_template(f, 0, "E_TUKHD1.PFM");
    pdt_running_header(f, "E_TUKHD1.PFM");
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        // The same row layout as the land table, fed from the passive results.
        write_intensity_row(f, run.earth_pressure.sea_rows[i].top, run.earth_pressure.sea_rows[i].thickness,
                            p.p_h_own, p.p_liq, p.p_h, run.earth_pressure.sea_rows[i].liquefied == 1);
    }
    table_end(f);
}

}  // namespace kova::engine
