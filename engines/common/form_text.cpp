/*
 * Prints a printf format into a string. Both functions first end the run on a non-finite
 * floating-point argument. form_text prints zeros without a minus sign; data_text keeps printf's
 * text.
 */
#include "engines/common/form_text.h"

#include <cstdarg>

#include "engines/common/finite_format.h"
#include "platform/printf_text.h"

namespace kova::engine {

std::string form_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The check works on a copy of args, so the same args can still be printed below.
    require_finite_arguments(format, args);
    std::string out = printed_text(format, args);
    va_end(args);
    return out;
}

std::string data_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    require_finite_arguments(format, args);
    std::string out;
    vprintf_text(format, args, out);
    va_end(args);
    return out;
}

}  // namespace kova::engine
