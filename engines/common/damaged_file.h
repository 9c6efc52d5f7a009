#pragma once
// A file that is there but cannot be what its writer wrote: a count beyond its array, a line that does
// not read as its numbers, a number that is not finite, an option outside its set, a line without end.
// Every reader reports it with the same text and ends the engine with exit code 1; the text for a
// missing file is kept for a missing file.

#include <string>

namespace kova::engine {

// "<file> の内容が正しくありません。", and on a second line the line number when it is known (line > 0).
// file names the file as the missing-file texts do, e.g. "条件設定ファイル (KOVAJKN.CAL)".
std::string damaged_file_text(const char* file, long line = 0);

// Shows damaged_file_text in an "error" box and ends the engine with exit code 1.
[[noreturn]] void fail_damaged_file(const char* file, long line = 0);

}  // namespace kova::engine
