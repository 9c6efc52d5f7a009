#include "platform/number_items.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace kova {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Digits from i on; how many.
std::size_t digits_at(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return i - start;
}

}  // namespace

bool split_number_line(std::string_view line, int count, std::string_view* items) {
    std::size_t p = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            if (p == line.size() || line[p] != ',') return false;
            ++p;
        }
        while (p < line.size() && is_blank(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && line[p] != ',' && !is_blank(line[p])) ++p;
        if (p == start) return false;
        items[k] = line.substr(start, p - start);
    }
    while (p < line.size() && is_blank(line[p])) ++p;
    return p == line.size();
}

bool read_whole_item(std::string_view item, int& value) {
    std::size_t i = 0;
    const bool negative = i < item.size() && item[i] == '-';
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
    const std::size_t first = i;
    if (digits_at(item, i) == 0 || i != item.size()) return false;
    long long v = 0;
    for (std::size_t k = first; k < item.size(); ++k) {
        v = v * 10 + (item[k] - '0');
        if (v > 32768) return false;
    }
    if (negative) v = -v;
    if (v > 32767) return false;
    value = static_cast<int>(v);
    return true;
}

bool nearest_whole_number(double value, int& whole) {
    if (!std::isfinite(value)) return false;
    const double r = std::nearbyint(value);  // the default rounding mode sends halves to the even neighbour
    if (r < -32768 || r > 32767) return false;
    whole = static_cast<int>(r);
    return true;
}

namespace {

// The powers of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMostExactPower = 22;
constexpr std::uint64_t kMostExactWhole = std::uint64_t{1} << 53;

// The form of read_real_item, "D" and "d" also marking the exponent where exponent_d is set.
bool read_real(std::string_view item, double& value, bool exponent_d) {
    if (item.empty()) return false;
    std::size_t i = 0;
    if (item[0] == '+' || item[0] == '-') ++i;
    // While the number is read, its digits as a whole number and the power of ten to take it at: where a
    // double holds both exactly (most numbers of the files), the value is the one rounding of their
    // product or quotient, as the full reading below gives it.
    std::uint64_t whole = 0;
    int places = 0;
    bool exact = true;
    std::size_t mantissa = 0;
    const auto digits = [&](bool fraction) {
        for (; i < item.size() && is_digit(item[i]); ++i, ++mantissa) {
            if (whole > (kMostExactWhole - 9) / 10) {
                exact = false;
                continue;
            }
            whole = whole * 10 + static_cast<std::uint64_t>(item[i] - '0');
            if (fraction) --places;
        }
    };
    digits(false);
    if (i < item.size() && item[i] == '.') {
        ++i;
        digits(true);
    }
    if (mantissa == 0) return false;
    std::size_t exponent = std::string_view::npos;
    if (i < item.size() &&
        (item[i] == 'E' || item[i] == 'e' || (exponent_d && (item[i] == 'D' || item[i] == 'd')))) {
        exponent = i++;
        const bool down = i < item.size() && item[i] == '-';
        if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
        int power = 0;
        const std::size_t first = i;
        for (; i < item.size() && is_digit(item[i]); ++i)
            if (power <= 1000) power = power * 10 + (item[i] - '0');
        if (i == first) return false;
        places += down ? -power : power;
    }
    if (i != item.size()) return false;
    if (exact && places >= -kMostExactPower && places <= kMostExactPower) {
        const double held = static_cast<double>(whole);
        const double v = places >= 0 ? held * kExactPowers[places] : held / kExactPowers[-places];
        value = item[0] == '-' ? -v : v;
        return true;
    }
    // from_chars takes no "+"; the rest is read from `number` on.
    const std::size_t number = item[0] == '+' ? 1 : 0;
    std::string_view text = item.substr(number);
    // from_chars knows "e" alone: a "D" exponent is read from a copy that has "e" in its place.
    std::string copy;
    if (exponent != std::string_view::npos && (item[exponent] == 'D' || item[exponent] == 'd')) {
        copy.assign(text);
        copy[exponent - number] = 'e';
        text = copy;
    }
    double v = 0;
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // Out of range: beyond the doubles, or so small that it would read as zero.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace

bool read_real_item(std::string_view item, double& value) {
    return read_real(item, value, false);
}

bool read_single_item(std::string_view item, float& value) {
    // The single-precision reading keeps the rounding of its own scan; its text must read as a number first.
    double checked = 0;
    if (!read_real_item(item, checked)) return false;
    const std::string terminated(item);
    const float v = std::strtof(terminated.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

bool read_padded_real_item(std::string_view item, double& value) {
    while (!item.empty() && is_blank(item.front())) item.remove_prefix(1);
    while (!item.empty() && is_blank(item.back())) item.remove_suffix(1);
    return read_real(item, value, true);
}

}  // namespace kova
