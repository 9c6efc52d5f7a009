#pragma once
// The number forms of the data files that the windowed program writes, independent of the locale.

#include <string>
#include <string_view>

namespace kova {

// Shortest general form of at most 15 significant digits: "10.1", "100", "0", "-0.25", "1E+20",
// "1.5E-07". The same value always gives the same text.
std::string format_design_double(double value);

// Three fixed decimals, halves of the 15-digit decimal form rounded away from zero: "1.235", "0.000".
std::string format_fixed3(double value);

// The same rounding to any number of decimals (none: no decimal sign). A value that is not finite
// gives the form of 0.
std::string format_fixed(double value, int decimals);

// A number by a display pattern such as "##0.000", "####0.00" or "###0": as many decimals as the
// pattern has places after its ".", at least one integer digit, nothing in front of the number.
// A negative value keeps its minus also when it rounds to zero ("-0.000"), so that every number of a
// pattern in one range has the same width.
std::string format_number_pattern(double value, std::string_view pattern);

// Shortest plain decimal (no exponent) that reads back to the same double.
std::string format_plain_double(double value);

// A number in any plain decimal or exponent form, with blanks around it: optional sign, digits with
// an optional "." fraction (digits on either side), optional exponent. False for anything else.
bool parse_design_double(std::string_view text, double& value);

// A number as above, rounded to the nearest whole number (a half to the even neighbour); false when
// it is no number or lies outside the range of a signed 16-bit integer.
bool parse_design_integer(std::string_view text, int& value);

}  // namespace kova
