#pragma once
// Wall blocks and body-top surcharges set up directly in the engine's data, for the contour and
// surcharge-strip tests.

#include <cstring>
#include <utility>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/surcharge_flags.h"
#include "engines/common/surcharge_strips.h"
#include "tests/design_kit/design_kit.h"

using namespace kova::engine;

namespace wall_test {

using Points = std::vector<std::pair<double, double>>;

// The surcharges of the test, as an engine keeps them.
inline kova::engine::SurchargeStrips& strips() {
    static kova::engine::SurchargeStrips s;
    return s;
}

inline void clear_all() {
    kova::test::blank_record(design);
    flag_surcharge_loads(strips().load_present);
}

inline void name_block(int slot, const char* name) {
    design.wall_blk[slot].head().name = name;
}

// A polygon block; the vertices are given absolute and stored relative to origin.
inline void polygon(int slot, double ox, double oy, const Points& absolute) {
    WallBlock& b = design.wall_blk[slot];
    b.type = kBlockPolygon;
    b.head().origin_x = ox;
    b.head().origin_y = oy;
    b.vtx.vertex_count = static_cast<std::int16_t>(absolute.size());
    for (size_t i = 0; i < absolute.size(); ++i) {
        b.vtx.x[i] = absolute[i].first - ox;
        b.vtx.y[i] = absolute[i].second - oy;
    }
}

// A rectangular block: corners clockwise from the bottom-left.
inline void rectangle(int slot, double x0, double y0, double w, double h) {
    WallBlock& b = design.wall_blk[slot];
    b.type = kBlockRectangle;
    b.vtx.vertex_count = 4;
    b.vtx.x[0] = w;
    b.vtx.y[0] = h;
    const double cx[4] = {x0, x0, x0 + w, x0 + w}, cy[4] = {y0, y0 + h, y0 + h, y0};
    for (int i = 0; i < 4; ++i) {
        b.vtx.x[kRectangleCornerFirst + i] = cx[i];
        b.vtx.y[kRectangleCornerFirst + i] = cy[i];
    }
}

inline void caisson(int slot, const Points& outline) {
    WallBlock& b = design.wall_blk[slot];
    b.type = kBlockCaisson;
    b.cais.outline_count = static_cast<std::int16_t>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        b.cais.outline_x[i] = static_cast<float>(outline[i].first);
        b.cais.outline_y[i] = static_cast<float>(outline[i].second);
    }
}

// Body-top surcharge entry: from x_start to x_end, intensities of the normal and the seismic case.
inline void surcharge(int entry, double x_start, double x_end, double normal, double seismic) {
    design.top_load[entry][kLoadXmin] = x_start;
    design.top_load[entry][kLoadXmax] = x_end;
    design.top_load[entry][kLoadNormal] = normal;
    design.top_load[entry][kLoadSeismic] = seismic;
    flag_surcharge_loads(strips().load_present);
}

}  // namespace wall_test
