#pragma once
// Numbers and comparison signs as the check reports print them. A comparison sign is the one its two
// printed numbers satisfy, and a limit or coefficient is printed with the decimals it needs, so that a
// comparison or a formula beside it reads true as printed.

#include <string>

#include "verdict_table/check_summary.h"
#include "verdict_table/limit_verdict.h"

namespace kova::engine {

// The value printed with a format of one floating-point conversion.
std::string printed_number(const char* format, double value);

// A verdict row's value is printed by kova::checked_value_text, its one rounding; a limit, or any number
// that a formula beside it uses, with the digits it holds by kova::limit_text; and two printed numbers are
// compared by kova::printed_order (verdict_table/limit_verdict.h).

// Whether a verdict row's value meets its limit as the pages print them (verdict_table/limit_verdict.h):
// at or above it, or at or below it, as the row asks; equal meets, and no number meets nothing.
bool meets_row_limit(double value, double limit, CheckRow row);

// The sign of a report's comparison of a verdict row's value against its limit, with its trailing blank:
// kova::page_sign (verdict_table/row_comparison.h) in the row's direction.
std::string report_sign(int order, CheckRow row);

// The same where the page prints the limit before the value (the bearing capacity before the ground
// reaction): order is the limit's against the value, so the row's direction turns.
std::string report_sign_limit_first(int order, CheckRow row);

// The sign of a comparison that is no verdict: "＞ ", "＝ " or "＜ ".
const char* plain_sign(int order);

// A text right-aligned in a field of `width` cells, for a dash or a word in a number's place so that
// the columns after it keep their places.
std::string in_field(const std::string& text, int width);

}  // namespace kova::engine
