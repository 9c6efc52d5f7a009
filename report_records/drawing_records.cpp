#include "report_records/drawing_records.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace kova {

bool parse_whole_number(std::string_view s, int& value) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    if (s.front() == '+' && s.size() > 1 && s[1] != '-') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

namespace {

// Fields separated by blanks; a minus sign that touches the digits before it starts a new field, as
// it does where a writer puts five-column numbers side by side.
bool blank_separated(std::string_view s, int want, std::array<int, 7>& v) {
    // (More fields than wanted and the record is not read: none past those is kept.)
    std::array<std::string_view, 7> fields;
    std::size_t count = 0;
    const auto keep = [&](std::string_view field) {
        if (count < fields.size()) fields[count] = field;
        ++count;
    };
    std::size_t at = 0;
    while ((at = s.find_first_not_of(' ', at)) != std::string_view::npos) {
        std::size_t end = s.find(' ', at);
        if (end == std::string_view::npos) end = s.size();
        const std::string_view w = s.substr(at, end - at);
        std::size_t start = 0;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i] == '-' && std::isdigit(static_cast<unsigned char>(w[i - 1]))) {
                keep(w.substr(start, i - start));
                start = i;
            }
        }
        keep(w.substr(start));
        at = end;
    }
    if (want < 0 || count != static_cast<std::size_t>(want) || count > fields.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!parse_whole_number(fields[i], v[i])) return false;
    return true;
}

// Four coordinates of five columns each, then the rest separated by blanks: the form in which
// five-character numbers touch.
bool five_columns(std::string_view s, int want, std::array<int, 7>& v) {
    if (s.size() < 20) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!parse_whole_number(s.substr(5 * i, 5), v[i])) return false;
    std::array<int, 7> rest{};
    if (!blank_separated(s.substr(20), want - 4, rest)) return false;
    for (int i = 4; i < want; ++i) v[static_cast<std::size_t>(i)] = rest[static_cast<std::size_t>(i - 4)];
    return true;
}

bool is_blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Whether the room of a text, in either direction (text_box, the viewer's extent), is whole page units.
// A record damaged near the integer limits would carry every reader's arithmetic past them.
bool text_room_fits(const std::array<int, 7>& v, std::size_t bytes) {
    auto fits = [](long long n) {
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    };
    const long long span = static_cast<long long>(bytes) * v[3];  // twice the text's length
    if (!fits(span)) return false;
    const long long length = span / 2;
    for (const long long at : {v[0], v[1]})
        if (!fits(at - v[2]) || !fits(at + length) || !fits(at - length)) return false;
    return true;
}

}  // namespace

int record_fields(char kind) {
    switch (kind) {
        case 'L':
        case 'Q':
        case 'K':
            return 6;
        case 'Y':
        case 'P':
            return 7;
        default:
            return 0;
    }
}

namespace {

// The records of the lines (each a std::string or a view of one).
template <class Line>
DrawingRecords parse_lines(const std::vector<Line>& lines) {
    DrawingRecords d;
    if (!lines.empty()) d.caption = lines[0];
    if (lines.size() > 1) d.size_line = lines[1];
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (is_blank(line)) continue;
        DrawingRecord r;
        r.kind = line[0];
        r.line = static_cast<long>(i + 1);
        const int want = record_fields(r.kind);
        const std::string_view fields = line.substr(1);
        if (want == 0 || !(blank_separated(fields, want, r.v) || five_columns(fields, want, r.v))) {
            d.problems.push_back({DrawingRecordProblem::kUnreadable, i});
            continue;
        }
        if (r.kind == 'K') {
            if (i + 1 >= lines.size()) {
                d.problems.push_back({DrawingRecordProblem::kTextLineMissing, i});
                break;
            }
            r.text = lines[++i];
            if (!text_room_fits(r.v, r.text.size())) {
                d.problems.push_back({DrawingRecordProblem::kUnreadable, i - 1});
                continue;
            }
        }
        d.records.push_back(std::move(r));
    }
    return d;
}

}  // namespace

DrawingRecords parse_drawing_records(const std::vector<std::string>& lines) {
    return parse_lines(lines);
}

DrawingRecords parse_drawing_records(std::string_view bytes) {
    // (Read from views of the bytes: no line is copied but the texts the records keep.)
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    return parse_lines(lines);
}

PageBox text_box(int x, int y, int height, int width, int angle, std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {x, y, x - 1, y - 1};  // no letters: an empty room
    const std::size_t last = text.find_last_not_of(' ') + 1;
    const int from = static_cast<int>(first) * width / 2, to = static_cast<int>(last) * width / 2;
    if (angle == 90) return {x - height, y - to, x, y - from};
    return {x + from, y - height, x + to, y};
}

PageBox text_box(const DrawingRecord& text) {
    return text_box(text.v[0], text.v[1], text.v[2], text.v[3], text.v[4], text.text);
}

std::vector<PageSegment> record_segments(const DrawingRecord& r) {
    const auto& v = r.v;
    switch (r.kind) {
        case 'L':
            return {{v[0], v[1], v[2], v[3], v[5]}};
        case 'Q':
            return {{v[0], v[1], v[2], v[1], v[5]},
                    {v[2], v[1], v[2], v[3], v[5]},
                    {v[2], v[3], v[0], v[3], v[5]},
                    {v[0], v[3], v[0], v[1], v[5]}};
        case 'Y':
            return {{v[0], v[1], v[2], v[3], 2}};
        case 'P':
            return {{v[0], v[1], v[2], v[3], 2}, {v[2], v[3], v[4], v[5], 2}, {v[4], v[5], v[0], v[1], 2}};
        default:
            return {};
    }
}

bool boxes_meet(const PageBox& a, const PageBox& b, int clearance) {
    if (a.empty() || b.empty()) return false;
    return a.x1 - clearance <= b.x2 && b.x1 <= a.x2 + clearance && a.y1 - clearance <= b.y2 &&
           b.y1 <= a.y2 + clearance;
}

// The part of the segment inside the grown box, clipped one border at a time (Liang and Barsky).
bool slant_meets_box(const PageSegment& s, const PageBox& box, int clearance) {
    if (box.empty()) return false;
    const double dx = static_cast<double>(s.x2) - s.x1, dy = static_cast<double>(s.y2) - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(s.x1) - (static_cast<double>(box.x1) - clearance),
                         static_cast<double>(box.x2) + clearance - s.x1,
                         static_cast<double>(s.y1) - (static_cast<double>(box.y1) - clearance),
                         static_cast<double>(box.y2) + clearance - s.y1};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;  // parallel to this border and outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

namespace {

// Twice the signed area of the triangle (a, b, c): which side of a-b the point c lies on.
double side(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// The square of the distance from the point to the segment.
double point_to_segment2(double px, double py, const PageSegment& s) {
    const double dx = static_cast<double>(s.x2) - s.x1, dy = static_cast<double>(s.y2) - s.y1;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = px - (s.x1 + t * dx), ey = py - (s.y1 + t * dy);
    return ex * ex + ey * ey;
}

}  // namespace

bool segments_meet(const PageSegment& a, const PageSegment& b, double clearance) {
    // Apart by more than the clearance along either axis: they cannot meet.
    if (std::min(a.x1, a.x2) - clearance > std::max(b.x1, b.x2) ||
        std::min(b.x1, b.x2) - clearance > std::max(a.x1, a.x2) ||
        std::min(a.y1, a.y2) - clearance > std::max(b.y1, b.y2) ||
        std::min(b.y1, b.y2) - clearance > std::max(a.y1, a.y2))
        return false;
    const double d1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    if (((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) && ((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0))) return true;
    return std::min({point_to_segment2(a.x1, a.y1, b), point_to_segment2(a.x2, a.y2, b),
                     point_to_segment2(b.x1, b.y1, a), point_to_segment2(b.x2, b.y2, a)}) <=
           clearance * clearance;
}

}  // namespace kova
