#pragma once
// A write beyond the file-size limit of the process must fail like any other write, so that the
// program names the file it could not write; by default the system ends the program by a signal
// without a word. Every program calls this first.

namespace kova {

void ignore_file_size_signal();

}  // namespace kova
