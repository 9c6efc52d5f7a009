#pragma once
// The engines' formatted output never shows a number that could not be computed: a report line, a
// table form or a result file line whose floating-point argument is not finite ends the run with an
// "error" box instead of "nan" or "inf" standing where a value belongs (and reading as a pass).

#include <cstdarg>

namespace kova::engine {

// Whether every floating-point argument that format takes is finite; args is not consumed.
bool format_arguments_finite(const char* format, va_list args);

// format_arguments_finite, and when it fails an "error" box naming the output by its format (the field
// number of a report line) and exit code 1.
void require_finite_arguments(const char* format, va_list args);

}  // namespace kova::engine
