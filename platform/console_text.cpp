/*
 * Writes code-page-932 console text to standard error as UTF-8, unconvertible bytes as '?',
 * flushing at once.
 */
#include "platform/console_text.h"

#include <cstdio>
#include <string>

#include "platform/cp932_codec.h"

namespace kova {

void write_console_text(std::string_view cp932) {
    const std::string text = utf8_from_cp932_lenient(cp932);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace kova
