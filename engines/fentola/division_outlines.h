#pragma once
// The section of a division figure: every block's outline and letter and, in the shear figures, the
// load-dispersion line and the vertical shear plane below it.

#include "engines/common/figure_page.h"

namespace kova::engine {

void draw_block_outlines(DrawingFile& file, const FigurePage& page, int t);

}  // namespace kova::engine
