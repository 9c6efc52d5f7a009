#pragma once
// Numbers and comparison signs as the check reports print them. A comparison sign is the one its two
// printed numbers satisfy, and a limit or coefficient is printed with the decimals it needs, so that a
// comparison or a formula beside it reads true as printed.

#include <string>

#include "verdict_table/check_summary.h"

namespace kova::engine {

// "%*.*lf" with the width and at least `decimals` decimals, more (up to six) when the value needs them
// to be shown as it is.
std::string exact_number(double value, int width, int decimals);

// The value printed with a format of one floating-point conversion.
std::string printed_number(const char* format, double value);

// How the first printed number stands to the second: -1, 0 or 1.
int printed_order(const std::string& left, const std::string& right);

// Whether a verdict row's value meets its limit as the pages print them (verdict_table/limit_verdict.h):
// at or above it, or at or below it, as the row asks; equal meets, and no number meets nothing.
bool meets_row_limit(double value, double limit, CheckRow row);

// The sign of a report's comparison of a verdict row's value against its limit, with its trailing blank:
// "＞ " or "＜ ", and at equality "≧ " where the row asks at least or "≦ " where it asks at most, as the
// verdict table's rows say (row_comparison.h).
const char* report_sign(int order, CheckRow row);

// The same where the page prints the limit before the value (the bearing capacity before the ground
// reaction): order is the limit's against the value, so the row's direction turns.
const char* report_sign_limit_first(int order, CheckRow row);

// The sign of a comparison that is no verdict: "＞ ", "＝ " or "＜ ".
const char* plain_sign(int order);

// A text right-aligned in a field of `width` cells, for a dash or a word in a number's place so that
// the columns after it keep their places.
std::string in_field(const std::string& text, int width);

}  // namespace kova::engine
