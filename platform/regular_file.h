#pragma once
// Opening a file to read it: only a regular file is read. A FIFO would block the open (or the first read)
// until someone writes to it, and a device such as /dev/zero never ends, so both are refused at once as a
// file that cannot be read, as is a folder. The open itself never waits. A file that is there but cannot
// be read is told apart from one that is missing, so that neither is reported as the other.

#include <cstddef>
#include <cstdio>
#include <string>

namespace kova {

enum class InputFile {
    opened,      // a regular file, open for reading
    missing,     // no such file (or a folder on its path is missing)
    unreadable,  // there, but not a regular file or not readable by this user
};

// Opens path for reading as bytes ("rb"). Null unless the result is InputFile::opened; result may be null.
std::FILE* open_regular_file(const char* path, InputFile* result = nullptr);

// Reads a whole regular file of at most max_bytes. A longer file is read no further than one byte past
// the bound and gives InputFile::unreadable, as does a read error; bytes is then empty.
InputFile read_regular_file(const char* path, std::size_t max_bytes, std::string& bytes);

}  // namespace kova
