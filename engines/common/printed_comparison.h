#pragma once
// Numbers and comparison signs as the check reports print them. A comparison sign is the one its two
// printed numbers satisfy, and a limit or coefficient is printed with the decimals it needs, so that a
// comparison or a formula beside it reads true as printed.

#include <string>

namespace kova::engine {

// "%*.*lf" with the width and at least `decimals` decimals, more (up to six) when the value needs them
// to be shown as it is.
std::string exact_number(double value, int width, int decimals);

// The value printed with a format of one floating-point conversion.
std::string printed_number(const char* format, double value);

// How the first printed number stands to the second: -1, 0 or 1.
int printed_order(const std::string& left, const std::string& right);

// What a check asks of its value against its limit.
enum class Need { at_least, at_most };

// The sign of a report's comparison, with its trailing blank: "＞ " or "＜ ", and at equality "≧ " where
// at least is asked or "≦ " where at most is.
const char* report_sign(int order, Need need);

// The sign of a comparison that is no verdict: "＞ ", "＝ " or "＜ ".
const char* plain_sign(int order);

// A text right-aligned in a field of `width` cells, for a dash or a word in a number's place so that
// the columns after it keep their places.
std::string in_field(const std::string& text, int width);

}  // namespace kova::engine
