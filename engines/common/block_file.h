#pragma once

namespace kova::engine {

// Reading "KOVABLK.CAL" into the engine block data (engine_block_data.h).

// Reads the whole file. A missing file ends the engine with its "error" box and exit code 1; so does a
// damaged one (a count beyond its array, a line that does not read as its numbers, a number that is not
// finite or beyond any design quantity, a negative unit weight of a block in use, a file that ends
// early, a slot's type outside -1 to 8).
void read_block_file();

}  // namespace kova::engine
