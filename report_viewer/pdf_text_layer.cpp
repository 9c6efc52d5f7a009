#include "report_viewer/pdf_text_layer.h"

#include <string_view>
#include <vector>

namespace kova::report {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The hex strings "<...>" of one line of a map, by their places in the file.
struct HexString {
    std::size_t at;  // the first digit
    std::size_t digits;
};

// A code of four digits at `at` passed through `printed`, written back in the same place.
void correct_code(std::string& pdf, const HexString& h, const std::function<char16_t(char16_t)>& printed) {
    if (h.digits != 4) return;
    unsigned code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int v = hex_value(pdf[h.at + i]);
        if (v < 0) return;
        code = code * 16 + static_cast<unsigned>(v);
    }
    const unsigned shown = printed(static_cast<char16_t>(code));
    if (shown == code) return;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < 4; ++i) pdf[h.at + i] = kDigits[(shown >> (4 * (3 - i))) & 0xF];
}

// Each line between `begin` and the next `end`: `line(first, last)` with the line's bounds.
template <class Line>
void each_map_line(std::string& pdf, std::string_view begin, std::string_view end, Line line) {
    std::size_t at = 0;
    while ((at = pdf.find(begin, at)) != std::string::npos) {
        at += begin.size();
        const std::size_t stop = pdf.find(end, at);
        if (stop == std::string::npos) return;
        while (at < stop) {
            std::size_t eol = pdf.find('\n', at);
            if (eol == std::string::npos || eol > stop) eol = stop;
            line(at, eol);
            at = eol + 1;
        }
        at = stop;
    }
}

// The hex strings of a line and whether a "[" stands before the third.
std::vector<HexString> hex_strings(const std::string& pdf, std::size_t first, std::size_t last,
                                   bool& array_before_third) {
    std::vector<HexString> out;
    array_before_third = false;
    for (std::size_t i = first; i < last; ++i) {
        if (pdf[i] == '[' && out.size() == 2) array_before_third = true;
        if (pdf[i] != '<') continue;
        const std::size_t close = pdf.find('>', i);
        if (close == std::string::npos || close > last) break;
        out.push_back({i + 1, close - i - 1});
        i = close;
    }
    return out;
}

}  // namespace

void correct_text_layer(std::string& pdf, const std::function<char16_t(char16_t)>& printed) {
    // "<first> <last> <character>" gives glyphs first..last the characters from <character> on, and
    // "<first> <last> [<c1> <c2> ...]" each glyph its own.
    each_map_line(pdf, "beginbfrange", "endbfrange", [&](std::size_t first, std::size_t last) {
        bool array = false;
        const std::vector<HexString> h = hex_strings(pdf, first, last, array);
        if (h.size() < 3) return;
        if (array) {
            for (std::size_t i = 2; i < h.size(); ++i) correct_code(pdf, h[i], printed);
        } else if (h.size() == 3 && pdf.compare(h[0].at, h[0].digits, pdf, h[1].at, h[1].digits) == 0) {
            correct_code(pdf, h[2], printed);
        }
    });
    // "<glyph> <character>"
    each_map_line(pdf, "beginbfchar", "endbfchar", [&](std::size_t first, std::size_t last) {
        bool array = false;
        const std::vector<HexString> h = hex_strings(pdf, first, last, array);
        if (h.size() == 2) correct_code(pdf, h[1], printed);
    });
}

}  // namespace kova::report
