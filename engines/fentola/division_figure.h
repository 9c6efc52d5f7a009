#pragma once
// One division figure: its line in the print description and its drawing file.

#include <cstdio>

namespace kova::engine {

// Figures t = 0 block division, 1 buoyancy part, 2 shear (normal case), 3 shear (seismic case).
constexpr int kDivisionFigureCount = 4;

const char* division_figure_name(int t);

// Writes figure t's line into the open print description and the figure itself.
void write_division_figure(std::FILE* pdt, int t);

}  // namespace kova::engine
