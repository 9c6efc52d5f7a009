#pragma once
// One check-condition figure: its line in the print description and its drawing file.

#include <cstdio>

namespace kova::engine {

const char* check_figure_name(int load_case);

// Writes the figure of load case 0 (normal) or 1 (seismic) and names it in the open print description.
void write_check_condition_figure(std::FILE* pdt, int load_case);

}  // namespace kova::engine
