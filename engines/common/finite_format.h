#pragma once
// The engines' formatted output never shows a number that could not be computed: a report line, a
// table form or a result file line whose floating-point argument is not finite ends the run with an
// "error" box instead of "nan" or "inf" standing where a value belongs (and reading as a pass).

#include <cstdarg>
#include <string>

namespace kova::engine {

// Whether every floating-point argument that format takes is finite; args is not consumed.
bool format_arguments_finite(const char* format, va_list args);

// format_arguments_finite, and when it fails an "error" box and exit code 1: the damaged-file box of an
// input far beyond any design quantity when there is one (condition_files.h), else
// "出力する値が計算できません。", naming the output file when one is given (never the format).
void require_finite_arguments(const char* format, va_list args, const char* output = nullptr);

// The same box for a value about to be written that is not finite, naming the output file when given.
[[noreturn]] void refuse_non_finite_output(const char* output);

// A value about to be written, when finite; else the run ends naming an input far beyond any design
// quantity as refuse_non_finite_output does, or else the quantity (not_computable.h).
double finite_output(double value, const char* quantity);

// The text printf makes of format and args, except that a floating-point value printed as zero never
// carries a minus sign: a value just below 0 (or -0) is printed as 0 in the same width ("   0.000",
// not "  -0.000"). args is not consumed.
std::string printed_text(const char* format, va_list args);

}  // namespace kova::engine
