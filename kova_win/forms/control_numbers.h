#pragma once
// Numbers as the controls of the windowed program show and read them, whatever the user's locale:
// a control is read by its leading numeric text (leading_number), and shown through a number pattern.

#include <string>
#include <string_view>

#include "kova_win/design/design_numbers.h"

namespace kova {

// A number through a pattern: '0' a required digit, '#' an optional one, '.' the decimal point,
// anything else before or after the digits kept as it stands ("0.000m"). The decimals after the point
// are fixed by the '0's and filled up to the '#'s; a value always shows at least one integer digit,
// and as many as the '0's before the point ask. Halves round away from zero; a value that shows as
// zero has no "-". "###0.000": 12 "12.000", -0.5 "-0.500"; "#0": 2.5 "3"; "00": 7 "07".
std::string format_pattern(double value, std::string_view pattern);

// A number as a field shows it: through its pattern, with every further decimal of the number's
// 15-digit form, so that a field never shows less than the number it holds and a text read back gives
// that number again. "###0.0": 78.55 "78.55", 12 "12.0"; "###0.000": 0.123456789 "0.123456789".
std::string format_field(double value, std::string_view pattern);

// The text with the full-width forms of what a number is written with in their half-width forms: the
// digits, "．", "－" (also as the minus sign "−" of code page 932's converters), "＋", "Ｅ", "ｅ" and the
// full-width blank; every other character as it stands. A Japanese input method in full-width mode types
// these, and a number field reads and shows them as the number they spell. UTF-8.
std::string half_width_number_text(std::string_view text);

// The decimals of a number's 15-digit form, trailing zeros left out: 78.55 2, 12 0, 1.5E-07 8.
int held_decimals(double value);

}  // namespace kova
