#pragma once
// The pages of the earth-pressure report that show which formulas were used, and the fixed pressure
// figure page between the active and the passive sections.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

// Chosen by the clay options of the case.
void write_formula_pages(std::FILE* file, std::int32_t load_case);
void write_pressure_figure_page(std::FILE* file, std::int32_t load_case);

}  // namespace kova::engine
