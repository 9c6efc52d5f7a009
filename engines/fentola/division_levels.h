#pragma once
// The levels around a division figure: the water levels with the top and bottom of the structure on the
// sea side, the soil-layer tops on both sides and, in the shear figures, where the shear plane crosses
// the wall blocks.

#include "engines/common/figure_page.h"

namespace kova::engine {

void draw_division_water_levels(DrawingFile& file, const FigurePage& page);
void draw_elevation_labels(DrawingFile& file, const FigurePage& page, int t);

}  // namespace kova::engine
