#pragma once
// The number forms of the data files that the windowed program writes, independent of the locale.

#include <string>
#include <string_view>

namespace kova {

// Shortest general form of at most 15 significant digits: "10.1", "100", "0", "-0.25", "1E+20",
// "1.5E-07". The same value always gives the same text.
std::string format_design_double(double value);

// Fixed decimals, halves of the 15-digit decimal form rounded away from zero, at least one integer
// digit, no "-" on a value that shows as zero: format_fixed(1.2345, 3) "1.235", (-0.0001, 3) "0.000",
// (99.96, 1) "100.0", (2.5, 0) "3". A value that is not finite shows as zero.
std::string format_fixed(double value, int decimals);

// format_fixed(value, 3).
std::string format_fixed3(double value);

// Shortest plain decimal (no exponent) that reads back to the same double.
std::string format_plain_double(double value);

// A number in any plain decimal or exponent form, with blanks around it: optional sign, digits with
// an optional "." fraction (digits on either side), optional exponent ("E" or "D"). False for anything
// else. The form of read_padded_real_item (platform/number_items.h).
bool parse_design_double(std::string_view text, double& value);

// The leading number of a text, as a field or a fixed-width record gives it: blanks (space, tab, CR,
// LF) before it are skipped, it ends at the first character that cannot belong to it, and a text that
// does not begin with a number, or whose number has no finite value, gives 0. The forms are those of
// parse_design_double ("D" marks an exponent as "E" does): "12abc" and "1.5D3x" give 12 and 1500.
double leading_number(std::string_view text);

// The leading number of a text as leading_number finds it, but with the value it spells where that is not
// finite: plus or minus infinity for a number beyond the range of a double ("1e309", "-1e400") and for
// "inf" or "infinity", NaN for "nan" (any letter case, after the blanks and an optional sign). What a
// number field or a grid cell judges, so that such a text is refused rather than taken as 0; a number
// that only underflows ("1e-400") is 0, as in leading_number.
double leading_number_as_spelled(std::string_view text);

// A number as above, rounded to the nearest whole number (a half to the even neighbour); false when
// it is no number or lies outside the range of a signed 16-bit integer.
bool parse_design_integer(std::string_view text, int& value);

}  // namespace kova
