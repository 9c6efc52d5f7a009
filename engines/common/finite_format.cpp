#include "engines/common/finite_format.h"

#include <cmath>
#include <cstdio>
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

namespace {

// One conversion of printf with up to two '*' arguments before its value.
template <typename T>
std::string one_conversion(const std::string& spec, const int* stars, int star_count, T value) {
    char small[128];
    int n = star_count == 0   ? std::snprintf(small, sizeof small, spec.c_str(), value)
            : star_count == 1 ? std::snprintf(small, sizeof small, spec.c_str(), stars[0], value)
                              : std::snprintf(small, sizeof small, spec.c_str(), stars[0], stars[1], value);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    if (star_count == 0) std::snprintf(big.data(), big.size(), spec.c_str(), value);
    if (star_count == 1) std::snprintf(big.data(), big.size(), spec.c_str(), stars[0], value);
    if (star_count == 2) std::snprintf(big.data(), big.size(), spec.c_str(), stars[0], stars[1], value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// Whether a printed floating-point number shows only zeros (its exponent aside).
bool shows_zero(const std::string& text) {
    for (char ch : text) {
        if (ch == 'e' || ch == 'E') break;
        if (ch >= '1' && ch <= '9') return false;
    }
    return true;
}

}  // namespace

std::string printed_text(const char* format, va_list args) {
    va_list a;
    va_copy(a, args);
    std::string out;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        int stars[2] = {0, 0};
        int star_count = 0;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        if (*p == '*') {
            stars[star_count++] = va_arg(a, int);
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                stars[star_count++] = va_arg(a, int);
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
        const char conversion = *p;
        if (!conversion) {
            out += start;  // a format cut inside a conversion: its text as it stands
            break;
        }
        ++p;
        const std::string spec(start, p);
        switch (conversion) {
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
                if (long_double) {
                    long double v = va_arg(a, long double);
                    std::string text = one_conversion(spec, stars, star_count, v);
                    if (std::signbit(v) && shows_zero(text))
                        text = one_conversion(spec, stars, star_count, 0.0L);
                    out += text;
                } else {
                    double v = va_arg(a, double);
                    std::string text = one_conversion(spec, stars, star_count, v);
                    if (std::signbit(v) && shows_zero(text))
                        text = one_conversion(spec, stars, star_count, 0.0);
                    out += text;
                }
                break;
            case 'a':
            case 'A':
                out += long_double ? one_conversion(spec, stars, star_count, va_arg(a, long double))
                                   : one_conversion(spec, stars, star_count, va_arg(a, double));
                break;
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
            case 'c':
                if (longs >= 2)
                    out += one_conversion(spec, stars, star_count, va_arg(a, long long));
                else if (longs == 1)
                    out += one_conversion(spec, stars, star_count, va_arg(a, long));
                else
                    out += one_conversion(spec, stars, star_count, va_arg(a, int));
                break;
            case 's':
                out += one_conversion(spec, stars, star_count, va_arg(a, const char*));
                break;
            case 'p':
                out += one_conversion(spec, stars, star_count, va_arg(a, void*));
                break;
            default:
                // A conversion the engines never write (%n among them): nothing more is taken or printed.
                va_end(a);
                return out;
        }
    }
    va_end(a);
    return out;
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
