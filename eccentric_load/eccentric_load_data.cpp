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

// A number of the stamp, to the nearest whole number (halves to the even neighbour).
bool whole(std::string_view item, int& value) {
    double v = 0;
    return read_padded_real_item(item, v) && nearest_whole_number(v, value);
}

// The first damage found, kept with its line.
class DamageNote {
  public:
    explicit DamageNote(EccentricLoadDamage* damage) : damage_(damage) {}
    bool fault(long line, EccentricLoadFault what) {
        if (damage_ && damage_->fault == EccentricLoadFault::kNone) *damage_ = {line, what};
        return false;
    }

  private:
    EccentricLoadDamage* damage_;
};

// Line `line` (from 1) of exactly as many numbers as the layout gives it: a line with more would shift
// every value after it.
bool numbers(std::string_view text, long line, std::initializer_list<double*> out, DamageNote& note) {
    std::string_view items[2];
    if (out.size() > std::size(items) || !split_number_line(text, static_cast<int>(out.size()), items)) {
        const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
        return note.fault(
            line, count != out.size() ? EccentricLoadFault::kItemCount : EccentricLoadFault::kNotANumber);
    }
    std::size_t k = 0;
    for (double* v : out) {
        if (!read_padded_real_item(items[k++], *v)) return note.fault(line, EccentricLoadFault::kNotANumber);
        if (beyond_any_design_quantity(*v)) return note.fault(line, EccentricLoadFault::kBeyondAnyDesign);
    }
    return true;
}

bool stamp_and_title(std::string_view line, EccentricLoadData& d, DamageNote& note) {
    std::size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        const std::size_t comma = line.find(',', pos);
        const std::string_view item =
            line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        if (!whole(item, d.stamp[i])) return note.fault(1, EccentricLoadFault::kNotANumber);
        if (comma == std::string_view::npos) {
            if (i < 5) return note.fault(1, EccentricLoadFault::kItemCount);
            pos = line.size();
        } else {
            pos = comma + 1;
        }
    }
    d.title = line.substr(pos);
    return true;
}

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
    if (items > kEccentricLoadLineNumbers[line]) return false;
    const std::size_t comma = text.rfind(',');
    std::string_view last = comma == std::string_view::npos ? text : text.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t')) last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.remove_suffix(1);
    const WrittenForm form = written_form(last);
    return form == WrittenForm::kBeginning ||
           (form == WrittenForm::kWhole && items < kEccentricLoadLineNumbers[line]);
}

// e and 2e/B of a case as QUESTAL writes them (lines 6 and 7): both at or above 0, or both the mark of a
// case that has no eccentricity.
bool eccentricity_pair(double e, double ratio, DamageNote& note) {
    const bool marked = e == kNoEccentricity;
    if (marked != (ratio == kNoEccentricity))
        return note.fault(marked ? 6 : 7, EccentricLoadFault::kMarkOnOne);
    if (marked) return true;
    if (e < 0) return note.fault(6, EccentricLoadFault::kNegative);
    return ratio >= 0 || note.fault(7, EccentricLoadFault::kNegative);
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
                                               bool last_line_ended, EccentricLoadDamage* damage) {
    DamageNote note(damage);
    const auto lines = static_cast<long>(text.size());
    if (lines < kEccentricLoadLines) {
        const auto lone_cr = std::find_if(text.begin(), text.end(), [](const std::string& line) {
            return line.find('\r') != std::string::npos;
        });
        if (lone_cr != text.end()) {
            note.fault(lone_cr - text.begin() + 1, EccentricLoadFault::kLoneCr);
            return EccentricLoadReading::kDamaged;
        }
    }
    if (!last_line_ended && !text.empty() && cut_short(text.back(), static_cast<int>(text.size()) - 1)) {
        note.fault(lines, EccentricLoadFault::kCut);
        return EccentricLoadReading::kCut;
    }
    if (lines < kEccentricLoadLines) {
        note.fault(lines + 1, EccentricLoadFault::kNoSuchLine);
        return EccentricLoadReading::kDamaged;
    }
    if (lines > kEccentricLoadLines) {
        note.fault(kEccentricLoadLines + 1, EccentricLoadFault::kLineLeftOver);
        return EccentricLoadReading::kDamaged;
    }
    EccentricLoadData d;
    const bool ok =
        stamp_and_title(text[0], d, note) && numbers(text[1], 2, {&d.V[0], &d.V[1]}, note) &&
        numbers(text[2], 3, {&d.H[0], &d.H[1]}, note) && numbers(text[3], 4, {&d.Mr[0], &d.Mr[1]}, note) &&
        numbers(text[4], 5, {&d.B}, note) && (d.B >= 0 || note.fault(5, EccentricLoadFault::kNegative)) &&
        numbers(text[5], 6, {&d.e[0], &d.e[1]}, note) &&
        numbers(text[6], 7, {&d.ratio[0], &d.ratio[1]}, note) && numbers(text[7], 8, {&d.k}, note) &&
        numbers(text[8], 9, {&d.Co}, note) && numbers(text[9], 10, {&d.gamma}, note) &&
        numbers(text[10], 11, {&d.overburden}, note) && numbers(text[11], 12, {&d.q1[0], &d.q1[1]}, note) &&
        eccentricity_pair(d.e[0], d.ratio[0], note) && eccentricity_pair(d.e[1], d.ratio[1], note);
    if (!ok) return EccentricLoadReading::kDamaged;
    data = d;
    return EccentricLoadReading::kWhole;
}

}  // namespace kova
