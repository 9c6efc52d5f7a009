#pragma once
// One check-condition figure: its line in the print description and its drawing file.

#include <cstdio>

#include "engines/wirando/check_page.h"

namespace kova::engine {

const char* check_figure_name(int load_case);

// Writes the figure of load case 0 (normal) or 1 (seismic) and names it in the open print description.
void write_check_condition_figure(std::FILE* pdt, int load_case);

// The page of a check-condition figure: its text sizes and the extent of the section.
CheckPage check_condition_page();
// Draws the figure of the load case whole, from its head on, on a page whose extent is usable; labels go
// to the page's collection when it has one, else they stay where they are drawn.
void draw_check_condition_figure(DrawingFile& file, CheckPage& check, int load_case);

}  // namespace kova::engine
