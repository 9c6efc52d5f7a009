/*
 * Places the value labels of the pressure figure, reading the layout points that
 * prepare_pressure_figure stored and drawing through the page helpers. Every label goes through
 * put_pressure_label, which asks place_pressure_label for a position, writes one or two text lines
 * and draws the leader. place_pressure_label compares the new label's box with run.last_label_box.
 * Because of that, each family (active, passive, water, levels) calls start_label_family first and
 * then places its labels in order. The level column comes from build_level_list, which merges both
 * sides' layer tops and the water levels into one descending list.
 */
#include "engines/seluvot/pressure_labels.h"

#include <algorithm>
#include <cmath>

#include "engines/common/engine_design_data.h"
#include "engines/common/form_text.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/pressure_diagram.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

double text_length(SeluvotRun& run, int len) {
    // Each character takes half the text width: 20 characters at width 60 span 600 units.
    return len * run.diagram_layout.text_width / 2.0;
}

void draw_label_leader(SeluvotRun& run, DrawingFile& d, int x, int y, double ox, double oy, int len,
                       int side) {
    // Underlines the text at oy, runs a line at the point's height from half a width off the point
    // to half a width short of the text, then bends it to the underline's end nearer the point;
    // side 1 mirrors this on the left.
    const double t = text_length(run, len), half = run.diagram_layout.text_width / 2.0;
    if (side == 0) {
        page_line(run, d, ox, oy, ox + t, oy, 0, 2);
        page_line(run, d, x + half, y, ox - half, y, 0, 2);
        page_line(run, d, ox - half, y, ox, oy, 0, 2);
    } else {
        page_line(run, d, ox + t, oy, ox, oy, 0, 2);
        page_line(run, d, x - half, y, ox + t + half, y, 0, 2);
        page_line(run, d, ox + t + half, y, ox + t, oy, 0, 2);
    }
}

std::string value_text(const char* format, double value) {
    return data_text(format, value);
}

// The value texts carry "\U" before their "2", which takes no room.
int value_length(const std::string& text) {
    return static_cast<int>(text.size()) - 2;
}

struct LabelPoint {
    double value;
    int x, y;
    bool computed;
};

// The labels of one side's layer boundaries: each boundary gets the value just above it over the line and
// the value just below it under the line when they differ, at the point of the larger one.
template <class Layer>
void put_boundary_labels(SeluvotRun& run, DrawingFile& d, const char* format, int side, bool skip_negative,
                         const RowRange& rows, Layer layer) {
    start_label_family(run);
    if (rows.count() == 0) return;
    // prev starts as the first row's top, so the first boundary compares that value with itself
    // and gets a single line.
    LabelPoint prev = layer(rows.first, 0);
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        const LabelPoint cur = layer(i, 0);
        // Only the active side skips a boundary whose values above and below are both negative.
        if (!(skip_negative && prev.value < 0.0 && cur.value < 0.0)) {
            // On equal values the upper point is used.
            const LabelPoint& at = prev.value < cur.value ? cur : prev;
            const std::string text1 = value_text(format, prev.value), text2 = value_text(format, cur.value);
            // Points of rows the figure left undrawn were never computed, so those boundaries get
            // no label.
            if (at.computed) put_pressure_label(run, d, text1, text2, at.x, at.y, value_length(text1), side);
        }
        // This row's bottom end becomes the value above the next boundary.
        prev = layer(i, 1);
    }
    // The bottom of the last row is labelled alone.
    if (prev.computed) {
        const std::string text = value_text(format, prev.value);
        put_pressure_label(run, d, text, text, prev.x, prev.y, value_length(text), side);
    }
}

// Inserts a level into the list, highest first, unless an entry matches it within tolerance; a level
// below every entry is dropped.
void merge_level(std::vector<double>& list, double level, double tolerance) {
    // Example with tolerance 0.0001 and list {5, 2, -3}: 2.00005 is dropped as a match, 4 goes in
    // before 2, and -8 is dropped; an empty list stays empty.
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (std::fabs(list[k] - level) <= tolerance) return;
        if (list[k] < level) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(k), level);
            return;
        }
    }
}

}  // namespace

void start_label_family(SeluvotRun& run) {
    run.last_label_box = LabelBox{};
}

void place_pressure_label(SeluvotRun& run, double lx, double ly, int len, bool two, double& ox, double& oy) {
    const double t = text_length(run, len), h = run.diagram_layout.text_height;
    const LabelBox& last = run.last_label_box;
    // In these boxes y grows downward: a label reaches 1.5 text heights above its underline and,
    // with two lines, as far below it.
    const double left = lx, right = lx + t, top = ly - 1.5 * h;
    const bool across =
        (left >= last.left && left <= last.right) || (right >= last.left && right <= last.right);
    const bool down = top <= last.bottom;
    ox = lx;
    // Example at height 60: after a one-line label at oy 1000 (bottom 1000), a label asked for at
    // 1020 has top 930, overlaps, and moves to 1090 so that its top meets 1000.
    oy = across && down ? ly + last.bottom - top : ly;
    run.last_label_box = {ox, ox + t, two ? oy + 1.5 * h : oy, oy - 1.5 * h};
}

void put_pressure_label(SeluvotRun& run, DrawingFile& d, const std::string& text1, const std::string& text2,
                        int x, int y, int len, int side) {
    const DiagramLayout& l = run.diagram_layout;
    const double w = l.text_width, h = l.text_height, t = text_length(run, len);
    // Side 0 starts the text 1.5 widths right of the point; side 1 ends it 1.5 widths left of it.
    const double lx = side == 0 ? x + 1.5 * w : x - 1.5 * w - t;
    const bool two = text1 != text2;
    double ox, oy;
    place_pressure_label(run, lx, y, len, two, ox, oy);
    // The first text sits just above the underline, the second a line below it.
    page_text(run, d, ox, oy - h / 4.0, text1);
    draw_label_leader(run, d, x, y, ox, oy, len, side);
    if (two) page_text(run, d, ox, oy + h / 4.0 + h, text2);
}

void put_active_labels(SeluvotRun& run, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    put_boundary_labels(run, d, " pa=%6.3lfkN/m\\U2 ", 0, true, land_layer_rows(run),
                        [&](std::int32_t i, int end) {
                            return LabelPoint{run.earth_pressure.active_results[i].p_h[end],
                                              f.active_x[i][end], f.active_y[i][end], f.active_drawn[i]};
                        });
}

void put_passive_labels(SeluvotRun& run, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    // Passive labels go on side 1, every row counts as computed and negative values are kept.
    put_boundary_labels(run, d, " pp=%6.3lfkN/m\\U2 ", 1, false, sea_layer_rows(run),
                        [&](std::int32_t i, int end) {
                            return LabelPoint{run.earth_pressure.passive_results[i].p_h[end],
                                              f.passive_x[i][end], f.passive_y[i][end], true};
                        });
}

void put_water_labels(SeluvotRun& run, DrawingFile& d) {
    const double pw = run.earth_pressure.pressure_common.pw;
    if (!(pw > 0.0)) return;
    const PressureFigure& f = *run.pressure_figure;
    start_label_family(run);
    auto label = [&](double value, int k) {
        const std::string text = value_text(" pw=%6.3lfkN/m\\U2 ", value);
        put_pressure_label(run, d, text, text, f.water_x[k], f.water_y[k], value_length(text), 0);
    };
    // Labels go at F, at H when the ground is above the L.W.L., and at J, each with the value
    // drawn at that point.
    label(run.earth_pressure.active_results[water_start_row(run)].p_water[0], 1);
    if (ground_above_low_water(run)) label(pw, 3);
    const RowRange rows = land_layer_rows(run);
    label(run.earth_pressure.active_results[std::max(rows.end - 1, rows.first)].p_water[1], 5);
}

std::vector<double> build_level_list(SeluvotRun& run) {
    std::vector<double> list;
    const RowRange land = land_layer_rows(run);
    // The loops also take the row at each range's end, one past its last layer, when it lies
    // inside the table.
    for (std::int32_t r = land.first; r <= land.end && r < kLayerRows; ++r)
        list.push_back(run.earth_pressure.land_rows[r].top);
    const RowRange sea = sea_layer_rows(run);
    for (std::int32_t r = sea.first; r <= sea.end && r < kLayerRows; ++r)
        merge_level(list, run.earth_pressure.sea_rows[r].top, 0.0001);
    // The sea row at sea.end, clamped into the table, gives the bottom level; it is kept only when
    // it is below every level so far.
    const double sea_bottom = run.earth_pressure.sea_rows[std::clamp(sea.end, 0, kLayerRows - 1)].top;
    if (list.empty() || sea_bottom < list.back()) list.push_back(sea_bottom);
    for (double water : {design.tide_level[kRwl], design.tide_level[kLwl]})
        if (!list.empty() && !(water > list.front())) merge_level(list, water, 0.0);
    return list;
}

void put_level_labels(SeluvotRun& run, DrawingFile& d) {
    const std::vector<double> list = build_level_list(run);
    start_label_family(run);
    // All elevations go in one column 460 units inside frame_y0, each at the height of its point
    // on the wall line at intensity 0.
    const int x = run.diagram_layout.frame_y0 - 460;
    for (double level : list) {
        int ex, ey;
        earth_point(run, 0, level, ex, ey);
        const std::string text = value_text(" %+7.3lf ", level);
        // The length is the full text size, since level texts carry no \U.
        put_pressure_label(run, d, text, text, x, ey, static_cast<int>(text.size()), 0);
    }
}

}  // namespace kova::engine
