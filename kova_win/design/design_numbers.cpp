#include "kova_win/design/design_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/number_items.h"

namespace kova {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char lower_ascii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool starts_with_word(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (lower_ascii(text[k]) != word[k]) return false;
    return true;
}

// The value of a text after its sign that begins with no digit: infinity or NaN for their spellings
// ("inf", "infinity", "nan" in any letter case), else 0, the value of a text that is no number.
double non_finite_spelling(std::string_view rest, bool negative) {
    if (starts_with_word(rest, "inf")) return negative ? -HUGE_VAL : HUGE_VAL;
    if (starts_with_word(rest, "nan")) return std::nan("");
    return 0;
}

// Whether an unsigned number of plain or exponent form (digits, "." fraction, "E" or "D" exponent) that
// reads as no double lies above its range rather than below it: its first significant digit stands at
// or above the units. The exponent saturates far beyond either end of the range.
bool beyond_double_range(std::string_view number) {
    std::size_t i = 0;
    bool found = false;
    long integer_digits = 0;
    for (; i < number.size() && is_digit(number[i]); ++i)
        if (found || number[i] != '0') {
            found = true;
            ++integer_digits;
        }
    // The power of ten of the first significant digit, before the exponent.
    long place = found ? integer_digits - 1 : 0;
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && is_digit(number[i]); ++i) {
            if (found) continue;
            --place;
            if (number[i] != '0') found = true;
        }
    }
    if (!found) return false;
    long exponent = 0;
    if (i < number.size()) {
        ++i;  // the exponent's letter
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        for (; i < number.size() && is_digit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        if (minus) exponent = -exponent;
    }
    return place + exponent >= 0;
}

}  // namespace

std::string format_design_double(double value) {
    if (value == 0) return "0";  // also -0
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string format_fixed(double value, int decimals) {
    // A value that is no number has no decimal form to round; it shows as zero.
    if (!std::isfinite(value)) value = 0;
    if (decimals < 0) decimals = 0;
    // Round the 15-digit decimal form, not the binary value, so that 1.0005 gives 1.001.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (is_digit(c)) digits.push_back(c);
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    int int_len = exponent + 1;
    if (int_len < 0) {
        digits.insert(0, static_cast<std::size_t>(-int_len), '0');
        int_len = 0;
    }
    std::size_t keep = static_cast<std::size_t>(int_len) + static_cast<std::size_t>(decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    bool round_up = digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
        std::size_t i = keep;
        bool carried = true;
        while (i > 0 && carried) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                carried = false;
            }
        }
        if (carried) {
            digits.insert(digits.begin(), '1');
            ++int_len;
        }
    }
    std::string int_part = digits.substr(0, static_cast<std::size_t>(int_len));
    std::size_t nz = int_part.find_first_not_of('0');
    int_part = nz == std::string::npos ? "0" : int_part.substr(nz);
    std::string frac = digits.substr(static_cast<std::size_t>(int_len));
    bool zero = int_part == "0" && frac.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + int_part + (decimals > 0 ? "." + frac : std::string());
}

std::string format_fixed3(double value) {
    return format_fixed(value, 3);
}

std::string format_plain_double(double value) {
    if (value == 0) return "0";
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

bool parse_design_double(std::string_view text, double& value) {
    return read_padded_real_item(text, value);
}

double leading_number(std::string_view text) {
    const double value = leading_number_as_spelled(text);
    return std::isfinite(value) ? value : 0;
}

double leading_number_as_spelled(std::string_view text) {
    auto digit = [&](std::size_t i) { return i < text.size() && is_digit(text[i]); };
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    const std::size_t start = i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t first_digit = i;
    int digits = 0;
    for (; digit(i); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; digit(i); ++i) ++digits;
    if (digits == 0) return non_finite_spelling(text.substr(first_digit), negative);
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t k = j;
        while (digit(k)) ++k;
        if (k > j) end = k;
    }
    double value = 0;
    if (parse_design_double(text.substr(start, end - start), value)) return value;
    // A number of this form that reads as no double lies beyond its range, or only underflows.
    if (!beyond_double_range(text.substr(first_digit, end - first_digit))) return 0;
    return negative ? -HUGE_VAL : HUGE_VAL;
}

bool parse_design_integer(std::string_view text, int& value) {
    double v = 0;
    return parse_design_double(text, v) && nearest_whole_number(v, value);
}

}  // namespace kova
