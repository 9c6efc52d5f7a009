#include "kova_win/design/bearing_factors.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace kova {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The standard numeric-prefix conversion: leading blanks skipped, the number ends at the first
// character that cannot belong to it, no number at all gives 0. Locale-free: the table uses ".".
double numeric_prefix(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    std::string n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') n.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < s.size() && is_digit(s[i])) n.push_back(s[i++]), digits = true;
    if (i < s.size() && s[i] == '.') {
        n.push_back(s[i++]);
        while (i < s.size() && is_digit(s[i])) n.push_back(s[i++]), digits = true;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e.push_back(s[j++]);
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) e.push_back(s[j++]);
            n += e;
        }
    }
    double value = 0;
    std::from_chars(n.data(), n.data() + n.size(), value);
    return value;
}

constexpr std::size_t kKeyWidth = 4;
constexpr std::size_t kNrWidth = 8;
constexpr std::size_t kNqWidth = 6;
constexpr std::size_t kRecordWidth = kKeyWidth + kNrWidth + kNqWidth;

}  // namespace

bool GetBearingFactors(const std::string& app_path, double phi, double& nr, double& nq, UserPrompt& prompt) {
    std::ifstream file(std::filesystem::path(app_path) / kBearingTableName, std::ios::binary);
    std::string table;
    if (file) table.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file || table.empty()) {
        prompt.show(kBearingTableReadError, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    const double key_wanted = std::trunc(phi);
    std::size_t pos = table.find('\n');
    pos = pos == std::string::npos ? table.size() : pos + 1;  // the header line
    double found_nr = nr, found_nq = nq;
    while (pos < table.size()) {
        std::string_view rest = std::string_view(table).substr(pos);
        if (rest.size() < kRecordWidth) {
            bool only_blanks = true;
            for (char c : rest)
                if (!is_blank(c)) only_blanks = false;
            if (only_blanks) break;
            // A record cut short: the table is damaged and its values are not to be trusted.
            prompt.show(kBearingTableReadError, kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        double key = std::nearbyint(numeric_prefix(rest.substr(0, kKeyWidth)));
        double record_nr = numeric_prefix(rest.substr(kKeyWidth, kNrWidth));
        double record_nq = numeric_prefix(rest.substr(kKeyWidth + kNrWidth, kNqWidth));
        pos += kRecordWidth;
        if (key == key_wanted) {
            found_nr = record_nr;
            found_nq = record_nq;
            break;
        }
        found_nr = 0;
        found_nq = 0;
    }
    nr = found_nr;
    nq = found_nq;
    if (key_wanted >= 40) {
        nr = 114;
        nq = 80;
    }
    return true;
}

}  // namespace kova
