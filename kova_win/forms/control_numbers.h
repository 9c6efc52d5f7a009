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

}  // namespace kova
