#pragma once
// The number lines of the design files (conditions, block and custom data files), read alike by the
// windowed program and the engines so that one file has one reading: items joined by ",", a blank
// (space or tab) allowed before an item and after the last one, nowhere else, each item whole in the
// form of its kind. Locale-free.

#include <string_view>

namespace kova {

// The most items one number line of these files holds (the label line).
inline constexpr int kMostLineItems = 20;

// Splits line into exactly count items without their blanks (items has room for count); false for
// more or fewer items, an empty one, or a blank inside an item or before a ",".
bool split_number_line(std::string_view line, int count, std::string_view* items);

// A whole number: an optional sign and decimal digits, within the signed 16-bit range that every whole
// number of these files holds.
bool read_whole_item(std::string_view item, int& value);

// value to the nearest whole number, a half to the even neighbour, when that lies in the signed 16-bit
// range of these files' whole numbers; false (whole untouched) otherwise or when value is not finite.
bool nearest_whole_number(double value, int& whole);

// A number: an optional sign, digits with an optional "." fraction (digits on either side), an optional
// exponent ("E" or "e", optional sign, digits); its value finite, and not a non-zero text that only
// underflows to zero.
bool read_real_item(std::string_view item, double& value);

// A number as read_real_item reads it, then in single precision, as the engines read a caisson's outline:
// false also when that reading is not finite.
bool read_single_item(std::string_view item, float& value);

// A number as read_real_item reads it, with blanks (space or tab) around it allowed and "D" or "d"
// marking an exponent as well: an item of a file of another program, or of one read item by item
// rather than by its lines.
bool read_padded_real_item(std::string_view item, double& value);

}  // namespace kova
