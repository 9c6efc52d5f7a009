#include "eccentric_load/eccentric_load_data.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "design_record/input_limits.h"
#include "platform/number_items.h"
#include "platform/text_lines.h"

namespace kova {
namespace {

// A line of exactly as many numbers as the layout gives it: a line with more would shift every value
// after it.
bool numbers(std::string_view line, std::initializer_list<double*> out) {
    std::string_view items[2];
    if (out.size() > std::size(items) || !split_number_line(line, static_cast<int>(out.size()), items))
        return false;
    std::size_t k = 0;
    for (double* v : out)
        if (!read_padded_real_item(items[k++], *v) || beyond_any_design_quantity(*v)) return false;
    return true;
}

// A number of the stamp, to the nearest whole number (halves to the even neighbour).
bool whole(std::string_view item, int& value) {
    double v = 0;
    return read_padded_real_item(item, v) && nearest_whole_number(v, value);
}

bool stamp_and_title(std::string_view line, EccentricLoadData& d) {
    std::size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        const std::size_t comma = line.find(',', pos);
        const std::string_view item =
            line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (!whole(item, d.stamp[i])) return false;
        if (comma == std::string_view::npos) {
            if (i < 5) return false;
            pos = line.size();
        } else {
            pos = comma + 1;
        }
    }
    d.title = line.substr(pos);
    return true;
}

// The numbers of each line after the first, as the writer gives them.
constexpr int kLineNumbers[kEccentricLoadLines] = {0, 2, 2, 2, 1, 2, 2, 1, 1, 1, 1, 2};

// How much of a number as "%lf" writes it (an optional "-", digits, "." and six decimals) an item holds:
// the whole of it, only its beginning (a number cut inside, or nothing), or neither.
enum class WrittenForm { kWhole, kBeginning, kOther };

WrittenForm written_form(std::string_view item) {
    const std::string_view unsigned_item = item.starts_with('-') ? item.substr(1) : item;
    const std::size_t point = unsigned_item.find('.');
    const std::string_view integer = unsigned_item.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : unsigned_item.substr(point + 1);
    auto digits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(integer) || !digits(decimals) || decimals.size() > 6) return WrittenForm::kOther;
    const bool whole = !integer.empty() && point != std::string_view::npos && decimals.size() == 6;
    return whole ? WrittenForm::kWhole : WrittenForm::kBeginning;
}

// Whether a number line (index `line` from 0) that has no end was cut inside: it holds fewer numbers than
// its line is written with, or its last number is only the beginning of one, and what it holds is the
// beginning of the line as written. Other damage is judged as with the line's end.
bool cut_short(std::string_view text, int line) {
    if (line < 1 || line >= kEccentricLoadLines) return false;
    const auto items = static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
    if (items > kLineNumbers[line]) return false;
    const std::size_t comma = text.rfind(',');
    std::string_view last = comma == std::string_view::npos ? text : text.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t')) last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.remove_suffix(1);
    const WrittenForm form = written_form(last);
    return form == WrittenForm::kBeginning || (form == WrittenForm::kWhole && items < kLineNumbers[line]);
}

// e and 2e/B of a case as QUESTAL writes them: both at or above 0, or both the mark of a case that has
// no eccentricity.
bool eccentricity_pair(double e, double ratio) {
    const bool marked = e == kNoEccentricity;
    if (marked != (ratio == kNoEccentricity)) return false;
    return marked || (e >= 0 && ratio >= 0);
}

}  // namespace

void write_eccentric_load_lines(std::FILE* f, const EccentricLoadData& d) {
    write_formatted_line(f, "%d,%d,%d,%d,%d,%d,%s", d.stamp[0], d.stamp[1], d.stamp[2], d.stamp[3],
                         d.stamp[4], d.stamp[5], d.title.c_str());
    write_formatted_line(f, "%lf,%lf", d.V[0], d.V[1]);
    write_formatted_line(f, "%lf,%lf", d.H[0], d.H[1]);
    write_formatted_line(f, "%lf,%lf", d.Mr[0], d.Mr[1]);
    write_formatted_line(f, "%lf", d.B);
    write_formatted_line(f, "%lf,%lf", d.e[0], d.e[1]);
    write_formatted_line(f, "%lf,%lf", d.ratio[0], d.ratio[1]);
    write_formatted_line(f, "%lf", d.k);
    write_formatted_line(f, "%lf", d.Co);
    write_formatted_line(f, "%lf", d.gamma);
    write_formatted_line(f, "%lf", d.overburden);
    write_formatted_line(f, "%lf,%lf", d.q1[0], d.q1[1]);
}

EccentricLoadReading read_eccentric_load_lines(const std::vector<std::string>& text, EccentricLoadData& data,
                                               bool last_line_ended) {
    if (!last_line_ended && !text.empty() && cut_short(text.back(), static_cast<int>(text.size()) - 1))
        return EccentricLoadReading::kCut;
    if (text.size() != static_cast<std::size_t>(kEccentricLoadLines)) return EccentricLoadReading::kDamaged;
    EccentricLoadData d;
    const bool ok = stamp_and_title(text[0], d) && numbers(text[1], {&d.V[0], &d.V[1]}) &&
                    numbers(text[2], {&d.H[0], &d.H[1]}) && numbers(text[3], {&d.Mr[0], &d.Mr[1]}) &&
                    numbers(text[4], {&d.B}) && d.B >= 0 && numbers(text[5], {&d.e[0], &d.e[1]}) &&
                    numbers(text[6], {&d.ratio[0], &d.ratio[1]}) && numbers(text[7], {&d.k}) &&
                    numbers(text[8], {&d.Co}) && numbers(text[9], {&d.gamma}) &&
                    numbers(text[10], {&d.overburden}) && numbers(text[11], {&d.q1[0], &d.q1[1]}) &&
                    eccentricity_pair(d.e[0], d.ratio[0]) && eccentricity_pair(d.e[1], d.ratio[1]);
    if (!ok) return EccentricLoadReading::kDamaged;
    data = d;
    return EccentricLoadReading::kWhole;
}

}  // namespace kova
