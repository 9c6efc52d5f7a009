#pragma once
// Fields of a line of the report files: blank-separated words, comma-separated items, whole
// numbers, and a damaged line quoted for a problem note.

#include <string>
#include <string_view>
#include <vector>

namespace kova::report {

bool is_blank(std::string_view s);
std::vector<std::string> words(std::string_view s);
std::vector<std::string> comma_items(std::string_view s);

// A whole decimal number with an optional sign, blanks around it allowed; false for anything else
// (a decimal point, a number out of range, trailing text).
bool parse_int(std::string_view s, int& value);

// The start of a damaged line in corner brackets, clipped on a character boundary.
std::string quoted_line(std::string_view line);

}  // namespace kova::report
