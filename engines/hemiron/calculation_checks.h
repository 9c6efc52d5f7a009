#pragma once

namespace kova::engine {

// The two ways a calculation of this engine stops short: a value that cannot be computed (a zero
// divisor, a non-finite result) ends the run with a box naming it, and a negative square root asks the
// user whether to go on with 0.

// value itself when it is finite; otherwise the run fails with an "error" box naming quantity
// (code-page-932 text), so that no such value reaches a result file.
double require_finite(double value, const char* quantity);

// The Yes/No box captioned "waring" with the warning icon: Yes returns, No fails the run.
void ask_to_continue_with_zero(const char* text);

}  // namespace kova::engine
