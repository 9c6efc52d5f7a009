#pragma once
// Console text of an engine (it has no window): held as code-page-932 bytes like every engine text, and
// written to standard output in UTF-8, the console's encoding on this platform.

#include <string_view>

namespace kova {

void write_console_text(std::string_view cp932);

}  // namespace kova
