#pragma once
// What the window says of a number it refuses: a value no design holds or a number far beyond any design
// quantity (design_record/input_limits.h), where it is typed and when a project holding it is opened.

#include <optional>
#include <string>

#include "design_record/input_limits.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

// The reason a field of that limit (none: any number field) refuses value, or empty when it takes it.
// NaN is refused as no number, as a file's "nan" is; infinity as too large.
std::string RefusedValueReason(double value, std::optional<InputLimit> limit);

// A typed value that is refused (RefusedValueReason): the box that says why (exclamation icon,
// application title), and true; false, and no box, for a value taken.
bool ShowValueRefusal(UserPrompt& prompt, double value, std::optional<InputLimit> limit);

// The box of a file that cannot be read for a refused value: the file's own unreadable text, then the
// line that holds the value and the reason.
std::string RefusedLineText(const std::string& unreadable, long line, const std::string& reason);

}  // namespace kova
