#include "kova_win/eccentric/eccentric_load_file.h"

#include <string_view>
#include <vector>

#include "kova_win/design/design_numbers.h"
#include "kova_win/design/design_text_io.h"
#include "platform/cp932_codec.h"

namespace kova {
namespace {

std::vector<std::string_view> split_commas(std::string_view line) {
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    while (true) {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) {
            items.push_back(line.substr(pos));
            return items;
        }
        items.push_back(line.substr(pos, comma - pos));
        pos = comma + 1;
    }
}

// A line of exactly as many numbers as the layout gives it: a line with more would shift every value
// after it.
bool numbers(std::string_view line, std::initializer_list<double*> out) {
    const std::vector<std::string_view> items = split_commas(line);
    if (items.size() != out.size()) return false;
    std::size_t k = 0;
    for (double* v : out)
        if (!parse_design_double(items[k++], *v)) return false;
    return true;
}

bool stamp_and_title(std::string_view line, EccentricLoadData& d) {
    std::size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        const std::size_t comma = line.find(',', pos);
        const std::string_view item =
            line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (!parse_design_integer(item, d.stamp[i])) return false;
        if (comma == std::string_view::npos) {
            if (i < 5) return false;
            pos = line.size();
        } else {
            pos = comma + 1;
        }
    }
    const std::string_view title = line.substr(pos);
    try {
        d.title = utf8_from_cp932(title);
    } catch (const CodecError&) {
        // The title only goes back into the report: an odd byte must not cost the check.
        d.title = utf8_from_cp932_lenient(title);
    }
    return true;
}

}  // namespace

bool ReadEccentricLoadData(const std::filesystem::path& file, int lines, EccentricLoadData& data) {
    std::vector<std::string> text;
    if (!read_file_lines(file, text) || text.size() < static_cast<std::size_t>(lines) || lines < 11)
        return false;
    EccentricLoadData d;
    const bool ok = stamp_and_title(text[0], d) && numbers(text[1], {&d.V[0], &d.V[1]}) &&
                    numbers(text[2], {&d.H[0], &d.H[1]}) && numbers(text[3], {&d.Mr[0], &d.Mr[1]}) &&
                    numbers(text[4], {&d.B}) && numbers(text[5], {&d.e[0], &d.e[1]}) &&
                    numbers(text[6], {&d.ratio[0], &d.ratio[1]}) && numbers(text[7], {&d.k}) &&
                    numbers(text[8], {&d.Co}) && numbers(text[9], {&d.gamma}) &&
                    numbers(text[10], {&d.overburden}) &&
                    (lines < 12 || numbers(text[11], {&d.q1[0], &d.q1[1]}));
    if (!ok) return false;
    data = d;
    return true;
}

}  // namespace kova
