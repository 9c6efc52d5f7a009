#pragma once

namespace kova::engine {

// Reading "KOVABLK.CAL" into the engine block data (engine_block_data.h).

// Reads the whole file. A missing file ends the engine with its "error" box and exit code 1; so does a
// damaged one (a count beyond its array, a line that does not read as its numbers, a number that is not
// finite, a file that ends early, a slot's type outside -1 to 8).
void read_block_file();

// The line from which read_block_file read `item`, an item of the block data; 0 for any other.
long block_file_line_of(const void* item);
// The number of the block data of the largest magnitude (that magnitude in `magnitude`), null when
// every number is 0.
const double* largest_block_value(double& magnitude);
// Ends the engine with the damaged-file box of the block file at that line.
[[noreturn]] void fail_damaged_block_file(long line);

}  // namespace kova::engine
