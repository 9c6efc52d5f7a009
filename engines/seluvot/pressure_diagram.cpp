/*
 * Lays out the case's pressure figure, draws it into its own drawing file and links that file into
 * the report. write_pressure_diagram runs the steps in a fixed order. It allocates the figure, has
 * set_diagram_layout fix the frame and drawing area, and has fit_diagram_scales derive one scale
 * for intensities and one for elevations from the extremes of the results. prepare_pressure_figure
 * then turns every layer end and water point into integer layout points, and
 * draw_pressure_diagrams draws from those points alone. Preparing the figure trims land rows whose
 * active intensity crosses zero inside the layer, writing the new top, thickness and zero
 * intensity back into the run.
 */
#include "engines/seluvot/pressure_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/engine_design_data.h"
#include "engines/common/engine_messages.h"
#include "engines/common/form_text.h"
#include "engines/common/print_description.h"
#include "engines/common/round_half_even.h"
#include "engines/common/transform_point.h"
#include "engines/seluvot/diagram_page.h"
#include "engines/seluvot/layer_pieces.h"
#include "engines/seluvot/pressure_labels.h"
#include "engines/seluvot/print_file.h"
#include "engines/seluvot/report_values.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

// Elevation of the highest land layer top, the upper end of the wall line and of the elevation
// range.
double z_top(SeluvotRun& run) {
    return run.earth_pressure.land_rows[land_layer_rows(run).first].top;
}

// Elevation of the lower end of the figure: the top of the last counted sea row, with a count of 0
// or one past the table clamped to a valid index.
double z_bottom(SeluvotRun& run) {
    return run.earth_pressure.sea_rows[std::clamp(run.earth_pressure.sea_row_cnt - 1, 0, kLayerRows - 1)].top;
}

// The real page point of an integer layout point.
struct PagePoint {
    double x, y;
};

// Rotates the layout point by the page angle at scale 1 and shifts it by the page offsets, giving
// the page point before any rounding.
PagePoint page_point(SeluvotRun& run, int lx, int ly) {
    const DiagramLayout& l = run.diagram_layout;
    PagePoint p;
    transform_point(lx, ly, 0, 0, l.page_cos, l.page_sin, 1, l.page_offset_x, l.page_offset_y, p.x, p.y);
    return p;
}

// Type 0 is used for outlines and type 1 for the diagonals that split an area into two triangles.
void line(DrawingFile& d, const PagePoint& a, const PagePoint& b, int type = 0) {
    d.line(whole_units(a.x), whole_units(a.y), whole_units(b.x), whole_units(b.y), type, 2);
}

// An area number at the mean of its corners.
void number_at(DrawingFile& d, int number, std::initializer_list<PagePoint> corners) {
    // Example: corners (0,0), (300,0) and (0,300) average to (100,100), so the number is written
    // at (130,115), 60 units high and turned 90.
    double x = 0, y = 0;
    for (const PagePoint& p : corners) x += p.x, y += p.y;
    x /= static_cast<double>(corners.size());
    y /= static_cast<double>(corners.size());
    d.text(whole_units(x) + 30, whole_units(y) + 15, 60, 60, 90, 2, std::to_string(number));
}

void diagram_title(SeluvotRun& run, DrawingFile& d, double lx, double ly, const char* title) {
    int px, py;
    // The point is converted to the page first, and the title uses the page angle so it turns with
    // the figure.
    layout_to_page(run, whole_units(lx), whole_units(ly), px, py);
    d.text(px, py, 100, 100, whole_units(run.diagram_layout.page_angle), 2, title);
}

// The outline and the numbers of one layer, its pieces as the force tables list them.
void draw_layer(SeluvotRun& run, DrawingFile& d, int wall_x, const int (&x)[2], const int (&y)[2], double a,
                double b, int& number) {
    // p1 and p3 lie on the wall at the layer's top and bottom, p2 and p4 at the intensities a and
    // b there.
    const PagePoint p1 = page_point(run, wall_x, y[0]), p2 = page_point(run, x[0], y[0]);
    const PagePoint p3 = page_point(run, wall_x, y[1]), p4 = page_point(run, x[1], y[1]);
    // A zero or negative end gets no horizontal edge, so a triangle ending at the wall is closed
    // only by its sloping side and the wall.
    if (a > 0.0) line(d, p1, p2);
    if (b > 0.0) line(d, p3, p4);
    line(d, p2, p4);
    // number is shared by all layers of one diagram, so the areas run 1, 2, 3 ... from the first
    // row on.
    switch (layer_pieces(a, b)) {
        case LayerPieces::None:
            break;
        case LayerPieces::Rectangle:
            number_at(d, ++number, {p1, p2, p3, p4});
            break;
        case LayerPieces::BottomTriangle:
            number_at(d, ++number, {p1, p3, p4});
            break;
        case LayerPieces::TopTriangle:
            number_at(d, ++number, {p1, p2, p3});
            break;
        case LayerPieces::TwoTriangles:
            // The type 1 diagonal p2-p3 splits the trapezoid into a triangle on the top intensity
            // and one on the bottom intensity.
            line(d, p2, p3, 1);
            number_at(d, ++number, {p1, p2, p3});
            number_at(d, ++number, {p2, p3, p4});
            break;
    }
}

void draw_active_diagram(SeluvotRun& run, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    const RowRange rows = land_layer_rows(run);
    int number = 0;
    for (std::int32_t i = rows.first; i < rows.end; ++i) {
        // Rows left undrawn by prepare_pressure_figure, where neither end is positive, get no
        // outline and no number.
        if (!f.active_drawn[i]) continue;
        draw_layer(run, d, f.wall_x[0], f.active_x[i], f.active_y[i],
                   run.earth_pressure.active_results[i].p_h[0], run.earth_pressure.active_results[i].p_h[1],
                   number);
    }
    // With no land rows there is no last row to place the title under.
    if (rows.count() == 0) return;
    const std::int32_t last = rows.end - 1;
    // The title sits 350 units left of the midpoint between the wall and the last row's bottom
    // intensity, and 150 units past that row's bottom.
    diagram_title(run, d, (f.wall_x[0] + f.active_x[last][1]) * 0.5 - 3.5 * 100,
                  f.active_y[last][1] + 1.5 * 100, "（主働土圧図）");
}

void draw_passive_diagram(SeluvotRun& run, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    const RowRange rows = sea_layer_rows(run);
    int number = 0;
    // Every sea row is drawn; there is no skip as on the active side.
    for (std::int32_t i = rows.first; i < rows.end; ++i)
        draw_layer(run, d, f.wall_x[0], f.passive_x[i], f.passive_y[i],
                   run.earth_pressure.passive_results[i].p_h[0], run.earth_pressure.passive_results[i].p_h[1],
                   number);
    if (rows.count() == 0) return;
    const std::int32_t last = rows.end - 1;
    diagram_title(run, d, (f.wall_x[0] + f.passive_x[last][1]) * 0.5 - 3.5 * 100,
                  f.passive_y[last][1] + 1.5 * 100, "（受働土圧図）");
}

void draw_water_diagram(SeluvotRun& run, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    PagePoint p[6];
    for (int k = 0; k < 6; ++k) p[k] = page_point(run, f.water_x[k], f.water_y[k]);
    const PagePoint &e = p[0], &fp = p[1], &g = p[2], &h = p[3], &i = p[4], &j = p[5];
    const double q0 = run.earth_pressure.active_results[water_start_row(run)].p_water[0];
    int number = 0;
    // A zero pressure at the start row leaves the area beginning in a point at E, with no top
    // edge.
    if (q0 > 0.0) line(d, e, fp);
    PagePoint upper_left = e, upper_right = fp;
    // With the ground above the L.W.L. the area splits there: above it the two triangles E-F-G and
    // F-G-H, or the single triangle E-G-H when q0 is zero, growing to pw at H.
    if (ground_above_low_water(run)) {
        line(d, g, h);
        line(d, fp, h);
        if (q0 > 0.0) {
            line(d, fp, g, 1);
            number_at(d, ++number, {e, fp, g});
            number_at(d, ++number, {fp, g, h});
        } else {
            number_at(d, ++number, {e, g, h});
        }
        // The lower area then begins at the L.W.L. instead of the start row.
        upper_left = g, upper_right = h;
    }
    line(d, i, j);
    line(d, upper_right, j);
    line(d, e, i);
    // With the ground at or below the L.W.L. this is the only area and is numbered 1.
    number_at(d, ++number, {upper_left, upper_right, i, j});
    diagram_title(run, d, (f.water_x[4] + f.water_x[5]) * 0.5 - 350, f.water_y[5] + 150, "（残留水圧図）");
}

}  // namespace

std::int32_t water_start_row(SeluvotRun& run) {
    const std::int32_t first = land_layer_rows(run).first;
    // The residual-water row is taken only when it is a later row than the first land row and
    // inside the table; otherwise the diagram starts at the first land row.
    return run.earth_pressure.rwl_row > first && run.earth_pressure.rwl_row < kLayerRows
               ? run.earth_pressure.rwl_row
               : first;
}

bool ground_above_low_water(SeluvotRun& run) {
    return z_top(run) > design.tide_level[kLwl];
}

void alloc_pressure_figure(SeluvotRun& run) {
    alloc_figure(run.pressure_figure, 32);
}

void free_pressure_figure(SeluvotRun& run) {
    run.pressure_figure.reset();
}

void set_diagram_layout(SeluvotRun& run) {
    DiagramLayout& l = run.diagram_layout;
    l.frame_x0 = 0, l.title_rule_x = 300, l.frame_x1 = 3900;
    l.frame_y0 = 5900, l.frame_y1 = 0;
    // These give a drawing area of x 100 to 3700 and y 600 to 3500; the right edge comes from
    // frame_y0 and the bottom from frame_x1, with the page turned by 90 below.
    l.area_left = l.frame_x0 + 100;
    l.area_top = l.frame_y1 + 600;
    l.area_right = l.frame_y0 - 2200;
    l.area_bottom = l.frame_x1 - 400;
    l.world_cos = 1, l.world_sin = 0;
    l.text_height = 60, l.text_width = 60;
    l.page_offset_x = 0, l.page_offset_y = 5900;
    set_page_angle(run, 90);
}

void fit_diagram_scales(SeluvotRun& run) {
    DiagramLayout& l = run.diagram_layout;
    PressureScales& s = run.pressure_scales;
    // The x range spans everything drawn side by side (negated passive intensities and active
    // earth plus water pressure) and sets the horizontal scale; the p range leaves water out and
    // only centres the earth diagrams.
    double x_max = -999999.9, p_max = -999999.9, x_min = 999999.9, p_min = 999999.9;
    auto take = [](double v, double& hi, double& lo) {
        if (v > hi) hi = v;
        if (v < lo) lo = v;
    };
    // Both loops start at row 0 and stop one short of the clamped count, so the last counted row
    // of each side adds nothing to the ranges.
    for (std::int32_t i = 0; i + 1 < std::min(run.earth_pressure.sea_row_cnt, kLayerRows); ++i) {
        for (double v :
             {-run.earth_pressure.passive_results[i].p_h[0], -run.earth_pressure.passive_results[i].p_h[1]}) {
            take(v, x_max, x_min);
            take(v, p_max, p_min);
        }
    }
    for (std::int32_t i = 0; i + 1 < std::min(run.earth_pressure.land_row_cnt, kLayerRows); ++i) {
        const ActiveResultRow& a = run.earth_pressure.active_results[i];
        for (int e = 0; e < 2; ++e) {
            take(a.p_h[e] + a.p_water[e], x_max, x_min);
            take(a.p_h[e], p_max, p_min);
        }
    }
    const double top = z_top(run), bottom = z_bottom(run);
    if (std::fabs(x_max - x_min) < 0.0001) show_error_message(57);
    if (std::fabs(top - bottom) < 0.0001) show_error_message(63);
    const double dx = std::fabs(x_max - x_min);
    const double pw = run.earth_pressure.pressure_common.pw;
    // Example: an x range of 100 kN/m2 over the 3600-unit width gives 36 units per kN/m2, and 29 m
    // of elevation over the 2900-unit height gives 100 units per m.
    s.intensity_scale = (l.area_right - l.area_left) / dx;
    l.draw_scale = (l.area_bottom - l.area_top) / std::fabs(top - bottom);
    // The earth diagrams get the part of the x range left after pw, and the water diagram the pw
    // part, both at the same scale.
    const double earth_width = (dx - pw) * s.intensity_scale, water_width = pw * s.intensity_scale;
    // The earth diagrams are centred 570 units into the area, the water diagram 600 units past
    // their right edge; both share the vertical centre, so a level lies at the same height in
    // each.
    s.earth_layout_cx = l.area_left + 570 + earth_width / 2.0;
    l.layout_cx = l.area_left + 570 + earth_width + 600 + water_width / 2.0;
    s.earth_layout_cy = l.layout_cy = l.area_top + (l.area_bottom - l.area_top) / 2.0;
    // These world centres map onto the layout centres above: the middle of the p range, the middle
    // elevation, and pw/2 for water.
    s.earth_world_cx = (p_max + p_min) / 2.0;
    s.earth_world_cy = (top + bottom) / 2.0;
    s.water_world_cx = pw / 2.0;
}

void earth_point(SeluvotRun& run, double p, double z, int& x, int& y) {
    const DiagramLayout& l = run.diagram_layout;
    const PressureScales& s = run.pressure_scales;
    double fx, fy;
    // The elevation and its centre both enter negated, and each axis has its own scale:
    // intensity_scale across, draw_scale down.
    transform_point_xy(p, -z, s.earth_world_cx, -s.earth_world_cy, l.world_cos, l.world_sin,
                       s.intensity_scale, l.draw_scale, s.earth_layout_cx, s.earth_layout_cy, fx, fy);
    x = whole_units(fx);
    y = whole_units(fy);
}

void water_point(SeluvotRun& run, double q, double z, int& x, int& y) {
    const DiagramLayout& l = run.diagram_layout;
    const PressureScales& s = run.pressure_scales;
    double fx, fy;
    // The vertical centre and scale are the earth diagrams' own; only the horizontal placement
    // differs.
    transform_point_xy(q, -z, s.water_world_cx, -s.earth_world_cy, l.world_cos, l.world_sin,
                       s.intensity_scale, l.draw_scale, l.layout_cx, l.layout_cy, fx, fy);
    x = whole_units(fx);
    y = whole_units(fy);
}

void prepare_pressure_figure(SeluvotRun& run) {
    PressureFigure& f = *run.pressure_figure;
    // The wall line runs at intensity 0 from the top to the bottom elevation.
    earth_point(run, 0, z_top(run), f.wall_x[0], f.wall_y[0]);
    earth_point(run, 0, z_bottom(run), f.wall_x[1], f.wall_y[1]);
    const RowRange land = land_layer_rows(run);
    for (std::int32_t i = land.first; i < land.end; ++i) {
        LandWorkRow& r = run.earth_pressure.land_rows[i];
        double& a = run.earth_pressure.active_results[i].p_h[0];
        const double b = run.earth_pressure.active_results[i].p_h[1];
        // Layers with no positive end keep active_drawn unset and stay out of both the diagram and
        // its labels.
        if (a < 0.0 && b <= 0.0) continue;
        if (a < 0.0 && 0.0 < b) {
            // Only the part below the zero crossing carries pressure: the layer starts there.
            const double t = r.top, h = r.thickness;
            // Example: top 5, thickness 4, a = -10, b = 30 puts the zero 10*4/40 = 1 below the
            // top, so the layer becomes top 4.000, thickness 3.000 and a is set to 0 in the run; a
            // second call then finds a = 0 and changes nothing.
            r.top = round_half_even(t - std::fabs(a) * h / (b - a), 3);
            r.thickness = round_half_even(h * b / (b - a), 3);
            a = 0.0;
        }
        earth_point(run, a, r.top, f.active_x[i][0], f.active_y[i][0]);
        earth_point(run, b, r.top - r.thickness, f.active_x[i][1], f.active_y[i][1]);
        f.active_drawn[i] = true;
    }
    const RowRange sea = sea_layer_rows(run);
    for (std::int32_t i = sea.first; i < sea.end; ++i) {
        const SeaWorkRow& r = run.earth_pressure.sea_rows[i];
        // Passive intensities are negated so their diagram lies on the other side of the wall line
        // from the active one.
        earth_point(run, -run.earth_pressure.passive_results[i].p_h[0], r.top, f.passive_x[i][0],
                    f.passive_y[i][0]);
        earth_point(run, -run.earth_pressure.passive_results[i].p_h[1], r.top - r.thickness,
                    f.passive_x[i][1], f.passive_y[i][1]);
    }
    const std::int32_t start = water_start_row(run);
    const double q0 = run.earth_pressure.active_results[start].p_water[0],
                 pw = run.earth_pressure.pressure_common.pw;
    water_point(run, 0, run.earth_pressure.land_rows[start].top, f.water_x[0], f.water_y[0]);
    water_point(run, q0, run.earth_pressure.land_rows[start].top, f.water_x[1], f.water_y[1]);
    // G and H are set only when the ground lies above the L.W.L., H at pw; otherwise they stay 0
    // and are never drawn.
    if (ground_above_low_water(run)) {
        water_point(run, 0, design.tide_level[kLwl], f.water_x[2], f.water_y[2]);
        water_point(run, pw, design.tide_level[kLwl], f.water_x[3], f.water_y[3]);
    }
    // With an empty land range, last falls back to the first index instead of the row before it.
    const std::int32_t last = std::max(land.end - 1, land.first);
    const double base = run.earth_pressure.land_rows[last].top - run.earth_pressure.land_rows[last].thickness;
    water_point(run, 0, base, f.water_x[4], f.water_y[4]);
    water_point(run, run.earth_pressure.active_results[last].p_water[1], base, f.water_x[5], f.water_y[5]);
}

void draw_pressure_diagrams(SeluvotRun& run, std::int32_t, DrawingFile& d) {
    const PressureFigure& f = *run.pressure_figure;
    page_line(run, d, f.wall_x[0], f.wall_y[0], f.wall_x[1], f.wall_y[1], 0, 2);
    draw_active_diagram(run, d);
    draw_passive_diagram(run, d);
    // The labels read the prepared points and go on after the outlines; the water diagram and its
    // labels appear only when pw is positive.
    put_active_labels(run, d);
    put_passive_labels(run, d);
    if (run.earth_pressure.pressure_common.pw > 0.0) {
        draw_water_diagram(run, d);
        put_water_labels(run, d);
    }
    put_level_labels(run, d);
}

void write_pressure_diagram(SeluvotRun& run, std::FILE* report, std::int32_t c) {
    // The order matters: the scales need the layout's drawing area, and the points need the
    // scales.
    alloc_pressure_figure(run);
    set_diagram_layout(run);
    fit_diagram_scales(run);
    prepare_pressure_figure(run);
    // Case 0 writes DOATU_Z0.PZK and case 1 DOATU_Z1.PZK.
    const std::string name = form_text("DOATU_Z%1d.PZK", whole_units(c));
    std::FILE* f = open_print_file(name.c_str());
    DrawingFile d(f, DrawingWriter::Report);
    const std::string first = name + "  土圧・残留水圧図[" + case_caption(c) + "]";
    d.begin(first);
    // Case 0 gets the normal-condition title, any other case the seismic one.
    put_frame_and_title(run, d, c == 0 ? "（土圧・残留水圧図）［常　時］" : "（土圧・残留水圧図）［地震時］",
                        1);
    draw_pressure_diagrams(run, c, d);
    close_print_file(f, name.c_str());
    // The figure is released once the drawing file is closed; the report then refers to that file
    // by name only.
    free_pressure_figure(run);
    pdt_drawing(report, 1, name.c_str());
}

}  // namespace kova::engine
