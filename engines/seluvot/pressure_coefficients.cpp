/*
 * Writes the active and passive coefficient tables, the notes listing row ends whose square-root
 * term was negative, the clay band intensity tables of the seismic case, and the residual water
 * section. Data come from the work rows and result rows the earth-pressure engine left in the run,
 * while the shared design options pick the templates and decide whether each field shows a value
 * or dashes. write_active_coefficients writes its table, then the active note, then the band
 * tables through write_clay_zone_intensities when a band exists. The notes recompute the root
 * terms from the row data.
 */
#include "engines/seluvot/pressure_coefficients.h"

#include <string>

#include "engines/common/coulomb_root.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/generated_forms.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// A row counts as clay unless its friction angle is positive, so zero, negative and NaN angles all
// count as clay.
bool clay_row(double phi) {
    return !(phi > 0.0);
}

// When dashed, 4 dashes replace the value.
void value_or_dashes(std::FILE* f, int field, bool dashed, const char* format, double value) {
    if (dashed)
        pdt_dashes(f, field, 4);
    else
        pdt_value(f, field, format, value);
}

// The load on a row end: its surcharge as the report shows it plus the overburden.
double end_load(const LandWorkRow& r, int end) {
    return round_half_even(r.surcharge[end], 2) + r.overburden[end];
}

void write_land_extent_and_loads(std::FILE* f, const LandWorkRow& r) {
    pdt_value(f, 0, "%7.3lf", r.top);
    pdt_value(f, 1, "%7.3lf", r.top - r.thickness);
    pdt_value(f, 2, "%8.3lf", end_load(r, 0));
    pdt_value(f, 3, "%8.3lf", end_load(r, 1));
}

// Clay rows whose bottom lies below the seabed and whose top lies above S - 10.
int clay_band_count(SeluvotRun& run) {
    const RowRange rows = land_layer_rows(run);
    const double s = run.active_seabed_level;
    int count = 0;
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LandWorkRow& r = run.earth_pressure.land_rows[i];
        if (clay_row(r.phi_rad) && s - (r.top - r.thickness) >= 0.0001 && level_above(r.top, s - 10.0))
            ++count;
    }
    return count;
}

void write_normal_active_row(std::FILE* f, const LandWorkRow& r, const ActiveResultRow& a) {
    const bool clay = clay_row(r.phi_rad);
    write_land_extent_and_loads(f, r);
    // Coefficients are dashed on clay rows and clay pressures on sandy rows. The second clay
    // pressure also needs clay formula 0, and the vertical intensity shows only on sandy rows with
    // vertical option 0.
    value_or_dashes(f, 4, clay, "%8.4lf", a.kh[0]);
    value_or_dashes(f, 5, clay, "%8.4lf", a.kh[1]);
    value_or_dashes(f, 6, clay, "%8.4lf", a.kv[0]);
    value_or_dashes(f, 7, clay, "%8.4lf", a.kv[1]);
    value_or_dashes(f, 8, !clay, "%8.3lf", a.clay_p1[0]);
    value_or_dashes(f, 9, !clay, "%8.3lf", a.clay_p1[1]);
    value_or_dashes(f, 10, !clay || design.clay_formula != 0, "%8.3lf", a.clay_p2[0]);
    value_or_dashes(f, 11, !clay || design.clay_formula != 0, "%8.3lf", a.clay_p2[1]);
    pdt_value(f, 12, "%8.3lf", a.p_h_own[0]);
    pdt_value(f, 13, "%8.3lf", a.p_h_own[1]);
    value_or_dashes(f, 14, clay || design.cst_value.BackfillVerticalOption != 0, "%8.3lf", a.p_v[0]);
    value_or_dashes(f, 15, clay || design.cst_value.BackfillVerticalOption != 0, "%8.3lf", a.p_v[1]);
}

void write_seismic_active_row(SeluvotRun& run, std::FILE* f, const LandWorkRow& r, const ActiveResultRow& a) {
    const double s = run.active_seabed_level;
    write_land_extent_and_loads(f, r);
    // Sandy rows put 2 dashes in fields 4 and 5 and 4 dashes in fields 10 to 13, then return
    // early, so everything below applies only to clay rows.
    if (!clay_row(r.phi_rad)) {
        pdt_dashes(f, 4, 2);
        pdt_dashes(f, 5, 2);
        pdt_value(f, 6, "%8.4lf", a.kh[0]);
        pdt_value(f, 7, "%8.4lf", a.kh[1]);
        pdt_value(f, 8, "%8.4lf", a.kv[0]);
        pdt_value(f, 9, "%8.4lf", a.kv[1]);
        for (int field = 10; field <= 13; ++field) pdt_dashes(f, field, 4);
        pdt_value(f, 14, "%8.3lf", a.p_h_own[0]);
        pdt_value(f, 15, "%8.3lf", a.p_h_own[1]);
        pdt_value(f, 16, "%8.3lf", a.p_v[0]);
        pdt_value(f, 17, "%8.3lf", a.p_v[1]);
        return;
    }
    const double bottom = r.top - r.thickness;
    // The top end fills fields 4, 6, 8, 10 and 12, and the bottom end fills 5, 7, 9, 11 and 13.
    pdt_value(f, 4, "%4.1lf", display_degrees(r.fail_angle[0]));
    pdt_dashes(f, 6, 4);
    pdt_dashes(f, 8, 4);
    // Under kClayZoneIntensityBoth, a top that is not above S but is above S - 10 lies in the
    // band. Its pressures are dashed, and field 98 gets a mark instead.
    if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth && !level_above(r.top, s) &&
        level_above(r.top, s - 10.0)) {
        pdt_dashes(f, 10, 4);
        pdt_dashes(f, 12, 4);
        pdt_value(f, 98, "%s", "※");
    } else {
        pdt_value(f, 10, "%8.3lf", a.clay_p1[0]);
        value_or_dashes(f, 12, design.seismic_opt[kClayFormulaChoice] != 0, "%8.3lf", a.clay_p2[0]);
    }
    pdt_value(f, 5, "%4.1lf", display_degrees(r.fail_angle[1]));
    pdt_dashes(f, 7, 4);
    pdt_dashes(f, 9, 4);
    // The bottom end is marked when it lies below S and not below S - 10, under either intensity
    // method.
    if ((design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
         design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) &&
        level_below(bottom, s) && !level_below(bottom, s - 10.0)) {
        pdt_dashes(f, 11, 4);
        pdt_dashes(f, 13, 4);
        pdt_value(f, 99, "%s", "※");
    } else {
        pdt_value(f, 11, "%8.3lf", a.clay_p1[1]);
        value_or_dashes(f, 13, design.seismic_opt[kClayFormulaChoice] != 0, "%8.3lf", a.clay_p2[1]);
    }
    pdt_value(f, 14, "%8.3lf", a.p_h_own[0]);
    pdt_value(f, 15, "%8.3lf", a.p_h_own[1]);
    pdt_dashes(f, 16, 4);
    pdt_dashes(f, 17, 4);
}

// One end of a clay row in the band: end 0 at the seabed, end 1 at S - 10, its fields numbered from
// first_field.
void write_clay_zone_end(std::FILE* f, const LandWorkRow& r, const ActiveResultRow& a, int end,
                         int first_field) {
    // End 0 reads the zone pressures and end 1 the row's own bottom pressures. Field first_field +
    // 2 gets no value. The last field holds the larger pressure, even when p2 is shown dashed.
    // Example: p1 5.0 and p2 7.5 give 7.5.
    const double level = end == 0 ? r.top : r.top - r.thickness;
    const double p1 = end == 0 ? a.zone_p1 : a.clay_p1[1];
    const double p2 = end == 0 ? a.zone_p2 : a.clay_p2[1];
    pdt_value(f, first_field, "%7.3lf", level);
    pdt_value(f, first_field + 1, "%8.3lf", round_half_even(r.surcharge[end], 2) + r.zone_overburden[end]);
    pdt_value(f, first_field + 3, "%8.3lf", r.zone_cohesion[end]);
    pdt_value(f, first_field + 4, "%8.3lf", p1);
    value_or_dashes(f, first_field + 5, design.seismic_opt[kClayFormulaChoice] != 0, "%8.3lf", p2);
    pdt_value(f, first_field + 6, "%8.3lf", p1 > p2 ? p1 : p2);
}

// The ends of a row whose coefficient was taken with 0 under the square root, added to the note's list.
// A long list ends in "ほか" within the room of its line.
void list_zero_root(std::string& list, double top, double bottom, const bool (&ends)[2]) {
    // Rows with neither end flagged add nothing, and once the list exceeds kRoom bytes no further
    // item is added.
    if (!ends[0] && !ends[1]) return;
    constexpr std::size_t kRoom = 200;
    if (list.size() > kRoom) return;
    // Picks the label for both ends, the top only or the bottom only.
    const char* which = ends[0] && ends[1] ? "上端・下端" : ends[0] ? "上端" : "下端";
    std::string item = form_text("%.3lf～%.3lf m の%s", top, bottom, which);
    if (!list.empty()) list += "、";
    // An item that would push the list past kRoom bytes is replaced by the short marker. A later
    // item can still add another marker while the list stays within kRoom.
    list += list.size() + item.size() > kRoom ? std::string("ほか") : item;
}

void write_zero_root_note(std::FILE* f, const char* note, const std::string& list) {
    if (list.empty()) return;
    pdt_template(f, 0, note);
    pdt_value(f, 0, "%s", list.c_str());
}

// The sandy land rows whose active coefficient the earth-pressure engine took with 0 under the square
// root (on the user's word), from the same terms it computed.
std::string active_zero_roots(SeluvotRun& run, std::int32_t c) {
    std::string list;
    const RowRange rows = land_layer_rows(run);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LandWorkRow& w = run.earth_pressure.land_rows[i];
        if (clay_row(w.phi_rad)) continue;
        bool ends[2] = {false, false};
        for (int j = 0; j < 2; ++j) {
            double k = 0.0, theta = 0.0;
            active_pressure_seismic(w, j, c == 1, k, theta);
            ends[j] = active_root_term(w.beta, w.phi_rad, w.delta_rad, w.psi, theta) < 0.0;
        }
        list_zero_root(list, w.top, w.top - w.thickness, ends);
    }
    return list;
}

// Uses the theta stored on each sea row end instead of recomputing it.
std::string passive_zero_roots(SeluvotRun& run) {
    std::string list;
    const RowRange rows = sea_layer_rows(run);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const SeaWorkRow& w = run.earth_pressure.sea_rows[i];
        if (clay_row(w.phi_rad)) continue;
        bool ends[2] = {false, false};
        // The seabed inclination and the wall friction angle act the other way on the passive wedge.
        for (int j = 0; j < 2; ++j)
            ends[j] = passive_root_term(-w.beta, w.phi_rad, -w.delta_rad, w.psi, w.theta[j]) < 0.0;
        list_zero_root(list, w.top, w.top - w.thickness, ends);
    }
    return list;
}

}  // namespace

// In the one-end layout, which is 0 for the seabed end and anything else for the S - 10 end. The
// two-end layout ignores it and writes both ends on one row, in fields 0 to 6 and 7 to 13. It
// reserves count + 3 rows or 2 * count + 3 rows.
void write_clay_zone_intensities(SeluvotRun& run, std::FILE* f, int count, int which) {
    // kClayZoneIntensityLower and kClayZoneCoefficientBoth write one end per row; every other
    // method writes both.
    const bool one_end = design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
                         design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth;
    if (one_end) {
        pdt_row_count(f, count + 3);
        pdt_template(f, 0, "JS_TOK1.PFM");
        pdt_value(f, 99, "%s",
                  which == 0 ? "(海底面位置での土圧強度)" : "(海底面下－１０ｍ位置での土圧強度)");
    } else {
        pdt_row_count(f, 2 * count + 3);
        pdt_template(f, 0, "JS_TOK4.PFM");
    }
    const RowRange rows = land_layer_rows(run);
    const double s = run.active_seabed_level;
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LandWorkRow& r = run.earth_pressure.land_rows[i];
        // Keeps only clay rows whose bottom lies below S and whose top lies above S - 10.
        if (!clay_row(r.phi_rad) || !level_below(r.top - r.thickness, s) || !level_above(r.top, s - 10.0))
            continue;
        pdt_template(f, 0, one_end ? "JS_TOK2.PFM" : "JS_TOK5.PFM");
        if (one_end) {
            write_clay_zone_end(f, r, run.earth_pressure.active_results[i], which == 0 ? 0 : 1, 0);
        } else {
            write_clay_zone_end(f, r, run.earth_pressure.active_results[i], 0, 0);
            write_clay_zone_end(f, r, run.earth_pressure.active_results[i], 1, 7);
        }
    }
}

void write_active_coefficients(SeluvotRun& run, std::FILE* f, std::int32_t c) {
    const bool seismic = c == 1;
    const RowRange rows = land_layer_rows(run);
    // The band is counted only in the seismic case and never for kClayZoneApparentBoth, so in
    // every other case count is 0 and the function returns after the note.
    const int count =
        seismic && design.seismic_opt[kClayZoneMethod] != kClayZoneApparentBoth ? clay_band_count(run) : 0;
    // Example: 6 layers and a band give 2 * 7 + 3 + 2 = 19 rows.
    pdt_row_count(f, 2 * (rows.count() + 1) + 3 + (count > 0 ? 2 : 0));
    pdt_table_begin(f);
    const bool vertical = design.cst_value.BackfillVerticalOption == 0;
    if (seismic) {
        pdt_template(f, 0, vertical ? "JS_DTK1.PFM" : "JS_DTK11.PFM");
        pdt_running_header(f, vertical ? "JS_DTKHD.PFM" : "JS_DTHD1.PFM");
    } else {
        pdt_template(f, 0, vertical ? "JO_DTK1.PFM" : "JO_DTK11.PFM");
        pdt_running_header(f, vertical ? "JO_DTKHD.PFM" : "JO_DTHD1.PFM");
    }
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        if (seismic) {
            pdt_template(f, 0, vertical ? "JS_DTK2.PFM" : "JS_DTK21.PFM");
            write_seismic_active_row(run, f, run.earth_pressure.land_rows[i],
                                     run.earth_pressure.active_results[i]);
        } else {
            pdt_template(f, 0, vertical ? "JO_DTK2.PFM" : "JO_DTK21.PFM");
            write_normal_active_row(f, run.earth_pressure.land_rows[i], run.earth_pressure.active_results[i]);
        }
    }
    pdt_running_header(f, nullptr);
    pdt_table_end(f);
    // The note goes after the table end and is skipped when no end was flagged.
    write_zero_root_note(f, "JD_ROOT1.PFM", active_zero_roots(run, c));
    if (count == 0) return;
    // Intensity-lower writes the S - 10 end after its message, and intensity-both writes both ends
    // after its message. Coefficient-both writes the seabed end only when the top comparison flag
    // is 1. Other methods write no band table.
    switch (design.seismic_opt[kClayZoneMethod]) {
        case kClayZoneIntensityLower:
            pdt_template(f, 0, "JS_10MSG.PFM");
            write_clay_zone_intensities(run, f, count, 1);
            break;
        case kClayZoneIntensityBoth:
            pdt_template(f, 0, "JS_HKMSG.PFM");
            write_clay_zone_intensities(run, f, count, 2);
            break;
        case kClayZoneCoefficientBoth:
            if (design.seismic_opt[kClayTopComparison] == 1) write_clay_zone_intensities(run, f, count, 0);
            break;
        default:
            break;
    }
}

void write_passive_pressures(SeluvotRun& run, std::FILE* f) {
    const RowRange rows = sea_layer_rows(run);
    const bool vertical = design.cst_value.BackfillVerticalOption == 0;
    // Reserves 2 rows per layer plus 5, with no band rows on this side.
    pdt_row_count(f, 2 * (rows.count() + 1) + 3);
    pdt_table_begin(f);
    pdt_template(f, 0, vertical ? "JU_DTP11.PFM" : "JU_DTP1.PFM");
    pdt_running_header(f, vertical ? "JU_DTPHE.PFM" : "JU_DTPHD.PFM");
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
        const PassiveResultRow& p = run.earth_pressure.passive_results[i];
        const bool clay = clay_row(r.phi_rad);
        pdt_template(f, 0, vertical ? "JU_DTP22.PFM" : "JU_DTP2.PFM");
        pdt_value(f, 0, "%7.3lf", r.top);
        pdt_value(f, 1, "%7.3lf", r.top - r.thickness);
        pdt_value(f, 2, "%8.3lf", r.overburden[0]);
        pdt_value(f, 3, "%8.3lf", r.overburden[1]);
        // Clay rows dash the coefficients and, with vertical option 0, the vertical columns too.
        // The intensity and surcharge columns are always filled.
        value_or_dashes(f, 4, clay, "%8.4lf", p.kh[0]);
        value_or_dashes(f, 5, clay, "%8.4lf", p.kh[1]);
        pdt_value(f, 6, "%8.3lf", p.p_h_own[0]);
        pdt_value(f, 7, "%8.3lf", p.p_h_own[1]);
        if (vertical) {
            value_or_dashes(f, 8, clay, "%8.4lf", p.kv[0]);
            value_or_dashes(f, 9, clay, "%8.4lf", p.kv[1]);
            value_or_dashes(f, 10, clay, "%8.3lf", p.p_v[0]);
            value_or_dashes(f, 11, clay, "%8.3lf", p.p_v[1]);
        }
        // Surcharges go to fields 20 and 21 unrounded, unlike the land side's loads.
        pdt_value(f, 20, "%8.3lf", r.surcharge[0]);
        pdt_value(f, 21, "%8.3lf", r.surcharge[1]);
    }
    pdt_running_header(f, nullptr);
    pdt_table_end(f);
    write_zero_root_note(f, "JD_ROOT2.PFM", passive_zero_roots(run));
}

void write_residual_water_section(SeluvotRun& run, std::FILE* f) {
    const double pw = run.earth_pressure.pressure_common.pw;
    // A positive residual water pressure fills three fields: the water unit weight, the RWL minus
    // LWL head, and the pressure. Zero or negative takes the other template and writes no values.
    if (pw > 0.0) {
        pdt_template(f, 1, "RWL_KYO1.PFM");
        pdt_value(f, 0, "%7.3lf", design.water_gamma);
        pdt_value(f, 1, "%7.3lf", design.tide_level[kRwl] - design.tide_level[kLwl]);
        pdt_value(f, 2, "%7.3lf", pw);
    } else {
        pdt_template(f, 1, "RWL_KYO2.PFM");
    }
}

}  // namespace kova::engine
