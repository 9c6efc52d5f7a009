#pragma once
// The ground of a check-condition figure: the high and low water levels in front of the blocks, the soil
// layers of both sides with their elevations and strength values, and the residual water level behind.

#include "engines/wirando/check_page.h"

namespace kova::engine {

void draw_check_water_levels(DrawingFile& file, const CheckPage& check);
void draw_sea_layer_labels(DrawingFile& file, const CheckPage& check);
void draw_land_layer_labels(DrawingFile& file, const CheckPage& check);

}  // namespace kova::engine
