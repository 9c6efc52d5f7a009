#pragma once

namespace kova::engine {

// Reading "KOVABLK.CAL" into the engine block data (engine_block_data.h).

// Reads the whole file. A missing file, or a count beyond its array, ends the engine with an "error"
// box and exit code 1. A slot of a type the program does not know is passed over and left empty.
void read_block_file();

}  // namespace kova::engine
