#pragma once
// The cross-section of the figures: the outline of every used block by its type, the dashed improvement
// lines of the first rectangular improved body for the wall and grid forms, and each block's letter.

#include "engines/common/figure_page.h"

namespace kova::engine {

// Slots 0 to 19 in order: each block's lines (heavy), then its letter at its label point.
void draw_block_outlines_and_letters(DrawingFile& file, const FigurePage& page);

// The letter of a label number: 'A' for 0, 'B' for 1 and 27, and so on.
char block_letter(int label);

}  // namespace kova::engine
