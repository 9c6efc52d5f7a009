#pragma once
// Console text of an engine (it has no window): held as code-page-932 bytes like every engine text, and
// written in UTF-8, the console's encoding on this platform, to standard error, where the engines'
// other messages go, so that a terminal, a pipe or a file of messages holds them all.

#include <string_view>

namespace kova {

void write_console_text(std::string_view cp932);

}  // namespace kova
