#include "kova_win/forms/control_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kova {
std::string format_pattern(double value, std::string_view pattern) {
    std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) return std::string(pattern);
    std::size_t last = pattern.find_last_of("0#.");
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view number = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);

    int int_zeros = 0, required = 0, optional = 0;
    const std::size_t point = number.find('.');
    for (std::size_t k = 0; k < number.size(); ++k) {
        const char c = number[k];
        if (point == std::string_view::npos || k < point) {
            if (c == '0') ++int_zeros;
        } else if (c == '0') {
            ++required;
        } else if (c == '#') {
            ++optional;
        }
    }

    std::string text = format_fixed(value, required + optional);
    std::string sign;
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        std::size_t keep_to = dot + 1 + static_cast<std::size_t>(required);
        while (text.size() > keep_to && text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    const std::size_t int_len = text.find('.') == std::string::npos ? text.size() : text.find('.');
    if (int_len < static_cast<std::size_t>(int_zeros))
        text.insert(0, static_cast<std::size_t>(int_zeros) - int_len, '0');
    // "-0.000" cannot arise: format_fixed drops the sign of a value that shows as zero, and the
    // optional decimals removed above are zeros.
    return sign + std::string(prefix) + text + std::string(suffix);
}

std::string half_width_number_text(std::string_view text) {
    // Every character of the set is three bytes in UTF-8: EF BC 90..99 the digits, EF BC 8B "＋",
    // EF BC 8D "－", EF BC 8E "．", EF BC A5 "Ｅ", EF BD 85 "ｅ", E2 88 92 "−", E3 80 80 the blank.
    auto half = [](unsigned char a, unsigned char b, unsigned char c) -> char {
        if (a == 0xEF && b == 0xBC) {
            if (c >= 0x90 && c <= 0x99) return static_cast<char>('0' + (c - 0x90));
            if (c == 0x8B) return '+';
            if (c == 0x8D) return '-';
            if (c == 0x8E) return '.';
            if (c == 0xA5) return 'E';
        }
        if (a == 0xEF && b == 0xBD && c == 0x85) return 'e';
        if (a == 0xE2 && b == 0x88 && c == 0x92) return '-';
        if (a == 0xE3 && b == 0x80 && c == 0x80) return ' ';
        return '\0';
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (i + 2 < text.size()) {
            const char c = half(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]),
                                static_cast<unsigned char>(text[i + 2]));
            if (c != '\0') {
                out += c;
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

int held_decimals(double value) {
    if (!std::isfinite(value) || value == 0) return 0;
    // The 15 significant digits that the files and format_fixed work with.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string_view mantissa = sci.substr(0, e);
    while (mantissa.size() > 1 && (mantissa.back() == '0' || mantissa.back() == '.')) mantissa.remove_suffix(1);
    const int significant = static_cast<int>(mantissa.size()) - (mantissa.size() > 1 ? 1 : 0);  // the point
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    return std::max(0, significant - 1 - exponent);
}

std::string format_field(double value, std::string_view pattern) {
    const std::size_t last = pattern.find_last_of("0#.");
    if (last == std::string_view::npos) return format_pattern(value, pattern);
    const std::size_t point = pattern.find('.');
    int decimals = 0;
    if (point != std::string_view::npos)
        for (std::size_t k = point + 1; k <= last; ++k) decimals += pattern[k] == '0' || pattern[k] == '#';
    const int more = held_decimals(value) - decimals;
    if (more <= 0) return format_pattern(value, pattern);
    // The further decimals as optional digits of the pattern: shown as far as the number has them.
    std::string widened(pattern.substr(0, last + 1));
    if (point == std::string_view::npos) widened += '.';
    widened.append(static_cast<std::size_t>(more), '#');
    widened += pattern.substr(last + 1);
    return format_pattern(value, widened);
}

}  // namespace kova
