#pragma once
// Files an engine reads from its current folder. Only a regular file is read, and opening one never
// waits: a FIFO, a device or a folder in a file's place is refused at once, as a file that cannot be
// read. A file that is there but cannot be read is reported as such, never as missing.

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/regular_file.h"

namespace kova::engine {

// "<file> が読み込めません。": the text for a file that is there but cannot be read, in the style of the
// missing-file texts and without their installation hint. file as they name it, e.g.
// "条件設定ファイル (KOVAJKN.CAL)".
std::string unreadable_file_text(const char* file);

// missing_text with a last line naming the folder the file was looked for in (the current folder).
std::string with_folder_looked_in(const char* missing_text);

// Opens name for reading as bytes. A missing file ends the engine with missing_text, a file that cannot
// be read with unreadable_file_text(file), each in a box captioned "error" with the OK button.
std::FILE* open_input_file(const char* name, const char* file, const std::string& missing_text);

// The same for a file whose missing-file text is "<file> が見つかりません。", without a further line.
std::FILE* open_input_file(const char* name, const char* file);

// "(ERROR)-<kind>(<name>)がオープンできません.": the earth-pressure engine's text for one of its binary
// files (force tables, state files) that cannot be opened, naming the file itself.
std::string open_failure_text(const char* kind, const char* name);

// Reads exactly size bytes from file into data: false when it holds fewer or more. Reads at most one
// byte past size.
bool read_exact_bytes(std::FILE* file, void* data, std::size_t size);

// Opens name, reads it into data and closes it: whether it held exactly size bytes. A file that cannot
// be opened ends the engine with open_failure_text(kind, name) in an "error" box, exit code 1.
bool read_binary_bytes(const char* name, const char* kind, void* data, std::size_t size);

// Ends the engine with the damaged-file text naming "<kind> (<name>)".
[[noreturn]] void fail_damaged_binary_file(const char* name, const char* kind);

// Reads one of the earth-pressure engine's binary files, exactly size bytes, into data; accept() then
// checks what was read and takes it. A file that cannot be opened ends the engine as read_binary_bytes
// says; one of another length, or whose bytes accept refuses, is damaged:
// "<kind> (<name>) の内容が正しくありません。" in an "error" box, exit code 1.
template <class Accept>
void read_binary_file(const char* name, const char* kind, void* data, std::size_t size, Accept accept) {
    if (!read_binary_bytes(name, kind, data, size) || !accept()) fail_damaged_binary_file(name, kind);
}

}  // namespace kova::engine
