/*
 * Formats printf-style text into a std::string: it prints into a 512-byte stack buffer first and
 * prints a second time at the exact size only when that buffer is too small.
 */
#include "platform/printf_text.h"

#include <cstdio>

namespace kova {

bool vprintf_text(const char* format, va_list args, std::string& text) {
    text.clear();
    va_list copy;
    // Each pass takes its own copy, because vsnprintf uses up a va_list, and args stays usable for
    // the caller.
    va_copy(copy, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(n));
        return true;
    }
    text.assign(static_cast<std::size_t>(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(text.data(), text.size(), format, copy);
    va_end(copy);
    text.resize(static_cast<std::size_t>(n));
    return true;
}

std::string printf_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text;
    vprintf_text(format, args, text);
    va_end(args);
    return text;
}

}  // namespace kova
