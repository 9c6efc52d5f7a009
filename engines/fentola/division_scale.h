#pragma once
// Extents, scale and origin of a division figure: the whole section with the three water levels, as
// large as the page allows with room beyond both ends for the labels.

#include "engines/common/figure_page.h"

namespace kova::engine {

// Sets xmin, xmax, ymin and ymax from the blocks and the water levels.
void find_division_extent(FigurePage& page);

// True when both extents are positive: the scale divides by them.
bool division_extent_usable(const FigurePage& page);

// Sets s, X0 and Y0 from the extents and the label size.
void fit_division_scale(FigurePage& page);

}  // namespace kova::engine
