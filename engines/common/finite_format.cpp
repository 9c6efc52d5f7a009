#include "engines/common/finite_format.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engines/common/condition_files.h"
#include "engines/common/engine_frame.h"
#include "engines/common/not_computable.h"

namespace kova::engine {

bool format_arguments_finite(const char* format, va_list args) {
    va_list a;
    va_copy(a, args);
    bool finite = true;
    for (const char* p = format; *p && finite; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        if (*p == '*') {
            va_arg(a, int);
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                va_arg(a, int);
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') ++p;
            }
        }
        int longs = 0;
        bool long_double = false;
        while (*p && std::strchr("hlLqjzt", *p)) {
            if (*p == 'l') ++longs;
            if (*p == 'L') long_double = true;
            if (*p == 'j' || *p == 'z' || *p == 't' || *p == 'q') longs = 2;
            ++p;
        }
        switch (*p) {
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                finite =
                    long_double ? std::isfinite(va_arg(a, long double)) : std::isfinite(va_arg(a, double));
                break;
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
            case 'c':
                if (longs >= 2)
                    va_arg(a, long long);
                else if (longs == 1)
                    va_arg(a, long);
                else
                    va_arg(a, int);
                break;
            case 's':
            case 'p':
            case 'n':
                va_arg(a, void*);
                break;
            default:
                // The end of the format, or a conversion this code never writes: nothing more to take.
                va_end(a);
                return finite;
        }
    }
    va_end(a);
    return finite;
}

void refuse_non_finite_output(const char* output) {
    // An input far beyond any design quantity is the value the formulas could not carry: it is named by
    // its file and line, as a damaged input.
    if (const void* item = input_beyond_any_design()) refuse_input_value(item);
    std::string text = "出力する値が計算できません。";
    if (output != nullptr) text += std::string("\n（") + output + "）";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

double finite_output(double value, const char* quantity) {
    if (std::isfinite(value)) return value;
    if (const void* item = input_beyond_any_design()) refuse_input_value(item);
    refuse_not_computable(quantity);
}

void require_finite_arguments(const char* format, va_list args, const char* output) {
    if (!format_arguments_finite(format, args)) refuse_non_finite_output(output);
}

}  // namespace kova::engine
