#pragma once
// One division figure: its line in the print description and its drawing file.

#include <cstdio>

#include "engines/common/figure_page.h"

namespace kova::engine {

// Figures t = 0 block division, 1 buoyancy part, 2 shear (normal case), 3 shear (seismic case).
constexpr int kDivisionFigureCount = 4;

const char* division_figure_name(int t);

// Writes figure t's line into the open print description and the figure itself.
void write_division_figure(std::FILE* pdt, int t);

// The page of a division figure: its text sizes and the extent of the section.
FigurePage division_page();
// Draws figure t whole, from its head on, on a page whose extent is usable; labels go to the page's
// collection when it has one, else they stay where they are drawn.
void draw_division_figure(DrawingFile& file, FigurePage& page, int t);

}  // namespace kova::engine
