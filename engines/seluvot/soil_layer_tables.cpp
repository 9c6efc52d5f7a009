/*
 * Prints the two layer tables of the earth-pressure report, one per side, from the rows of the
 * loaded state. Both sides read their rows through LayerView, so fields 00 to 07 come out alike.
 * The seismic case adds k' at a layer's two ends and their angles. The land side rounds k' by the
 * custom method and takes the angle from the rounded value, while the sea side prints the state's
 * k' and angles as they are. Each table is opened, headed, filled row by row, and closed after its
 * running header is cleared.
 */
#include "engines/seluvot/soil_layer_tables.h"

#include <cmath>

#include "engines/common/engine_design_data.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// The fields both row types share, copied out so that one writer serves land and sea rows.
struct LayerView {
    double top;
    double thickness;
    double phi;
    double cohesion_top;
    double cohesion_bottom;
    double gamma_used;
    double bottom() const { return top - thickness; }
    // A layer counts as clay when phi is not above zero, so a zero or negative phi prints cohesion
    // in place of an angle.
    bool clay() const { return !(phi > 0.0); }
};

LayerView land_view(SeluvotRun& run, std::int32_t i) {
    const LandWorkRow& r = run.earth_pressure.land_rows[i];
    return {r.top, r.thickness, r.phi_rad, r.cohesion[0], r.cohesion[1], r.gamma_used};
}

LayerView sea_view(SeluvotRun& run, std::int32_t i) {
    const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
    return {r.top, r.thickness, r.phi_rad, r.cohesion[0], r.cohesion[1], r.gamma_used};
}

// Fields 00 to 07, alike on both sides.
void write_layer_fields(std::FILE* f, const LayerView& v) {
    pdt_value(f, 0, "%7.3lf", v.top);
    pdt_value(f, 1, "%7.3lf", v.bottom());
    pdt_value(f, 2, "%6.3lf", v.thickness);
    // Clay rows dash the angle field and print cohesion at top and bottom; sand rows print the
    // angle and dash both cohesion fields.
    if (v.clay()) {
        pdt_dashes(f, 3, 3);
        pdt_value(f, 4, "%8.3lf", v.cohesion_top);
        pdt_value(f, 5, "%8.3lf", v.cohesion_bottom);
    } else {
        pdt_value(f, 3, "%6.1lf", display_degrees(v.phi));
        pdt_dashes(f, 4, 4);
        pdt_dashes(f, 5, 4);
    }
    pdt_value(f, 6, "%8.3lf", v.gamma_used);
    // Field 07 is the layer's weight per unit area, rounded to 0.001: 2.5 m at 18.0 gives 45.000.
    pdt_value(f, 7, "%8.3lf", round_half_even(v.thickness * v.gamma_used, 3));
}

// The first page's template and the running header each get the angle in field 99 and the friction
// in field 98, so a continued page repeats them.
void write_table_head(std::FILE* f, bool seismic, double angle, double friction) {
    pdt_template(f, 1, seismic ? "JS_DTT1.PFM" : "JO_DTT1.PFM");
    pdt_value(f, 99, "%5.1lf", angle);
    pdt_value(f, 98, "%5.1lf", friction);
    pdt_running_header(f, seismic ? "JS_DTTHD.PFM" : "JO_DTTHD.PFM");
    pdt_value(f, 99, "%5.1lf", angle);
    pdt_value(f, 98, "%5.1lf", friction);
}

// k' at one end as the land table prints it, with its angle.
void write_rounded_k(std::FILE* f, int k_field, int angle_field, double k) {
    // The angle is taken from the rounded k', so the printed angle agrees with the printed
    // coefficient.
    const double shown = rounded_seismic_coefficient(k);
    pdt_value(f, k_field, "%6.2lf", shown);
    pdt_value(f, angle_field, "%6.1lf", display_degrees(std::atan(shown)));
}

}  // namespace

void write_land_layer_table(SeluvotRun& run, std::FILE* f, std::int32_t c) {
    const bool seismic = c == 1;
    const RowRange rows = land_layer_rows(run);
    const double s = run.active_seabed_level;
    const double rwl = design.tide_level[kRwl];
    // Clay layers that end inside the band below the seabed get a note when the intensities there are
    // interpolated.
    int band_rows = 0;
    // The note is counted only under the both-ends intensity method. A row counts when it is clay,
    // ends at least 0.0001 below the seabed, and has its top above the level 10 below the seabed.
    if (seismic && design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) {
        for (std::int32_t i = rows.first; i < rows.end; ++i) {
            const LayerView v = land_view(run, i);
            if (v.clay() && s - v.bottom() >= 0.0001 && level_above(v.top, s - 10.0)) ++band_rows;
        }
    }
    pdt_table_begin(f);
    // Seismic tables declare their row count: three lines a layer, six for the head, and two more
    // when the note follows. For example, four layers with the note give 20.
    if (seismic) pdt_row_count(f, 3 * rows.count() + 6 + (band_rows > 0 ? 2 : 0));
    write_table_head(f, seismic, design.surf_angle, design.cst_value.WallFrictionAngle);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LayerView v = land_view(run, i);
        pdt_template(f, 0, seismic ? "JS_DTT2.PFM" : "JO_DTT2.PFM");
        write_layer_fields(f, v);
        if (!seismic) continue;
        // The upper end's k' is always printed. The lower end may be dashed below.
        write_rounded_k(f, 8, 10, run.earth_pressure.land_rows[i].layer_k[0]);
        const double bottom = v.bottom();
        const bool below_water = level_below(bottom, rwl);
        // A clay layer is in the band when its bottom lies below the seabed but not deeper than 10
        // below it.
        const bool in_band = v.clay() && level_below(bottom, s) && !level_below(bottom, s - 10.0);
        // The lower end is dashed only under water, under either clay-zone intensity method, and
        // when the bottom lies strictly above the band's lower edge.
        const bool dashed = below_water &&
                            (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityLower ||
                             design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth) &&
                            in_band && level_above(bottom, s - 10.0);
        if (dashed) {
            pdt_dashes(f, 9, 3);
            pdt_dashes(f, 11, 3);
        } else {
            write_rounded_k(f, 9, 11, run.earth_pressure.land_rows[i].layer_k[1]);
        }
        // Under the both-ends method, a row under water in the band gets the mark in field 99 that
        // the note below the table refers to.
        if (design.seismic_opt[kClayZoneMethod] == kClayZoneIntensityBoth && below_water && in_band)
            pdt_value(f, 99, "%s", "※");
    }
    // The running header is cleared before the table ends, so pages after the table do not repeat
    // it.
    pdt_running_header(f, nullptr);
    pdt_table_end(f);
    // The note is printed after the table, once, whatever the number of rows it concerns.
    if (band_rows > 0) pdt_template(f, 0, "JS_DLMSG.PFM");
}

void write_sea_layer_table(SeluvotRun& run, std::FILE* f, std::int32_t c) {
    const bool seismic = c == 1;
    const RowRange rows = sea_layer_rows(run);
    pdt_table_begin(f);
    // The sea side's wall friction acts the other way; 0 - delta keeps a zero from printing as -0.0.
    write_table_head(f, seismic, design.seabed_angle, 0.0 - design.cst_value.WallFrictionAngle);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        pdt_template(f, 0, seismic ? "JS_DTT2.PFM" : "JO_DTT2.PFM");
        write_layer_fields(f, sea_view(run, i));
        if (!seismic) continue;
        const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
        // Sea k' is printed without the custom rounding, and its angles come from the state's
        // theta values rather than from atan of k'.
        pdt_value(f, 8, "%6.2lf", r.layer_k[0]);
        pdt_value(f, 9, "%6.2lf", r.layer_k[1]);
        pdt_value(f, 10, "%6.1lf", display_degrees(r.theta[0]));
        pdt_value(f, 11, "%6.1lf", display_degrees(r.theta[1]));
    }
    pdt_running_header(f, nullptr);
    pdt_table_end(f);
}

}  // namespace kova::engine
