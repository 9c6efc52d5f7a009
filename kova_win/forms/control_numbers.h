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
// full-width blank. A Japanese input method in full-width mode types these, and a number field reads and
// shows them as the number they spell. In its hiragana mode the point key types "。" and the minus key
// "ー", in its half-width katakana mode "｡" and "ｰ"; these, like the dashes "‐", "―" and "﹣", are a
// point or a minus only where they stand as one: a point after a digit, or before one where a number
// starts; a minus before the digits (or the point) of a number at its start or after a blank, or of an
// exponent ("ー１" -1, "１。５" 1.5, "ー。５" -0.5, "ｰ１" -1, "ケーソン", "ｹｰｿﾝ" and "１ー２" as they
// are). Every other character as it stands. UTF-8.
std::string half_width_number_text(std::string_view text);

// Whether a text in its half-width form holds a comma between two digits: ",", "，", or the hiragana
// mode's "、" ("､"). "1,500" means 1500 to one reader and 1.5 to another, and read by its leading number
// it would be 1: a number field refuses it.
bool comma_between_digits(std::string_view text);

// The decimals of a number's 15-digit form, trailing zeros left out: 78.55 2, 12 0, 1.5E-07 8.
int held_decimals(double value);

}  // namespace kova
