#pragma once

namespace kova::engine {

// Reading "KOVAJKN.CAL" and then "DUZ_DAT.CST" into the engine design data (engine_design_data.h).

// Reads both files. A missing file ends the engine with its "error" box and exit code 1; so does a
// damaged one (damaged_file.h): a line that does not read as its numbers, a number that is not finite,
// a count beyond its array, an option or switch outside the values it may take, or a file that ends
// before its last line (the custom data may lack their fourteenth) or holds a line after it.
void read_condition_files();

// Ends the engine as for a damaged file, naming the file and line from which the engine read `item`, an
// item of the design data (engine_design_data.h, the block data included) that its formulas cannot
// carry: one whose use gives a value that is not finite.
[[noreturn]] void refuse_input_value(const void* item);

// The number of the conditions file, the custom data or the block file of the largest magnitude beyond
// kBeyondAnyDesignQuantity (platform/number_items.h), or null when there is none: the input to name when a
// value written turns out not to be finite.
const void* input_beyond_any_design();

}  // namespace kova::engine
