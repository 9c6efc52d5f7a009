#include "kova_win/design/design_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/number_items.h"

namespace kova {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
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
    auto digit = [&](std::size_t i) { return i < text.size() && is_digit(text[i]); };
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    for (; digit(i); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; digit(i); ++i) ++digits;
    if (digits == 0) return 0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t k = j;
        while (digit(k)) ++k;
        if (k > j) end = k;
    }
    double value = 0;
    return parse_design_double(text.substr(start, end - start), value) ? value : 0;
}

bool parse_design_integer(std::string_view text, int& value) {
    double v = 0;
    return parse_design_double(text, v) && nearest_whole_number(v, value);
}

}  // namespace kova
