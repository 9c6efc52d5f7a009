#pragma once
// The surcharge diagrams "JKJUZ%d%02d.PZK": one figure per surcharge conversion of a ground surface
// given point by point.

#include <cstdint>

#include "report_records/drawing_file.h"

namespace kova::engine {

struct SeluvotRun;

// The largest surcharge of the case, which scales the load arrows.
void find_largest_surcharge(SeluvotRun& run);
// Fits the scales of the current layout to the ground surface and the land rows; an extent of no size
// ends the run.
void fit_surcharge_scale(SeluvotRun& run);
void write_surcharge_diagrams(SeluvotRun& run, std::int32_t load_case);
void draw_surcharge_diagram(SeluvotRun& run, std::int32_t load_case, DrawingFile& file, std::int32_t layer);

}  // namespace kova::engine
