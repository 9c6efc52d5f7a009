/*
 * Builds and draws the surcharge figure. collect_load_points gathers the ground points, with the
 * failure lines' ground crossings, into the run's load polyline. prepare_surcharge_figure turns
 * that polyline, the back face, the level lines and the water line into layout units, and starts
 * each horizontal line at the ground. The draw and put functions then write lines, load blocks,
 * arrows, failure lines, strip numbers and dimensions to a DrawingFile. The figure must be
 * allocated, and prepared after the layout's scale is fitted, before any drawing call reads its
 * points.
 */
#include "engines/seluvot/surcharge_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "engines/common/engine_design_data.h"
#include "engines/common/engine_messages.h"
#include "engines/common/form_text.h"
#include "engines/common/plane_geometry.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// A land row whose top equals this value, within 0.0001, has no level line or level text.
constexpr double kTopMarker = 999.99;

bool is_top_marker(double top) {
    return std::fabs(top - kTopMarker) < 0.0001;
}

// A land row index the tables hold, or -1.
std::int32_t land_row_index(std::int32_t i) {
    return i >= 0 && i < kLayerRows ? i : -1;
}

// A failure line's ground point is added only when it lies strictly between two ground points, and
// it carries the loads of the left one. A point exactly at a ground point adds nothing, since that
// point is already in the polyline.
void append_failure_point(SeluvotRun& run, std::int32_t row, const GroundProfilePoint& p,
                          const GroundProfilePoint& q) {
    if (land_row_index(row) < 0) return;
    const LandWorkRow& r = run.earth_pressure.land_rows[row];
    if (p.dx < r.wedge_x[1] && r.wedge_x[1] < q.dx)
        run.load_polyline.push_back({r.wedge_x[1], r.wedge_y[1], {p.q_normal, p.q_seismic}});
}

// Label widths are reckoned from this byte count, so a multibyte character counts for each of its
// bytes.
int byte_length(std::string_view text) {
    return static_cast<int>(text.size());
}

// The point of the polyline where the deepest failure line meets the ground surface.
bool is_last_failure_point(SeluvotRun& run, const LoadPoint& p) {
    const std::int32_t last = last_land_layer(run);
    if (last < 0) return false;
    const LandWorkRow& r = run.earth_pressure.land_rows[last];
    // The polyline point matches when both coordinates lie within 0.0001 of the deepest layer's
    // wedge ground point.
    return std::fabs(p.x - r.wedge_x[1]) < 0.0001 && std::fabs(p.elevation - r.wedge_y[1]) < 0.0001;
}

}  // namespace

double strip_x(int strip, int bound) {
    // A strip bound measured from the first ground point: a bound at 12.0 with the first point at
    // 2.0 gives 10.0.
    return design.load_strip[strip][bound] - design.grd_x[0];
}

bool strip_loaded(int strip) {
    // Loads are compared in hundredths through whole_units, so a strip is empty only when both
    // cases come to zero hundredths.
    return whole_units(design.load_strip[strip][kLoadNormal] * 100.0) != 0 ||
           whole_units(design.load_strip[strip][kLoadSeismic] * 100.0) != 0;
}

std::int32_t last_land_layer(SeluvotRun& run) {
    const RowRange rows = land_layer_rows(run);
    // The deepest layer row of the range, or -1 when the range is empty.
    return rows.end > rows.first ? rows.end - 1 : -1;
}

void alloc_surcharge_figure(SeluvotRun& run) {
    // Message 31 is shown when the figure cannot be allocated.
    alloc_figure(run.surcharge_figure, 31);
}

void free_surcharge_figure(SeluvotRun& run) {
    run.surcharge_figure.reset();
}

void collect_load_points(SeluvotRun& run, int kind) {
    // The polyline is rebuilt from scratch for each case.
    run.load_polyline.clear();
    const GroundProfilePoint* g = run.earth_pressure.ground_profile;
    const std::int32_t n = std::min(run.earth_pressure.ground_pt_cnt, kGroundProfilePoints);
    // Each ground segment adds its start point and then any crossing inside it, so crossings sit
    // between the points they lie between.
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        run.load_polyline.push_back({g[i].dx, g[i].elevation, {g[i].q_normal, g[i].q_seismic}});
        // Kinds 1 and 3 add the crossing of the surcharge reference row only, and kind 2 adds that
        // of every land layer. Any other kind adds ground points only.
        if (kind == 1 || kind == 3) {
            append_failure_point(run, run.earth_pressure.surcharge_ref_row, g[i], g[i + 1]);
        } else if (kind == 2) {
            const RowRange rows = land_layer_rows(run);
            for (std::int32_t r = rows.first; r < rows.end; ++r) append_failure_point(run, r, g[i], g[i + 1]);
        }
    }
}

void prepare_surcharge_figure(SeluvotRun& run) {
    SurchargeFigure& f = *run.surcharge_figure;
    const DiagramLayout& l = run.diagram_layout;
    const RowRange rows = land_layer_rows(run);
    // The back face runs at x = 0 from the first layer's top down to the top of the table's last
    // row, clamped into the table.
    world_to_layout_int(run, 0, run.earth_pressure.land_rows[rows.first].top, f.back_x_top, f.back_y_top);
    world_to_layout_int(
        run, 0,
        run.earth_pressure.land_rows[std::clamp(run.earth_pressure.land_row_cnt - 1, 0, kLayerRows - 1)].top,
        f.back_x_bottom, f.back_y_bottom);
    const std::size_t n = run.load_polyline.size();
    f.pt_x.assign(n, 0), f.pt_y.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        world_to_layout_int(run, run.load_polyline[i].x, run.load_polyline[i].elevation, f.pt_x[i],
                            f.pt_y[i]);
    const std::int32_t row_cnt = std::clamp(run.earth_pressure.land_row_cnt, 0, kLayerRows);
    for (std::int32_t r = 0; r < row_cnt; ++r) {
        // Marker rows keep whatever their level arrays held, and every later pass skips them too.
        if (is_top_marker(run.earth_pressure.land_rows[r].top)) continue;
        world_to_layout_int(run, 0, run.earth_pressure.land_rows[r].top, f.level_x[r][0], f.level_y[r][0]);
        // Each level line starts at the back face and runs level to the right edge of the area.
        f.level_x[r][1] = whole_units(l.area_right);
        f.level_y[r][1] = f.level_y[r][0];
    }
    // The water line is set up the same way at the kRwl tide level.
    world_to_layout_int(run, 0, design.tide_level[kRwl], f.rwl_x_start, f.rwl_y_start);
    f.rwl_x_end = whole_units(l.area_right);
    f.rwl_y_end = f.rwl_y_start;

    // Each line starts at its last crossing with the ground surface.
    auto clip = [&](int& x0, int& y0, int x1, int y1, std::size_t i) {
        double cx, cy;
        // A return of 0 from intersect_segments is taken as a crossing, and the line's start moves
        // to it.
        if (intersect_segments(x0, y0, x1, y1, f.pt_x[i], f.pt_y[i], f.pt_x[i + 1], f.pt_y[i + 1], cx, cy) ==
            0) {
            x0 = whole_units(cx);
            // A level line stays level: the crossing's y is its own, whatever the last bit of the division.
            if (y0 != y1) y0 = whole_units(cy);
        }
    };
    // Every line is tested against each ground segment in order, so a crossing with a later
    // segment replaces an earlier one.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::int32_t r = 0; r < row_cnt; ++r) {
            if (is_top_marker(run.earth_pressure.land_rows[r].top)) continue;
            clip(f.level_x[r][0], f.level_y[r][0], f.level_x[r][1], f.level_y[r][1], i);
        }
        clip(f.rwl_x_start, f.rwl_y_start, f.rwl_x_end, f.rwl_y_end, i);
    }
}

void put_back_face_line(SeluvotRun& run, DrawingFile& d) {
    const SurchargeFigure& f = *run.surcharge_figure;
    page_line(run, d, f.back_x_top, f.back_y_top, f.back_x_bottom, f.back_y_bottom, 0, 2);
}

void draw_ground_line(SeluvotRun& run, DrawingFile& d) {
    const SurchargeFigure& f = *run.surcharge_figure;
    for (std::size_t i = 0; i + 1 < f.pt_x.size(); ++i)
        page_line(run, d, f.pt_x[i], f.pt_y[i], f.pt_x[i + 1], f.pt_y[i + 1], 0, 2);
}

namespace {

// A level text stands left of the line's end: two characters of room and half its own length.
int level_text_x(SeluvotRun& run, int end_x, std::string_view text) {
    const int w = run.diagram_layout.text_width;
    // For example, with a text width of 20, the 5-byte text "+3.50" ending at 1000 starts at 1000
    // - 40 - 50 = 910.
    return end_x - 2 * w - (byte_length(text) * w) / 2;
}

}  // namespace

void draw_level_lines(SeluvotRun& run, DrawingFile& d) {
    const SurchargeFigure& f = *run.surcharge_figure;
    const std::int32_t row_cnt = std::clamp(run.earth_pressure.land_row_cnt, 0, kLayerRows);
    for (std::int32_t r = 0; r < row_cnt; ++r) {
        const double top = run.earth_pressure.land_rows[r].top;
        // A row whose top lies at the water level is left to draw_rwl_line, which draws that line
        // with its own label.
        if (is_top_marker(top) || std::fabs(top - design.tide_level[kRwl]) < 0.0001) continue;
        page_line(run, d, f.level_x[r][0], f.level_y[r][0], f.level_x[r][1], f.level_y[r][1], 0, 2);
        const std::string text = data_text("%+1.2lf", top);
        page_text(run, d, level_text_x(run, f.level_x[r][1], text), f.level_y[r][1], text);
    }
}

void draw_rwl_line(SeluvotRun& run, DrawingFile& d) {
    const SurchargeFigure& f = *run.surcharge_figure;
    page_line(run, d, f.rwl_x_start, f.rwl_y_start, f.rwl_x_end, f.rwl_y_end, 0, 2);
    const std::string text = data_text("R.W.L. %+1.2lf", design.tide_level[kRwl]);
    const int x = level_text_x(run, f.rwl_x_end, text);
    page_text(run, d, x, f.rwl_y_end, text);
    // The water mark stands 1.5 text widths left of where the label starts.
    draw_water_level_mark(run, d, whole_units(x - 1.5 * run.diagram_layout.text_width), f.rwl_y_end);
}

void draw_surcharge_loads(SeluvotRun& run, DrawingFile& d, std::int32_t c) {
    // With no surcharge of any size, no blocks or arrows are drawn.
    if (std::fabs(run.largest_surcharge) < 0.001) return;
    SurchargeFigure& f = *run.surcharge_figure;
    const DiagramLayout& l = run.diagram_layout;
    const std::size_t n = run.load_polyline.size();
    f.arrow_x.assign(n, 0), f.arrow_y.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        world_to_layout_int(run, run.load_polyline[i].x, run.load_polyline[i].elevation, f.arrow_x[i],
                            f.arrow_y[i]);

    // previous starts at the marker so that the first loaded segment draws its left edge. top
    // follows the highest edge of the current block for its label, and carry is the distance
    // already covered since the last arrow.
    double previous = kTopMarker, top = 99999.99, carry = 0.0;
    int block = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const LoadPoint& a = run.load_polyline[i];
        const LoadPoint& b = run.load_polyline[i + 1];
        const double q = a.load[c], q_next = b.load[c];
        const double x1 = f.arrow_x[i], y1 = f.arrow_y[i], x2 = f.arrow_x[i + 1], y2 = f.arrow_y[i + 1];
        // A segment with zero load or no width breaks the block; setting previous to zero makes
        // the next loaded segment draw its left edge.
        if (q == 0.0 || std::fabs(x1 - x2) < 0.0001) {
            previous = 0.0;
            continue;
        }
        // The block stands h above the ground. Layout y grows downward, so the block's upper edge
        // is y - h and top keeps the smallest of these.
        const double h = q * l.arrow_scale;
        top = std::min({top, y1 - h, y2 - h});
        // Vertical edges are drawn only where the load changes, so adjoining segments with equal
        // loads join into one block.
        if (previous != q) page_line(run, d, x1, y1, x1, whole_units(y1 - h), 0, 1);
        page_line(run, d, x1, whole_units(y1 - h), x2, whole_units(y2 - h), 0, 1);
        if (q_next != q) page_line(run, d, x2, whole_units(y2 - h), x2, y2, 0, 1);

        // Arrows at the pitch along the block, the spacing carried over from the segment before.
        const double length = (b.x - a.x) * l.draw_scale, p = l.arrow_pitch;
        const int m = whole_units(length / p);
        const double rest = length - (m * p - carry);
        int count = m + whole_units(rest / p);
        // Arrows that would fall on the segment's end are dropped. For example, a length of 300 at
        // a pitch of 100 with no carry gives m = 3 and rest = 0, so count = 2 and arrows stand at
        // 100 and 200.
        if (std::fabs(rest) < 0.0001) --count;
        if (std::fabs(rest - p) < 0.0001) --count;
        double last_xa = 0.0;
        for (int k = 0; k < count; ++k) {
            // The first arrow stands one pitch minus the carry past x1, keeping the spacing of the
            // segment before.
            const double xa = x1 - carry + p * (k + 1);
            // The arrow's foot follows the ground's slope along the segment.
            const double ya = y1 - (k * p + p - carry) * (b.elevation - a.elevation) * l.draw_scale / length;
            page_arrow(run, d, whole_units(xa), whole_units(ya - h), whole_units(xa), whole_units(ya), 1);
            last_xa = xa;
        }
        const bool ends_drawing = is_last_failure_point(run, b);
        if (q_next == q && !ends_drawing) {
            // carry keeps the distance from the last arrow to the segment's end; with no arrow
            // drawn, it is the segment's width.
            carry = count > 0 ? x1 + length - last_xa : x2 - x1;
        } else {
            // A block ends where the load changes or at the deepest failure line's ground point.
            // Its label is written there and block numbering moves on.
            carry = 0.0;
            if (block < kLoadStripCapacity) {
                const std::string text =
                    data_text(c == 0 ? "ｗ\\D%d =%6.2lf kN/m\\U2" : "ｗ\\D%d'=%6.2lf kN/m\\U2", block + 1, q);
                // The label centres on the strip with the same number as the block, with the
                // strip's end cut at the last ground point.
                const double last_ground =
                    design.grd_x[std::clamp(design.grd_cnt - 1, 0, kGroundPointCapacity - 1)];
                const double xs = (design.load_strip[block][kLoadXmin] +
                                   std::min(design.load_strip[block][kLoadXmax], last_ground)) /
                                      2.0 -
                                  design.grd_x[0];
                double lx, ly;
                world_to_layout(run, xs, 0.0, lx, ly);
                page_text(run, d, whole_units(lx - (byte_length(text) - 2) * l.text_width / 4.0),
                          whole_units(top - l.text_height / 4.0), text);
            }
            ++block;
            top = 99999.99;
            // Nothing beyond the deepest failure line's ground point is drawn.
            if (ends_drawing) break;
        }
        previous = q;
    }
}

void put_angle_mark(SeluvotRun& run, DrawingFile& d, int x, int y, double angle) {
    const double r = 1.5 * run.diagram_layout.text_width;
    // The triangle spans from the horizontal to the line's angle, with a radius of 1.5 text
    // widths.
    page_triangle(run, d, whole_units(x + r), y, x, y, whole_units(x + std::cos(angle) * r),
                  whole_units(y - std::sin(angle) * r));
}

void put_angle_text(SeluvotRun& run, DrawingFile& d, int x, int y, double angle) {
    int deg, min, sec;
    angle_to_dms(angle, deg, min, sec);
    const std::string text = data_text("ζ=%3d°%2d′%2d″", deg, min, sec);
    page_text(run, d, whole_units(x + 1.5 * run.diagram_layout.text_width), y, text);
}

void draw_failure_line(SeluvotRun& run, DrawingFile& d, std::int32_t layer) {
    const SurchargeFigure& f = *run.surcharge_figure;
    const double scale = run.diagram_layout.draw_scale;
    // The row below is clamped into the table for the deepest layer.
    const std::int32_t below = std::min(layer + 1, kLayerRows - 1);
    // The line starts where the level line below the layer starts, and climbs row by row up to the
    // first layer.
    int x = f.level_x[below][0], y = f.level_y[below][0];
    for (std::int32_t r = layer; r >= land_layer_rows(run).first; --r) {
        // Each row uses its own angle for this layer's failure line.
        const double angle = run.earth_pressure.land_rows[r].fail_angle_for[layer];
        const double thickness = run.earth_pressure.land_rows[r].thickness;
        // Each step rises the row's thickness and runs thickness / tan(angle) sideways. For
        // example, 2.0 m at 45° with a scale of 50 moves 100 right and 100 up.
        const int ex = x + whole_units(thickness / std::tan(angle) * scale);
        const int ey = y - whole_units(thickness * scale);
        page_line(run, d, x, y, ex, ey, 0, 1);
        put_angle_mark(run, d, x, y, angle);
        put_angle_text(run, d, x, y, angle);
        x = ex, y = ey;
    }
    int gx, gy;
    world_to_layout_int(run, run.earth_pressure.land_rows[layer].wedge_x[1],
                        run.earth_pressure.land_rows[layer].wedge_y[1], gx, gy);
    // The last piece joins the top of the first layer to the line's ground point.
    page_line(run, d, x, y, gx, gy, 0, 1);
}

void put_strip_numbers(SeluvotRun& run, DrawingFile& d, std::int32_t layer) {
    const LandWorkRow& r = run.earth_pressure.land_rows[layer];
    const DiagramLayout& l = run.diagram_layout;
    for (int i = 0; i < kLoadStripCapacity; ++i) {
        // A strip with its fill centre at (0, 0) gets no number.
        if (r.fill_cx[i] == 0.0 && r.fill_cy[i] == 0.0) continue;
        double lx, ly;
        world_to_layout(run, r.fill_cx[i], r.fill_cy[i], lx, ly);
        const std::string text = data_text("%d", i + 1);
        page_text(run, d, whole_units(lx - l.text_width / 4.0), whole_units(ly + l.text_height / 2.0), text);
    }
}

void place_dimension_label(SeluvotRun& run, int index, std::vector<DimensionLabel>& slots, int text_bytes,
                           double length, double x0, double y0, double& x, double& y) {
    const DiagramLayout& l = run.diagram_layout;
    // The label is t wide and is centred over the dimension from x0. For example, 8 bytes at a
    // text width of 20 give t = 80.
    const double t = text_bytes * l.text_width / 2.0;
    const double a = x0 + length * l.draw_scale / 2.0 - t / 2.0;
    int level = 4;
    // The label takes the lowest of three rows whose labels all end before it starts. When all
    // three are taken, it goes on a fourth.
    for (int candidate = 1; candidate <= 3; ++candidate) {
        bool taken = false;
        for (const DimensionLabel& s : slots)
            if (s.level == candidate && s.x + s.length * l.text_width / 2.0 >= a) taken = true;
        if (!taken) {
            level = candidate;
            break;
        }
    }
    x = a;
    // Each row above the first moves the label up 1.25 text heights.
    y = y0 - l.text_height / 4.0 - (level - 1) * 1.25 * l.text_height;
    slots[index] = {level, whole_units(x), whole_units(y), text_bytes};
}

void draw_strip_dimensions(SeluvotRun& run, DrawingFile& d, std::int32_t layer) {
    std::vector<DimensionLabel> slots;
    try {
        // Message 34 is shown when the seven label slots cannot be had.
        slots.resize(7);
    } catch (const std::bad_alloc&) {
        show_error_message(34);
    }
    const double zone_end = run.earth_pressure.land_rows[layer].wedge_x[1];
    int used = 0;
    for (int i = 0; i < kLoadStripCapacity; ++i) {
        if (!strip_loaded(i)) continue;
        const double x_min = strip_x(i, kLoadXmin);
        // Strips are walked in order, so the first loaded strip that starts past the zone's end
        // ends the walk.
        if (zone_end < x_min) break;
        // The dimension is cut at the zone's end.
        const double x_end = std::min(strip_x(i, kLoadXmax), zone_end);
        double ax, ay, bx, by;
        world_to_layout(run, x_min, 0.0, ax, ay);
        world_to_layout(run, x_end, 0.0, bx, by);
        const int xa = whole_units(ax), xb = whole_units(bx);
        // Dimensions run at a fixed height of 600, with end ticks from 580 to 620.
        page_arrow(run, d, xa, 600, xb, 600, 2);
        page_line(run, d, xa, 580, xa, 620, 0, 1);
        page_line(run, d, xb, 580, xb, 620, 0, 1);
        const std::string text = data_text("%1.4lfm", x_end - x_min);
        double tx, ty;
        place_dimension_label(run, used++, slots, byte_length(text), x_end - x_min, xa, 600, tx, ty);
        page_text(run, d, whole_units(tx), whole_units(ty), text);
    }
}

void draw_zone_width(SeluvotRun& run, DrawingFile& d, std::int32_t layer) {
    const SurchargeFigure& f = *run.surcharge_figure;
    const DiagramLayout& l = run.diagram_layout;
    // Without ground points there is no start for the width.
    if (f.pt_x.empty()) return;
    const double width = run.earth_pressure.land_rows[layer].wedge_length[1];
    const int x0 = f.pt_x[0];
    // The zone width is drawn half a text height above the first ground point, from that point to
    // the wedge length at the drawing scale.
    const int y0 = whole_units(f.pt_y[0] - l.text_height / 2.0);
    const int x1 = whole_units(x0 + width * l.draw_scale);
    page_arrow(run, d, x0, y0, x1, y0, 2);
    page_line(run, d, x0, y0 - 20, x0, y0 + 20, 0, 1);
    page_line(run, d, x1, y0 - 20, x1, y0 + 20, 0, 1);
    const std::string text = data_text("%1.4lfm", width);
    // The text is centred on the dimension by its byte count and stands 1.5 text heights below the
    // arrow.
    page_text(run, d, whole_units(x0 + width * l.draw_scale / 2.0 - byte_length(text) * l.text_width / 4.0),
              whole_units(y0 + 1.5 * l.text_height), text);
}

}  // namespace kova::engine
