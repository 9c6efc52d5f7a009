#include "kova_win/forms/control_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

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

namespace {

bool digit_at(std::string_view s, std::size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The length of the character at i when it is one of `forms` (UTF-8), else 0.
std::size_t one_of(std::string_view s, std::size_t i, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms)
        if (s.substr(i, f.size()) == f) return f.size();
    return 0;
}

// The point key of an input method in its hiragana mode: "。" (E3 80 82), in half width "｡" (EF BD A1).
std::size_t kana_point_at(std::string_view s, std::size_t i) {
    return one_of(s, i, {"\xE3\x80\x82", "\xEF\xBD\xA1"});
}

// The minus key of an input method in its hiragana mode, "ー" (E3 83 BC), in its half-width katakana
// mode "ｰ" (EF BD B0), and the dashes taken for a minus: "‐" (E2 80 90), "―" (E2 80 95), "﹣" (EF B9 A3).
std::size_t dash_at(std::string_view s, std::size_t i) {
    return one_of(s, i, {"\xE3\x83\xBC", "\xEF\xBD\xB0", "\xE2\x80\x90", "\xE2\x80\x95", "\xEF\xB9\xA3"});
}

// A comma in any width: ",", "，" (EF BC 8C), and the comma key of the hiragana mode, "、" (E3 80 81),
// in half width "､" (EF BD A4).
std::size_t comma_at(std::string_view s, std::size_t i) {
    return one_of(s, i, {",", "\xEF\xBC\x8C", "\xE3\x80\x81", "\xEF\xBD\xA4"});
}

// Whether a sign written after `before` would be the sign of a number: at the start of the text or
// after a blank, or the sign of an exponent after a digit.
bool sign_place(std::string_view before) {
    if (before.empty() || blank(before.back())) return true;
    const char e = before.back();
    return (e == 'E' || e == 'e' || e == 'D' || e == 'd') && before.size() > 1 &&
           (digit_at(before, before.size() - 2) || before[before.size() - 2] == '.');
}

// Whether the digits of a number start at i: a digit, or a point before one.
bool digits_start_at(std::string_view s, std::size_t i) {
    if (digit_at(s, i)) return true;
    const std::size_t point = i < s.size() && s[i] == '.' ? 1 : kana_point_at(s, i);
    return point > 0 && digit_at(s, i + point);
}

// The full-width forms in their half-width forms, character by character.
std::string half_width_characters(std::string_view text) {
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

}  // namespace

std::string half_width_number_text(std::string_view text) {
    const std::string half = half_width_characters(text);
    // The kana modes' point and minus, and the dashes, by the place they stand at: "ー" and "ｰ" are a
    // long vowel in a word and a dash between numbers, and only a sign before the digits of one.
    std::string out;
    out.reserve(half.size());
    for (std::size_t i = 0; i < half.size();) {
        if (const std::size_t n = kana_point_at(half, i)) {
            const bool after_digit = !out.empty() && digit_at(out, out.size() - 1);
            std::string_view before(out);
            if (!before.empty() && (before.back() == '+' || before.back() == '-')) before.remove_suffix(1);
            if (after_digit || (sign_place(before) && digit_at(half, i + n))) {
                out += '.';
                i += n;
                continue;
            }
        } else if (const std::size_t m = dash_at(half, i)) {
            if (sign_place(out) && digits_start_at(half, i + m)) {
                out += '-';
                i += m;
                continue;
            }
        }
        out += half[i++];
    }
    return out;
}

bool comma_between_digits(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!digit_at(text, i)) continue;
        const std::size_t n = comma_at(text, i + 1);
        if (n > 0 && digit_at(text, i + 1 + n)) return true;
    }
    return false;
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
