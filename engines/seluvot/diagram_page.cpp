/*
 * Maps section coordinates onto a drawing page in two stages and writes line, arrow, triangle,
 * text and frame records through that mapping. world_to_layout scales a section point about
 * world_cx/world_cy into the drawing area centred on layout_cx/layout_cy, and layout_to_page turns
 * the result by page_angle, shifts it by the page offset and truncates it. All of this state lives
 * in run.diagram_layout, so init_drawing_frame or a set_*_layout call must come before any record
 * is written.
 */
#include "engines/seluvot/diagram_page.h"

#include <cmath>

#include "engines/common/engine_messages.h"
#include "engines/common/transform_point.h"
#include "engines/seluvot/seluvot_state.h"

namespace kova::engine {

namespace {

void set_area(SeluvotRun& run, double left, double right, double top, double bottom) {
    DiagramLayout& l = run.diagram_layout;
    l.area_left = left;
    l.area_right = right;
    l.area_top = top;
    l.area_bottom = bottom;
    // The centre is what world_to_layout maps the world centre onto; for the upright area
    // 100..3800 by 900..5700 it is (1950, 3300).
    l.layout_cx = left + (right - left) / 2.0;
    l.layout_cy = top + (bottom - top) / 2.0;
}

// The pen and the unturned world that every layout of the page shares.
void set_pen(DiagramLayout& l) {
    // cos 1 and sin 0 leave section points unrotated, so only the page turn rotates anything.
    l.world_cos = 1, l.world_sin = 0;
    l.arrow_scale = 0.005;
    l.arrow_pitch = 100;
    l.text_height = 70, l.text_width = 75;
}

double exact_zero(double v) {
    // cos(90°) in doubles is about 6.1e-17, not 0; snapping it makes the quarter turn exact.
    return std::fabs(v) < 1e-12 ? 0.0 : v;
}

}  // namespace

int whole_units(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is caught
    // along with infinities and huge values.
    if (!(std::fabs(value) < 1e9)) show_error_message(-1, "(ERROR)-作図の座標値が計算できません.");
    // The cast cuts toward zero, so -3.7 becomes -3, not -4.
    return static_cast<int>(value);
}

void set_page_angle(SeluvotRun& run, double degrees) {
    DiagramLayout& l = run.diagram_layout;
    l.page_angle = degrees;
    l.page_cos = exact_zero(std::cos(degrees * kPi / 180.0));
    l.page_sin = exact_zero(std::sin(degrees * kPi / 180.0));
}

void init_drawing_frame(SeluvotRun& run) {
    // Starts from a zeroed record, so any field no layout function sets (draw_scale, world_cx,
    // world_cy) stays 0 until set elsewhere.
    run.diagram_layout = DiagramLayout{};
    set_upright_layout(run);
    // This must come after set_upright_layout, which would otherwise overwrite it; the first
    // layout's area starts at 500 instead of 900.
    set_area(run, 100, 3800, 500, 5700);
}

void set_upright_layout(SeluvotRun& run) {
    DiagramLayout& l = run.diagram_layout;
    l.frame_x0 = 0, l.frame_x1 = 3900;
    l.frame_y0 = 0, l.frame_y1 = 5900;
    l.title_rule_y = 300;
    set_area(run, 100, 3800, 900, 5700);
    set_pen(l);
    l.page_offset_x = 0, l.page_offset_y = 0;
    set_page_angle(run, 0);
}

void set_turned_layout(SeluvotRun& run) {
    DiagramLayout& l = run.diagram_layout;
    l.frame_x0 = 0, l.frame_x1 = 3900;
    // Frame corners run from 5900 down to 0, and the page offset of 5900 puts the turned layout
    // back onto the page.
    l.frame_y0 = 5900, l.frame_y1 = 0;
    l.title_rule_x = 300;
    // The area is 5700 wide and 2900 high in layout units, centred at (2950, 2350), and lies along
    // the long side once turned by 90°.
    set_area(run, 100, 5800, 900, 3800);
    set_pen(l);
    l.page_offset_x = 0, l.page_offset_y = 5900;
    set_page_angle(run, 90);
}

void world_to_layout(SeluvotRun& run, double x, double elevation, double& lx, double& ly) {
    const DiagramLayout& l = run.diagram_layout;
    // Elevation and the centre's elevation are negated together, which flips the vertical axis
    // while the world centre still lands on the layout centre.
    transform_point(x, -elevation, l.world_cx, -l.world_cy, l.world_cos, l.world_sin, l.draw_scale,
                    l.layout_cx, l.layout_cy, lx, ly);
}

void world_to_layout_int(SeluvotRun& run, double x, double elevation, int& lx, int& ly) {
    double fx, fy;
    world_to_layout(run, x, elevation, fx, fy);
    lx = whole_units(fx);
    ly = whole_units(fy);
}

void layout_to_page(SeluvotRun& run, double lx, double ly, int& px, int& py) {
    const DiagramLayout& l = run.diagram_layout;
    double fx, fy;
    transform_point(lx, ly, 0, 0, l.page_cos, l.page_sin, 1, l.page_offset_x, l.page_offset_y, fx, fy);
    px = whole_units(fx);
    py = whole_units(fy);
}

void page_line(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, int type,
               int weight) {
    int a, b, c, e;
    layout_to_page(run, x1, y1, a, b);
    layout_to_page(run, x2, y2, c, e);
    d.line(a, b, c, e, type, weight);
}

void page_arrow(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, int kind) {
    int a, b, c, e;
    layout_to_page(run, x1, y1, a, b);
    layout_to_page(run, x2, y2, c, e);
    d.arrow(a, b, c, e, 30, 20, kind);
}

void page_triangle(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, double x3,
                   double y3) {
    int a, b, c, e, g, h;
    layout_to_page(run, x1, y1, a, b);
    layout_to_page(run, x2, y2, c, e);
    layout_to_page(run, x3, y3, g, h);
    d.triangle(a, b, c, e, g, h, 1);
}

void page_text(SeluvotRun& run, DrawingFile& d, double x, double y, std::string_view text) {
    const DiagramLayout& l = run.diagram_layout;
    int px, py;
    layout_to_page(run, x, y, px, py);
    // The text angle is the page angle cut to whole degrees: 0 upright and 90 turned.
    d.text(px, py, l.text_height, l.text_width, whole_units(l.page_angle), 2, text);
}

void put_frame_and_title(SeluvotRun& run, DrawingFile& d, std::string_view title, int turned) {
    const DiagramLayout& l = run.diagram_layout;
    d.frame(l.frame_x0, l.frame_y0, l.frame_x1, l.frame_y1);
    // Any nonzero turned selects the vertical title rule and a title written at 90°.
    if (turned == 0) {
        d.line(l.frame_x0, l.title_rule_y, l.frame_x1, l.title_rule_y, 0, 3);
        d.title(l.frame_x0 + 100, l.title_rule_y - 75, 150, 150, 0, title);
    } else {
        d.line(l.title_rule_x, l.frame_y0, l.title_rule_x, l.frame_y1, 0, 3);
        d.title(l.frame_x0 + 225, l.frame_y0 - 100, 150, 150, 90, title);
    }
}

void angle_to_dms(double angle, int& deg, int& min, int& sec) {
    // Worked: 30.5° gives s = 109800, m = 109800, d = 108000, so 30°30'0". Because floor rounds
    // down, -0.5° gives -1° 30' 0".
    const double s = angle * 180.0 / kPi * 3600.0;
    const double m = std::floor(s / 60.0) * 60.0;
    const double d = std::floor(m / 3600.0) * 3600.0;
    deg = whole_units(d / 3600.0);
    min = whole_units((m - d) / 60.0);
    sec = whole_units(s - m);
}

void draw_water_level_mark(SeluvotRun& run, DrawingFile& d, int x, int y) {
    // The outline is three separate lines with its apex at (x, y). The three dashes at y+10, y+20
    // and y+30 shrink from 150 to 100 to 50 units long.
    page_line(run, d, x, y, x - 25, y - 50, 0, 2);
    page_line(run, d, x - 25, y - 50, x + 25, y - 50, 0, 2);
    page_line(run, d, x + 25, y - 50, x, y, 0, 2);
    page_line(run, d, x - 75, y + 10, x + 75, y + 10, 0, 2);
    page_line(run, d, x - 50, y + 20, x + 50, y + 20, 0, 2);
    page_line(run, d, x - 25, y + 30, x + 25, y + 30, 0, 2);
}

}  // namespace kova::engine
