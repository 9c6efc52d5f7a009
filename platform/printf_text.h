#pragma once
// printf into a string, built whole however long the text prints: the one place that sizes a buffer for
// vsnprintf, for the line writer, the engines' formatted texts and their per-conversion printing alike.

#include <cstdarg>
#include <string>

namespace kova {

// The text that printf makes of format and args into text; false (text empty) when the format cannot be
// printed. args is not consumed.
bool vprintf_text(const char* format, va_list args, std::string& text);

// The same as a value: empty when the format cannot be printed.
std::string printf_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kova
