#include "engines/common/finite_format.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/input_lines.h"
#include "engines/common/not_computable.h"
#include "platform/printf_text.h"

namespace kova::engine {

namespace {

// One conversion of a printf format with the arguments it took: the '*' widths and its value.
struct Conversion {
    enum class Kind { floating, long_floating, integer, long_integer, long_long, text, pointer };
    Kind kind = Kind::integer;
    char letter = 0;      // 'f', 'd', 's', ...
    std::string written;  // the conversion as written, "%8.3lf"
    int stars[2] = {0, 0};
    int star_count = 0;
    double d = 0;
    long double ld = 0;
    long long ll = 0;
    long l = 0;
    int i = 0;
    const char* s = nullptr;
    void* p = nullptr;
};

// Reads the conversion that starts at p (its '%', not "%%") and takes its arguments from a; p is left
// past it. False at a format cut inside a conversion, or at a conversion the engines never write (%n
// among them): nothing more is taken.
bool read_conversion(const char*& p, va_list& a, Conversion& c) {
    const char* start = p++;
    c.star_count = 0;
    while (*p && std::strchr("-+ #0'", *p)) ++p;
    if (*p == '*') {
        c.stars[c.star_count++] = va_arg(a, int);
        ++p;
    } else {
        while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            c.stars[c.star_count++] = va_arg(a, int);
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
    c.letter = *p;
    switch (c.letter) {
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (long_double) {
                c.kind = Conversion::Kind::long_floating;
                c.ld = va_arg(a, long double);
            } else {
                c.kind = Conversion::Kind::floating;
                c.d = va_arg(a, double);
            }
            break;
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
        case 'c':
            if (longs >= 2) {
                c.kind = Conversion::Kind::long_long;
                c.ll = va_arg(a, long long);
            } else if (longs == 1) {
                c.kind = Conversion::Kind::long_integer;
                c.l = va_arg(a, long);
            } else {
                c.kind = Conversion::Kind::integer;
                c.i = va_arg(a, int);
            }
            break;
        case 's':
            c.kind = Conversion::Kind::text;
            c.s = va_arg(a, const char*);
            break;
        case 'p':
            c.kind = Conversion::Kind::pointer;
            c.p = va_arg(a, void*);
            break;
        default:
            return false;
    }
    ++p;
    c.written.assign(start, p);
    return true;
}

bool is_floating(const Conversion& c) {
    return c.kind == Conversion::Kind::floating || c.kind == Conversion::Kind::long_floating;
}

}  // namespace

bool format_arguments_finite(const char* format, va_list args) {
    va_list a;
    va_copy(a, args);
    bool finite = true;
    Conversion c;
    for (const char* p = format; *p && finite;) {
        if (*p != '%') {
            ++p;
        } else if (p[1] == '%') {
            p += 2;
        } else if (!read_conversion(p, a, c)) {
            break;
        } else if (is_floating(c)) {
            finite = c.kind == Conversion::Kind::long_floating ? std::isfinite(c.ld) : std::isfinite(c.d);
        }
    }
    va_end(a);
    return finite;
}

namespace {

// One conversion of printf with up to two '*' arguments before its value.
template <typename T>
std::string one_conversion(const Conversion& c, T value) {
    const char* format = c.written.c_str();
    const int* stars = c.stars;
    return c.star_count == 0   ? printf_text(format, value)
           : c.star_count == 1 ? printf_text(format, stars[0], value)
                               : printf_text(format, stars[0], stars[1], value);
}

// Whether a printed floating-point number shows only zeros (its exponent aside).
bool shows_zero(const std::string& text) {
    for (char ch : text) {
        if (ch == 'e' || ch == 'E') break;
        if (ch >= '1' && ch <= '9') return false;
    }
    return true;
}

// A conversion printed, a floating-point value that shows as zero without its minus sign (not in the
// hexadecimal forms %a and %A).
std::string printed_conversion(const Conversion& c) {
    const bool hex = c.letter == 'a' || c.letter == 'A';
    switch (c.kind) {
        case Conversion::Kind::floating: {
            std::string text = one_conversion(c, c.d);
            if (!hex && std::signbit(c.d) && shows_zero(text)) text = one_conversion(c, 0.0);
            return text;
        }
        case Conversion::Kind::long_floating: {
            std::string text = one_conversion(c, c.ld);
            if (!hex && std::signbit(c.ld) && shows_zero(text)) text = one_conversion(c, 0.0L);
            return text;
        }
        case Conversion::Kind::integer:
            return one_conversion(c, c.i);
        case Conversion::Kind::long_integer:
            return one_conversion(c, c.l);
        case Conversion::Kind::long_long:
            return one_conversion(c, c.ll);
        case Conversion::Kind::text:
            return one_conversion(c, c.s);
        case Conversion::Kind::pointer:
            return one_conversion(c, c.p);
    }
    return {};
}

}  // namespace

std::string printed_text(const char* format, va_list args) {
    va_list a;
    va_copy(a, args);
    std::string out;
    Conversion c;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
        } else if (p[1] == '%') {
            out += '%';
            p += 2;
        } else {
            const char* start = p;
            if (!read_conversion(p, a, c)) {
                // A format cut inside a conversion: its text as it stands; a conversion the engines
                // never write: nothing more is taken or printed.
                if (!*p) out += start;
                break;
            }
            out += printed_conversion(c);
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
