#pragma once
// The pieces of the polygon blocks in the division figures: each block cut again exactly as the block
// engine cuts it for its weight and buoyancy tables, so that the numbers in the figure are the row
// numbers of those tables, with the cut lines between the pieces.

#include "engines/common/figure_page.h"

namespace kova::engine {

// Figure 0 (block division: split at the residual water level where the wet and saturated unit weights
// differ) or 1 (the part at or below the residual water level, with that level across the figure).
void draw_block_division(DrawingFile& file, const FigurePage& page, int t);

// Figure 2 or 3: the part of every polygon block on the sea side of the shear plane of case t - 2,
// the plane's segments inside it, then the dimension of the plane from the sea-side end. Returns -1,
// having drawn nothing, when there is no plane (no improved ground, or a dispersion line parallel to
// the ground's top).
int draw_shear_division(DrawingFile& file, const FigurePage& page, int t);

}  // namespace kova::engine
