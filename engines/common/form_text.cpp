#include "engines/common/form_text.h"

#include <cstdarg>
#include <cstdio>

#include "engines/common/finite_format.h"

namespace kova::engine {

std::string form_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    require_finite_arguments(format, args);
    std::string out = printed_text(format, args);
    va_end(args);
    return out;
}

std::string data_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    require_finite_arguments(format, args);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return out;
}

}  // namespace kova::engine
