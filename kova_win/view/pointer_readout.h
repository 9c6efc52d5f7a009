#pragma once
// The pointer's section coordinates as status panel 2 shows them.

#include <string>

namespace kova {

// "X:" and X, " Y:" and Y, each held within -999.99 to 999.99, with two decimals and right-aligned
// in seven characters: "X:   3.14 Y:  -2.50".
std::string PointerReadout(double X, double Y);

}  // namespace kova
