#pragma once
// The surcharges of the case on a check-condition figure: each a band over the loaded ground with a row
// of arrows down onto it and a text of its intensity; all bands of a figure share one load scale.

#include "engines/common/surcharge_strips.h"
#include "engines/wirando/check_page.h"

namespace kova::engine {

// Arrows every `spacing` page units along the line from (x_start, y_start) toward (x_end, y_end)
// (y_start > y_end), each `length` long toward larger page x; too short for a head, a plain line.
void put_arrow_row(DrawingFile& file, int x_start, int x_end, int y_start, int y_end, int length,
                   int spacing);

// The surcharges on the top of the wall body, along the strips of compute_surcharge_strips.
void draw_body_top_loads(DrawingFile& file, CheckPage& check, const SurchargeStrips& strips);
// The surcharge on a straight ground surface behind the wall.
void draw_surface_load(DrawingFile& file, CheckPage& check);
// The ground given point by point and the surcharge strips on it, each labelled once.
void draw_ground_strip_loads(DrawingFile& file, CheckPage& check);
// The surcharge on the seabed in front of the wall.
void draw_seabed_load(DrawingFile& file, CheckPage& check);

}  // namespace kova::engine
