#pragma once
// The work of the surcharge diagrams of one case: the ground surface as a load polyline with the points
// where failure lines meet it, the layout points of the figure, and the primitives that draw its parts.

#include <cstdint>
#include <vector>

#include "engines/common/earth_pressure_state.h"
#include "report_records/drawing_file.h"

namespace kova::engine {

struct SeluvotRun;

// One point of the ground surface (section x from the first ground point, elevation) with the loads of
// the segment that starts at it.
struct LoadPoint {
    double x;
    double elevation;
    double load[2];  // [LoadCase]
};

// Integer layout points of the figure, filled once the scale is fixed.
struct SurchargeFigure {
    std::vector<int> pt_x, pt_y;
    std::vector<int> arrow_x, arrow_y;
    int back_x_top, back_x_bottom, back_y_top, back_y_bottom;
    int rwl_x_start, rwl_x_end, rwl_y_start, rwl_y_end;
    int level_x[kLayerRows][2], level_y[kLayerRows][2];
};

void alloc_surcharge_figure(SeluvotRun& run);
void free_surcharge_figure(SeluvotRun& run);

// kind 1 or 3: the failure line of the single conversion; 2: those of every layer.
void collect_load_points(SeluvotRun& run, int kind);
void prepare_surcharge_figure(SeluvotRun& run);

// x of a surcharge strip bound relative to the first ground point.
double strip_x(int strip, int bound);
// Whether a surcharge strip carries a load in either case.
bool strip_loaded(int strip);
// The last layer row of the land side, whose failure line ends the loads drawn.
std::int32_t last_land_layer(SeluvotRun& run);

void put_back_face_line(SeluvotRun& run, DrawingFile& d);
void draw_ground_line(SeluvotRun& run, DrawingFile& d);
void draw_level_lines(SeluvotRun& run, DrawingFile& d);
void draw_rwl_line(SeluvotRun& run, DrawingFile& d);
void draw_surcharge_loads(SeluvotRun& run, DrawingFile& d, std::int32_t load_case);
void draw_failure_line(SeluvotRun& run, DrawingFile& d, std::int32_t layer);
void put_angle_mark(SeluvotRun& run, DrawingFile& d, int x, int y, double angle);
void put_angle_text(SeluvotRun& run, DrawingFile& d, int x, int y, double angle);
void put_strip_numbers(SeluvotRun& run, DrawingFile& d, std::int32_t layer);
void draw_strip_dimensions(SeluvotRun& run, DrawingFile& d, std::int32_t layer);
void draw_zone_width(SeluvotRun& run, DrawingFile& d, std::int32_t layer);

// A slot of the dimension texts: the level it stands on (-1 free), its left end, its height and its byte
// length.
struct DimensionLabel {
    int level = -1;
    int x = 0;
    int y = 0;
    int length = 0;
};
// Places the text of a horizontal dimension starting at layout x0 on height y0 over length metres on the
// lowest of three levels where no earlier text reaches it (a fourth when all are taken); records it in
// slots[index].
void place_dimension_label(SeluvotRun& run, int index, std::vector<DimensionLabel>& slots, int text_bytes,
                           double length, double x0, double y0, double& x, double& y);

}  // namespace kova::engine
