/*
 * Prints the apparent seismic coefficient tables of the land (active) and sea (passive) sides, the
 * clay-zone interpolation table that may follow the land table, and the notes on the chosen
 * methods. design.seismic_opt[kApparentSeismicMethod] picks both the template family and the row
 * writer of each side. kClayZoneMethod decides which land values are dashed in the clay band below
 * the seabed and which interpolation table is printed. Land rows are judged against the residual
 * water level and sea rows against the L.W.L. Each writer prints into a file it is given, reading
 * the run's earth-pressure rows.
 */
#include "engines/seluvot/apparent_seismic_sections.h"

#include <algorithm>
#include <cmath>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// A friction angle of 0.0001 rad or less marks a clay row; a NaN counts as clay too, since the
// test is negated.
bool clay_row(double phi) {
    return !(phi > 0.0001);
}

// The band of the clay zone, from the seabed S down to S - 10.
bool top_in_clay_zone(const SeluvotRun& run, double top) {
    // The top counts when it is at most 0.001 above the seabed and strictly above S − 10. With S =
    // −5, a top at −4.9995 is in and one at −15 is out.
    const double s = run.active_seabed_level;
    return (top < s || std::fabs(top - s) <= 0.001) && top > s - 10.0;
}
bool bottom_in_clay_zone(const SeluvotRun& run, double bottom) {
    const double s = run.active_seabed_level;
    // The bottom uses the shared level comparisons instead of the 0.001 tolerance of the top test.
    return level_below(bottom, s) && level_above(bottom, s - 10.0);
}

// k' of one end of a land row as the tables show it: an apparent coefficient that was computed is
// rounded by the custom method, unless the coefficient was entered directly.
double shown_land_k(const LandWorkRow& r, int end) {
    // Only a computed apparent coefficient is rounded, and only when the method is not the entered
    // one; a k' given directly prints as stored.
    const double k = r.layer_k[end];
    if (r.k_kind[end] == kApparentSeismicCoef &&
        design.seismic_opt[kApparentSeismicMethod] != kApparentEntered)
        return rounded_seismic_coefficient(k);
    return k;
}

// The dash conditions of one land row, shared by the three tables.
struct LandRowTerms {
    // Holds references to the run and the row, so a LandRowTerms lives only while its row is
    // written.
    const SeluvotRun& run;
    const LandWorkRow& r;
    double top, bottom;
    // The water tests are against the residual water level tide_level[kRwl];
    // bottom_at_or_above_water also holds at that level itself.
    bool clay, top_above_water, bottom_at_or_above_water;

    LandRowTerms(const SeluvotRun& run_state, const LandWorkRow& row)
        : run(run_state),
          r(row),
          top(row.top),
          bottom(row.top - row.thickness),
          clay(clay_row(row.phi_rad)),
          top_above_water(level_above(row.top, design.tide_level[kRwl])),
          bottom_at_or_above_water(!level_below(row.top - row.thickness, design.tide_level[kRwl])) {}

    // Only the intensity-both method dashes values at a clay top in the zone; both intensity
    // methods dash them at a clay bottom.
    bool clay_top_in_zone() const {
        return design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth && clay &&
               top_in_clay_zone(run, top);
    }
    bool clay_bottom_in_zone() const {
        return (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
                design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) &&
               clay && bottom_in_clay_zone(run, bottom);
    }
    // k' at the top, with the residual-water rule of the two tables that have it.
    bool top_k_dashed(bool residual_water_rule) const {
        // A top on the residual water level, within 0.0001, dashes k' only under option 1 and only
        // in the tables that pass the rule.
        const bool on_water = std::fabs(top - design.tide_level[kRwl]) <= 0.0001 &&
                              design.seismic_opt[kRwlCoefficientOption] == 1;
        return top_above_water || (residual_water_rule && on_water) || clay_top_in_zone();
    }
    bool bottom_k_dashed() const { return bottom_at_or_above_water || clay_bottom_in_zone(); }
    // Angles are dashed only below the water in the clay zone; above the water the angle of k'
    // still prints even though k' itself is dashed.
    bool top_angle_dashed() const { return !top_above_water && clay_top_in_zone(); }
    bool bottom_angle_dashed() const { return !bottom_at_or_above_water && clay_bottom_in_zone(); }
};

void value_or_dashes(std::FILE* f, int field, bool dashed, int dashes, const char* format, double value) {
    if (dashed)
        pdt_dashes(f, field, dashes);
    else
        pdt_value(f, field, format, value);
}

// Fields 0 to 2 of each row: top, bottom and thickness.
void write_extent(std::FILE* f, double top, double thickness) {
    pdt_value(f, 0, "%7.3lf", top);
    pdt_value(f, 1, "%7.3lf", top - thickness);
    pdt_value(f, 2, "%6.3lf", thickness);
}

// Fields first_field to first_field + 3 hold k' at the top and bottom, then their angles. Each
// angle is atan of the shown k' in degrees; a k' of 0.20 gives about 11.3.
void write_land_k_and_angles(std::FILE* f, const LandRowTerms& t, int first_field, bool residual_water_rule) {
    const double k_top = shown_land_k(t.r, 0), k_bottom = shown_land_k(t.r, 1);
    value_or_dashes(f, first_field, t.top_k_dashed(residual_water_rule), 3, "%6.2lf", k_top);
    value_or_dashes(f, first_field + 1, t.bottom_k_dashed(), 3, "%6.2lf", k_bottom);
    value_or_dashes(f, first_field + 2, t.top_angle_dashed(), 3, "%6.1lf", display_degrees(std::atan(k_top)));
    value_or_dashes(f, first_field + 3, t.bottom_angle_dashed(), 3, "%6.1lf",
                    display_degrees(std::atan(k_bottom)));
}

// Land row of 荒井・横井: k' starts at field 8 with the residual-water rule, and the overburdens from
// the residual water are dashed when the top is above it.
void write_land_arayoko_row(const SeluvotRun& run, std::FILE* f, const LandWorkRow& r) {
    const LandRowTerms t(run, r);
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_sat);
    pdt_value(f, 4, "%8.3lf", r.gamma_used);
    value_or_dashes(f, 5, t.top_above_water, 4, "%8.3lf", r.ovb_sat_from_rwl);
    value_or_dashes(f, 6, t.top_above_water, 4, "%8.3lf", r.ovb_sub_from_rwl);
    // The surcharge is rounded half-even to 2 decimals before printing.
    pdt_value(f, 7, "%8.2lf", round_half_even(r.surcharge[1], 2));
    write_land_k_and_angles(f, t, 8, true);
}

// Land row of Niken: the water pressure is γw × depth at each end, dashed above the water; k'
// starts at field 10 without the residual-water rule.
void write_land_niken_row(const SeluvotRun& run, std::FILE* f, const LandWorkRow& r) {
    const LandRowTerms t(run, r);
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_used);
    pdt_value(f, 4, "%8.3lf", r.overburden[0]);
    pdt_value(f, 5, "%8.3lf", r.overburden[1]);
    pdt_value(f, 6, "%8.2lf", round_half_even(r.surcharge[0], 2));
    pdt_value(f, 7, "%8.2lf", round_half_even(r.surcharge[1], 2));
    value_or_dashes(f, 8, t.top_above_water, 4, "%8.3lf", design.water_gamma * r.water_depth[0]);
    value_or_dashes(f, 9, t.bottom_at_or_above_water, 4, "%8.3lf", design.water_gamma * r.water_depth[1]);
    write_land_k_and_angles(f, t, 10, false);
}

// Land row of the remaining methods: the extent, γsat, and k' from field 4 with the residual-water
// rule.
void write_land_hyojn_row(const SeluvotRun& run, std::FILE* f, const LandWorkRow& r) {
    const LandRowTerms t(run, r);
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_sat);
    write_land_k_and_angles(f, t, 4, true);
}

// Sea rows show the stored k'; above the L.W.L. and in clay there is none.
void write_sea_arayoko_row(std::FILE* f, const SeaWorkRow& r) {
    const double lwl = design.tide_level[kLwl], bottom = r.top - r.thickness;
    const bool clay = clay_row(r.phi_rad), top_above = level_above(r.top, lwl);
    const bool bottom_at_or_above = !level_below(bottom, lwl);
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_sat);
    pdt_value(f, 4, "%8.3lf", r.gamma_used);
    value_or_dashes(f, 5, top_above, 4, "%8.3lf", r.ovb_sat_from_lwl);
    value_or_dashes(f, 6, top_above, 4, "%8.3lf", r.ovb_sub_from_lwl);
    pdt_value(f, 7, "%8.2lf", round_half_even(r.surcharge[1], 2));
    // k' is dashed above the L.W.L. or in clay. The angles are dashed in clay only and come from
    // the stored θ, not from k'.
    value_or_dashes(f, 8, top_above || clay, 3, "%6.2lf", r.layer_k[0]);
    value_or_dashes(f, 9, bottom_at_or_above || clay, 3, "%6.2lf", r.layer_k[1]);
    value_or_dashes(f, 10, clay, 3, "%6.1lf", display_degrees(r.theta[0]));
    value_or_dashes(f, 11, clay, 3, "%6.1lf", display_degrees(r.theta[1]));
}

void write_sea_niken_row(std::FILE* f, const SeaWorkRow& r) {
    const double lwl = design.tide_level[kLwl], bottom = r.top - r.thickness;
    const bool clay = clay_row(r.phi_rad);
    // One dash condition covers both the water pressure and k' at each end.
    const bool top_dashed = level_above(r.top, lwl) || clay;
    const bool bottom_dashed = !level_below(bottom, lwl) || clay;
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_used);
    pdt_value(f, 4, "%8.3lf", r.overburden[0]);
    pdt_value(f, 5, "%8.3lf", r.overburden[1]);
    pdt_value(f, 6, "%8.2lf", round_half_even(r.surcharge[0], 2));
    pdt_value(f, 7, "%8.2lf", round_half_even(r.surcharge[1], 2));
    value_or_dashes(f, 8, top_dashed, 4, "%8.3lf", design.water_gamma * r.water_depth[0]);
    value_or_dashes(f, 10, top_dashed, 3, "%6.2lf", r.layer_k[0]);
    value_or_dashes(f, 9, bottom_dashed, 4, "%8.3lf", design.water_gamma * r.water_depth[1]);
    value_or_dashes(f, 11, bottom_dashed, 3, "%6.2lf", r.layer_k[1]);
    value_or_dashes(f, 12, clay, 3, "%6.1lf", display_degrees(r.theta[0]));
    value_or_dashes(f, 13, clay, 3, "%6.1lf", display_degrees(r.theta[1]));
}

void write_sea_hyojn_row(std::FILE* f, const SeaWorkRow& r) {
    const double lwl = design.tide_level[kLwl], bottom = r.top - r.thickness;
    const bool clay = clay_row(r.phi_rad);
    // Here a top exactly on the L.W.L., within 0.0001, also dashes k'.
    const bool top_dashed = level_above(r.top, lwl) || clay || std::fabs(r.top - lwl) <= 0.0001;
    write_extent(f, r.top, r.thickness);
    pdt_value(f, 3, "%8.3lf", r.gamma_sat);
    value_or_dashes(f, 4, top_dashed, 3, "%6.2lf", r.layer_k[0]);
    value_or_dashes(f, 5, !level_below(bottom, lwl) || clay, 3, "%6.2lf", r.layer_k[1]);
    value_or_dashes(f, 6, clay, 3, "%6.1lf", display_degrees(r.theta[0]));
    value_or_dashes(f, 7, clay, 3, "%6.1lf", display_degrees(r.theta[1]));
}

// The head of a side's table: its first page, the running head and the page after the rows.
struct TableFamily {
    const char* first;
    const char* head;
    const char* row;
    const char* last;  // null: none
};

// Every method other than 荒井・横井 and Niken, the entered and general ones included, uses the HYOJN
// pages.
TableFamily table_family() {
    switch (design.seismic_opt[kApparentSeismicMethod]) {
        case kApparentAraiYokoi:
            return {"ARAYOKO1.PFM", "ARAYOKOH.PFM", "ARAYOKO2.PFM", "ARAYOKO3.PFM"};
        case kApparentNiken:
            return {"NIKEN1.PFM", "NIKEN_HD.PFM", "NIKEN2.PFM", nullptr};
        default:
            return {"HYOJN1.PFM", "HYOJN_HD.PFM", "HYOJN2.PFM", nullptr};
    }
}

// The table of one side; above_water_sum is the overburden above the water of the last layer row, which
// only the method of 荒井・横井 prints.
template <class WriteRow>
void write_side_table(std::FILE* f, const char* side, const RowRange& rows, double above_water_sum,
                      WriteRow write_row) {
    const TableFamily t = table_family();
    const bool sums = design.seismic_opt[kApparentSeismicMethod] == kApparentAraiYokoi;
    // Three lines per row plus six, so 4 rows give 18.
    pdt_row_count(f, 3 * rows.count() + 6);
    pdt_table_begin(f);
    pdt_template(f, 0, t.first);
    // The side name goes on the first page only. The coefficient and the sum go on both the first
    // page and the running head, so each page shows them.
    pdt_value(f, 99, "%s", side);
    pdt_value(f, 98, "%6.2lf", design.seismic_coef.design_ep);
    if (sums) pdt_value(f, 97, "%8.3lf", above_water_sum);
    pdt_running_header(f, t.head);
    pdt_value(f, 98, "%6.2lf", design.seismic_coef.design_ep);
    if (sums) pdt_value(f, 97, "%8.3lf", above_water_sum);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        pdt_template(f, 0, t.row);
        write_row(f, i);
    }
    if (t.last) pdt_template(f, 0, t.last);
    pdt_running_header(f, nullptr);
    pdt_table_end(f);
}

// The last layer row of a side, whose sums reach down the whole side.
std::int32_t last_layer_row(std::int32_t row_cnt) {
    // Two below the row count, kept within the table: 7 rows give row 5, and 1 row gives row 0.
    return std::clamp(row_cnt - 2, 0, kLayerRows - 1);
}

// The clay rows of the land side that reach into the band below the seabed.
template <class Visit>
void for_clay_band_rows(SeluvotRun& run, Visit visit) {
    const RowRange rows = land_layer_rows(run);
    const double s = run.active_seabed_level;
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LandWorkRow& r = run.earth_pressure.land_rows[i];
        // Rows that overlap the band have their bottom below S and their top above S − 10, so a
        // row straddling the seabed counts.
        if (clay_row(r.phi_rad) && level_below(r.top - r.thickness, s) && level_above(r.top, s - 10.0))
            visit(r);
    }
}

// count must equal the number of rows for_clay_band_rows visits, because the page's row count is
// sized from it as 2·count + 5.
void write_interpolated_k(SeluvotRun& run, std::FILE* f, int count) {
    const double s = run.active_seabed_level;
    pdt_row_count(f, 2 * count + 5);
    pdt_template(f, 0, "HOKAN01.PFM");
    for_clay_band_rows(run, [&](const LandWorkRow& r) {
        const double bottom = r.top - r.thickness;
        pdt_template(f, 0, "HOKAN02.PFM");
        pdt_value(f, 0, "%6.2lf", r.top);
        pdt_value(f, 1, "%6.2lf", bottom);
        pdt_value(f, 2, "%8.2lf", r.zone_k[0]);
        // k' at the top is dashed for a row that straddles the seabed; k' at the bottom is dashed
        // when the bottom lies on S − 10 within 0.001.
        value_or_dashes(f, 3, level_above(r.top, s) && level_below(bottom, s), 5, "%10.2lf", r.layer_k[0]);
        value_or_dashes(f, 4, std::fabs(bottom - (s - 10.0)) <= 0.001, 5, "%10.2lf", r.layer_k[1]);
    });
}

double zone_degrees(const LandWorkRow& r) {
    // Plain radians to degrees, without display_degrees.
    return r.zone_theta[0] * 180.0 / kPi;
}

void write_interpolated_intensities(SeluvotRun& run, std::FILE* f, int count) {
    const double s = run.active_seabed_level;
    pdt_row_count(f, 2 * count + 6);
    // The head and row templates follow the apparent method, as in table_family.
    const char* head = design.seismic_opt[kApparentSeismicMethod] == kApparentAraiYokoi ? "HOKAN11.PFM"
                       : design.seismic_opt[kApparentSeismicMethod] == kApparentNiken   ? "HOKAN21.PFM"
                                                                                        : "HOKAN31.PFM";
    const char* row = design.seismic_opt[kApparentSeismicMethod] == kApparentAraiYokoi ? "HOKAN12.PFM"
                      : design.seismic_opt[kApparentSeismicMethod] == kApparentNiken   ? "HOKAN22.PFM"
                                                                                       : "HOKAN32.PFM";
    pdt_template(f, 0, head);
    for_clay_band_rows(run, [&](const LandWorkRow& r) {
        pdt_template(f, 0, row);
        pdt_value(f, 0, "%6.2lf", r.top);
        pdt_value(f, 1, "%6.2lf", r.top - r.thickness);
        if (design.seismic_opt[kApparentSeismicMethod] == kApparentAraiYokoi) {
            // The zone depth is printed as the fixed 10 m of the band.
            pdt_value(f, 2, "%6.2lf", 10.0);
            pdt_value(f, 3, "%8.3lf", r.ovb_sat_to_seabed);
            pdt_value(f, 4, "%8.3lf", r.ovb_sub_to_seabed);
            pdt_value(f, 5, "%6.2lf", r.zone_k[0]);
            pdt_value(f, 6, "%6.1lf", zone_degrees(r));
        } else if (design.seismic_opt[kApparentSeismicMethod] == kApparentNiken) {
            // The depth of water over the seabed, from the crest when the land starts below the water.
            double water = design.tide_level[kRwl] - s;
            // A residual water level of +1.0 over a seabed at −8.0 gives 9 m. When rwl_row is not
            // past land_start and the option is 1, the top of the first land layer row replaces
            // the residual water level.
            if (run.earth_pressure.rwl_row <= run.earth_pressure.land_start &&
                design.cst_value.NikenResidualWaterOption == 1)
                water = run.earth_pressure.land_rows[land_layer_rows(run).first].top - s;
            pdt_value(f, 2, "%8.3lf", r.zone_overburden[0]);
            pdt_value(f, 3, "%8.3lf", design.water_gamma * water);
            pdt_value(f, 4, "%6.2lf", r.zone_k[0]);
            pdt_value(f, 5, "%6.1lf", zone_degrees(r));
        } else {
            pdt_value(f, 2, "%8.3lf", r.gamma_sat);
            pdt_value(f, 3, "%6.2lf", r.zone_k[0]);
            pdt_value(f, 4, "%6.1lf", zone_degrees(r));
        }
    });
}

}  // namespace

void write_seismic_interpolation(SeluvotRun& run, std::FILE* f, int count) {
    // Only the coefficient-both and intensity-both clay-zone methods have an interpolation table.
    if (design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth) write_interpolated_k(run, f, count);
    if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth)
        write_interpolated_intensities(run, f, count);
}

// The method note comes first, then field 99 with "(1)" or "(2)" by design.grd_arb, then the
// clay-zone message.
void write_apparent_seismic_notes(std::FILE* f) {
    switch (design.seismic_opt[kApparentSeismicMethod]) {
        case kApparentEntered:
            pdt_template(f, 0, "MIKAKE3.PFM");
            pdt_value(f, 98, "%6.2lf", design.seismic_coef.apparent);
            break;
        case kApparentGeneral:
            pdt_template(f, 0, "MIKAKE2.PFM");
            break;
        case kApparentNiken:
            pdt_template(f, 0, "MIKAKE1A.PFM");
            // Niken notes say where each water depth is measured from, set by the residual-water
            // (field 98) and front-water (field 97) options.
            pdt_value(f, 98, "%s",
                      design.cst_value.NikenResidualWaterOption == 0 ? "実残留水位位置からの深さ。"
                                                                     : "天端位置からの深さ。");
            pdt_value(f, 97, "%s",
                      design.cst_value.NikenFrontWaterOption == 0 ? "L.W.L位置からの深さ。"
                                                                  : "設計海底面位置からの深さ。");
            break;
        default:
            pdt_template(f, 0, "MIKAKE4.PFM");
            break;
    }
    pdt_value(f, 99, "%s", design.grd_arb == 0 ? "(1)" : "(2)");
    switch (design.seismic_opt[kClayZoneMethod]) {
        case kClayZoneIntensityLower:
            pdt_template(f, 0, "SND_MSG2.PFM");
            break;
        case kClayZoneApparentBoth:
            pdt_template(f, 0, "SND_MSG1.PFM");
            break;
        case kClayZoneIntensityBoth:
            pdt_template(f, 0, "SND_MSG4.PFM");
            break;
        default:
            pdt_template(f, 0, "SND_MSG3.PFM");
            break;
    }
}

// Prints the land table, its sum taken from the overburden above the residual water of the last
// layer row. The interpolation table follows when the clay-zone method has one and at least one
// clay row falls in the band.
void write_active_apparent_seismic(SeluvotRun& run, std::FILE* f) {
    write_side_table(
        f, "1) 主働側", land_layer_rows(run),
        run.earth_pressure.land_rows[last_layer_row(run.earth_pressure.land_row_cnt)].ovb_above_rwl,
        [&run](std::FILE* file, std::int32_t i) {
            switch (design.seismic_opt[kApparentSeismicMethod]) {
                case kApparentAraiYokoi:
                    write_land_arayoko_row(run, file, run.earth_pressure.land_rows[i]);
                    break;
                case kApparentNiken:
                    write_land_niken_row(run, file, run.earth_pressure.land_rows[i]);
                    break;
                default:
                    write_land_hyojn_row(run, file, run.earth_pressure.land_rows[i]);
                    break;
            }
        });
    if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth ||
        design.seismic_opt[kClayZoneMethod] == kClayZoneCoefficientBoth) {
        int count = 0;
        // Counted with the same visitor the interpolation tables use, so the page's row count
        // matches what they print.
        for_clay_band_rows(run, [&](const LandWorkRow&) { ++count; });
        if (count > 0) write_seismic_interpolation(run, f, count);
    }
}

// Prints the sea table, summed above the L.W.L.; the sea side has no interpolation table.
void write_passive_apparent_seismic(SeluvotRun& run, std::FILE* f) {
    write_side_table(
        f, "2) 受働側", sea_layer_rows(run),
        run.earth_pressure.sea_rows[last_layer_row(run.earth_pressure.sea_row_cnt)].ovb_above_lwl,
        [&run](std::FILE* file, std::int32_t i) {
            switch (design.seismic_opt[kApparentSeismicMethod]) {
                case kApparentAraiYokoi:
                    write_sea_arayoko_row(file, run.earth_pressure.sea_rows[i]);
                    break;
                case kApparentNiken:
                    write_sea_niken_row(file, run.earth_pressure.sea_rows[i]);
                    break;
                default:
                    write_sea_hyojn_row(file, run.earth_pressure.sea_rows[i]);
                    break;
            }
        });
}

}  // namespace kova::engine
