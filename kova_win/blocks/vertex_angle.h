#pragma once
// The direction angle that decides the turning sense of a vertex list.

#include "kova_win/design/user_prompt.h"

namespace kova {

// The angle of the vector (u, v) against the u axis, in (-π, π], from fixed decimal constants. Both
// components within 0.001 of zero: a box says the data are wrong or the points too close, and the
// result is -100.
double funAtn2(double u, double v, UserPrompt& prompt);

}  // namespace kova
