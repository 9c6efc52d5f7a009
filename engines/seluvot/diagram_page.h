#pragma once
// The page model of this engine's figures: one layout record with the frame, the drawing area, the
// scales and the turn of the page, the two-stage transform from section coordinates (metres,
// elevations) through integer layout units to the page, and the records every figure shares.

#include <string_view>

#include "report_records/drawing_file.h"

namespace kova::engine {

struct SeluvotRun;

struct DiagramLayout {
    int frame_x0, frame_x1;
    int frame_y0, frame_y1;  // first and second corner: a turned frame runs from 5900 to 0
    int title_rule_y;        // upright pages
    int title_rule_x;        // turned pages
    double area_left, area_right, area_top, area_bottom;
    double layout_cx, layout_cy;  // centre of the area
    double world_cos, world_sin;
    double draw_scale;          // layout units per metre
    double world_cx, world_cy;  // section point drawn at the centre
    double arrow_scale;         // layout units per kN/m2 of surcharge
    double arrow_pitch;
    int text_height, text_width;
    double page_offset_x, page_offset_y;
    double page_angle;  // degrees; also the angle of every diagram text
    double page_cos, page_sin;
};

// The layout before any figure is drawn; once per run.
void init_drawing_frame(SeluvotRun& run);
// The upright and the quarter-turned page of the surcharge diagrams.
void set_upright_layout(SeluvotRun& run);
void set_turned_layout(SeluvotRun& run);
// Sets page_cos and page_sin from page_angle; a quarter turn is exact, so that page x is layout y.
void set_page_angle(SeluvotRun& run, double degrees);

// A coordinate (or a count of them) cut toward zero to whole units. One that cannot be computed, not finite
// or beyond any page, ends the run with an "error" box: a figure never draws a value it could not form.
int whole_units(double value);

// A section point (x, elevation) in layout units, not yet truncated.
void world_to_layout(SeluvotRun& run, double x, double elevation, double& lx, double& ly);
// The same truncated toward zero, as the work records hold it.
void world_to_layout_int(SeluvotRun& run, double x, double elevation, int& lx, int& ly);
// An integer layout point on the page, each coordinate truncated toward zero.
void layout_to_page(SeluvotRun& run, double lx, double ly, int& px, int& py);

// Records through the page transform, from layout points.
void page_line(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, int type,
               int weight);
void page_arrow(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, int kind);
void page_triangle(SeluvotRun& run, DrawingFile& d, double x1, double y1, double x2, double y2, double x3,
                   double y3);
// A diagram text: text_height, text_width and the page angle.
void page_text(SeluvotRun& run, DrawingFile& d, double x, double y, std::string_view text);

// The frame, the title rule and the title of a figure, upright or turned.
void put_frame_and_title(SeluvotRun& run, DrawingFile& d, std::string_view title, int turned);

// An angle in radians as whole degrees, minutes and seconds, each cut toward zero.
void angle_to_dms(double angle, int& deg, int& min, int& sec);

// The water-level symbol below the layout point of a water level: a triangle and three dashes.
void draw_water_level_mark(SeluvotRun& run, DrawingFile& d, int x, int y);

}  // namespace kova::engine
