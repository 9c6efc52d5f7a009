#pragma once
// Expected records of the division and check-condition figures: what a drawing routine writes into a
// drawing file of their kind, and the records of the symbols these figures repeat.

#include <functional>
#include <string>
#include <vector>

#include "report_records/drawing_file.h"

namespace kova::test {

// The lines a drawing routine writes into a division drawing file.
std::vector<std::string> drawn(const std::function<void(DrawingFile&)>& draw);

// The six line records of the water-level symbol whose tip points at (x, y): a triangle 50 wide and 50
// high to its left, then three upright strokes 150, 100 and 50 long at 10, 20 and 30 to its right.
std::vector<std::string> water_level_mark(int x, int y);

// A record of four integers laid out by a printf format, such as "Y %4d %4d %4d %4d   35   17 1".
std::string four_number_record(const char* format, int a, int b, int c, int d);

}  // namespace kova::test
