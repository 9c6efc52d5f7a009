/*
 * Builds printf-style text into a std::string. The arguments first go to require_finite_arguments;
 * one vsnprintf with no buffer then measures the length, and a second call writes the text.
 */
#include "engines/questal/format_text.h"

#include <cstdarg>
#include <cstdio>

#include "engines/common/finite_format.h"

namespace kova::engine {

std::string format_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    require_finite_arguments(format, args);
    va_list sizing;
    // The measuring pass reads a copy, so args is still unread for the writing pass.
    va_copy(sizing, args);
    int n = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return text;
}

}  // namespace kova::engine
