#pragma once

namespace kova::engine {

// Reading "KOVABLK.CAL" into the engine block data (engine_block_data.h).

// Reads the whole file. A missing file ends the engine with its "error" box and exit code 1; so does a
// damaged one (a count beyond its array, a line that does not read as its numbers, a number that is not
// finite, a file that ends early). A slot of a type the program does not know is passed over and left
// empty.
void read_block_file();

}  // namespace kova::engine
