/*
 * Draws one surcharge diagram per conversion of a case, only when the ground surface is given
 * point by point. write_surcharge_diagrams builds the figure and the load polyline, fits both the
 * upright and the turned layout, and keeps the one with the larger scale. It then fits and
 * prepares the figure once more before opening a drawing file per conversion.
 * find_largest_surcharge must run first for the case, since the scale fit and the load blocks read
 * its result.
 */
#include "engines/seluvot/surcharge_diagrams.h"

#include <algorithm>
#include <cmath>

#include "engines/common/engine_design_data.h"
#include "engines/common/engine_messages.h"
#include "engines/common/form_text.h"
#include "engines/common/output_file.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/print_file.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/surcharge_conversions.h"
#include "engines/seluvot/surcharge_figure.h"

namespace kova::engine {

void find_largest_surcharge(SeluvotRun& run) {
    double largest = -999.99;
    if (design.grd_arb == 1) {
        for (int i = 0; i < kLoadStripCapacity; ++i) {
            // Strips with no load in either case add nothing.
            if (!strip_loaded(i)) continue;
            largest =
                std::max({largest, design.load_strip[i][kLoadNormal], design.load_strip[i][kLoadSeismic]});
        }
    } else {
        largest = std::max({largest, design.surf_load[kNormalCase], design.surf_load[kSeismicCase]});
    }
    run.largest_surcharge = largest;
}

void fit_surcharge_scale(SeluvotRun& run) {
    DiagramLayout& l = run.diagram_layout;
    l.arrow_scale = 1.0;
    // The largest load is drawn 200 units high. For example, a largest load of 50 kN/m2 gives a
    // scale of 4.0, so a 25 kN/m2 block stands 100 units tall.
    if (std::fabs(run.largest_surcharge) > 0.001) l.arrow_scale = 200.0 / run.largest_surcharge;
    double x_max = -999999.9, y_max = -999999.9, x_min = 999999.9, y_min = 999999.9;
    auto take = [&](double x, double y) {
        x_max = std::max(x_max, x), x_min = std::min(x_min, x);
        y_max = std::max(y_max, y), y_min = std::min(y_min, y);
    };
    const RowRange rows = land_layer_rows(run);
    // The back face's top at x = 0 is always part of the extent.
    take(0.0, run.earth_pressure.land_rows[rows.first].top);
    for (const LoadPoint& p : run.load_polyline) take(p.x, p.elevation);
    // This runs to the row count rather than to the range end, so the closing row's level also
    // sets the lower extent.
    for (std::int32_t r = rows.first; r < std::min(run.earth_pressure.land_row_cnt, kLayerRows); ++r) {
        y_max = std::max(y_max, run.earth_pressure.land_rows[r].top);
        y_min = std::min(y_min, run.earth_pressure.land_rows[r].top);
    }
    l.world_cx = (x_max + x_min) / 2.0;
    l.world_cy = (y_max + y_min) / 2.0;
    // The extent is checked before the division below, which would otherwise divide by a zero
    // width or height.
    if (std::fabs(x_max - x_min) < 0.0001) show_error_message(57);
    if (std::fabs(y_max - y_min) < 0.0001) show_error_message(63);
    // The smaller of the two fits wins, so the figure fits both ways. The 200 units held back from
    // the height match the height the largest load is drawn at.
    l.draw_scale = std::min((l.area_right - l.area_left) / std::fabs(x_max - x_min),
                            (l.area_bottom - l.area_top - 200.0) / std::fabs(y_max - y_min));
}

// The back face, ground and levels are drawn first, and then the loads, the failure line and the
// labels of the given layer.
void draw_surcharge_diagram(SeluvotRun& run, std::int32_t c, DrawingFile& d, std::int32_t layer) {
    put_back_face_line(run, d);
    draw_ground_line(run, d);
    draw_level_lines(run, d);
    draw_rwl_line(run, d);
    draw_surcharge_loads(run, d, c);
    draw_failure_line(run, d, layer);
    put_strip_numbers(run, d, layer);
    draw_strip_dimensions(run, d, layer);
    draw_zone_width(run, d, layer);
}

void write_surcharge_diagrams(SeluvotRun& run, std::int32_t c) {
    if (design.grd_arb != 1) return;
    alloc_surcharge_figure(run);
    // Method 1 gives kind 2, which adds the ground crossing of every land layer's failure line.
    // Other methods add only the reference row's crossing.
    collect_load_points(run, design.cst_value.SurchargeLoadMethod + 1);
    set_upright_layout(run);
    fit_surcharge_scale(run);
    const double upright = run.diagram_layout.draw_scale;
    set_turned_layout(run);
    fit_surcharge_scale(run);
    const double turned = run.diagram_layout.draw_scale;
    // The turned layout is kept only when its scale is strictly larger; a tie stays upright.
    run.surcharge_layout_turned = upright < turned ? 1 : 0;
    if (run.surcharge_layout_turned)
        set_turned_layout(run);
    else
        set_upright_layout(run);
    // The layout is fitted again because the last fit was made for the turned layout.
    fit_surcharge_scale(run);
    prepare_surcharge_figure(run);
    for_each_surcharge_conversion(run, [&](std::int32_t layer, int n) {
        // The name holds the case and the conversion: case 1, conversion 2 gives JKJUZ102.PZK.
        const std::string name = form_text("JKJUZ%d%02d.PZK", static_cast<int>(c), n);
        std::FILE* f = open_print_file(name.c_str());
        DrawingFile d(f, DrawingWriter::Report);
        d.begin(form_text("%s  上載荷重図[%s]", name.c_str(), case_caption(c)));
        put_frame_and_title(run, d, c == 0 ? "（上載荷重図）［常　時］" : "（上載荷重図）［地震時］",
                            run.surcharge_layout_turned);
        draw_surcharge_diagram(run, c, d, layer);
        close_print_file(f, name.c_str());
    });
    // The figure is freed per case; the next case allocates a new one.
    free_surcharge_figure(run);
}

}  // namespace kova::engine
