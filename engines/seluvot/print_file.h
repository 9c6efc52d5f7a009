#pragma once
// The output files of this engine: print descriptions, generated forms and drawing files.

#include <cstdio>

namespace kova::engine {

// Creates (replaces) the file. One that cannot be created shows "印字用ファイル(name)がオープンできません."
// in an "error" box and ends the run with exit code 1.
std::FILE* open_print_file(const char* name);

// Closes it; a failed write ends the run with an "error" box naming the file.
void close_print_file(std::FILE* file, const char* name);

}  // namespace kova::engine
