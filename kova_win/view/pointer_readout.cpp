/*
 * Formats the pointer position for status panel 2, clamping each coordinate to ±999.99 and padding
 * its two-decimal text on the left with blanks to seven characters.
 */
#include "kova_win/view/pointer_readout.h"

#include <algorithm>

#include "kova_win/forms/control_numbers.h"

namespace kova {

namespace {

std::string padded(double value) {
    std::string text = format_pattern(std::clamp(value, -999.99, 999.99), "####0.00");
    if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
    return text;
}

}  // namespace

std::string PointerReadout(double X, double Y) {
    return "X:" + padded(X) + " Y:" + padded(Y);
}

}  // namespace kova
