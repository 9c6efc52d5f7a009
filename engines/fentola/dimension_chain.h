#pragma once
// The chains of horizontal dimensions above (list 0) and below (list 1) the section of a division
// figure, from the user's dimension points.

#include "engines/common/figure_page.h"

namespace kova::engine {

// Returns -1, drawing nothing, when the list holds no two points that rise by 0.0001 or more.
int draw_level_marks(DrawingFile& file, const FigurePage& page, int side);

}  // namespace kova::engine
