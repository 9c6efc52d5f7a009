#pragma once
// The centroid of a block's load from its moment sums. Each block family decides in its own way when a
// load counts as none, so that its centroid is (0, 0) instead of a quotient by (nearly) nothing; the
// rules are kept as the families were built and named here.

#include "engines/tombari/block_engine_data.h"

namespace kova::engine {

enum class NoLoad {
    // the load rounded to 0.001 is 0: polygon sheets, caisson buoyancy, caissons without bottom slab,
    // L-shaped blocks
    rounds_to_zero,
    // |load| < 0.0001: the weight of a caisson, the subtotals of a part table
    below_tolerance,
    // the load is 0: rectangular sheets and improved rectangles of wall and grid form
    exactly_zero,
    // the load is not above 0.0001: the improved and unimproved parts of such a body
    not_above_tolerance,
};

struct LoadCentroid {
    double x, y;
};

// sum_x / load and sum_y / load, each to 0.001; (0, 0) when the load counts as none by the rule.
LoadCentroid load_centroid(double load, double sum_x, double sum_y, NoLoad rule);
// The centroid of a block's result from its load and sums.
void set_load_centroid(BlockLoadResult& res, NoLoad rule);

}  // namespace kova::engine
