#pragma once
// The pressure figure of the case, "DOATU_Z%1d.PZK": the active and passive earth-pressure diagrams on
// both sides of the wall line and the residual-water diagram beside them, on a quarter-turned page with
// one scale for intensities and one for elevations. Drawing it rewrites the land layers whose active
// intensity turns positive inside the layer, which the force tables then read.

#include <cstdint>
#include <cstdio>

#include "engines/common/earth_pressure_state.h"
#include "report_records/drawing_file.h"

namespace kova::engine {

struct SeluvotRun;

// Integer layout points of the figure; points not computed stay 0.
struct PressureFigure {
    int wall_x[2], wall_y[2];
    int active_x[kLayerRows][2], active_y[kLayerRows][2];
    bool active_drawn[kLayerRows];
    int passive_x[kLayerRows][2], passive_y[kLayerRows][2];
    int water_x[6], water_y[6];  // E, F, G, H, I, J
};

struct PressureScales {
    double intensity_scale;  // layout units per kN/m2
    double earth_world_cx, earth_world_cy;
    double earth_layout_cx, earth_layout_cy;
    double water_world_cx;
};

void write_pressure_diagram(SeluvotRun& run, std::FILE* report, std::int32_t load_case);

void alloc_pressure_figure(SeluvotRun& run);
void free_pressure_figure(SeluvotRun& run);
void set_diagram_layout(SeluvotRun& run);
// An extent of no size ends the run before the file is created.
void fit_diagram_scales(SeluvotRun& run);
void prepare_pressure_figure(SeluvotRun& run);
void draw_pressure_diagrams(SeluvotRun& run, std::int32_t load_case, DrawingFile& file);

// The integer layout point of intensity p at elevation z in the earth-pressure diagrams, and of q in the
// residual-water diagram.
void earth_point(SeluvotRun& run, double p, double z, int& x, int& y);
void water_point(SeluvotRun& run, double q, double z, int& x, int& y);

// The land row the residual-water diagram starts from, and whether the ground lies above the L.W.L.
std::int32_t water_start_row(SeluvotRun& run);
bool ground_above_low_water(SeluvotRun& run);

}  // namespace kova::engine
