#include "engines/common/figure_labels.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engines/common/engine_frame.h"
#include "engines/common/figure_page.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

constexpr std::size_t kHeadLines = 2;  // the figure's own line and the size line

// The integer fields of a record after its kind letter.
std::vector<int> record_fields(std::string_view line) {
    std::vector<int> v;
    std::string rest(line.substr(1));
    const char* p = rest.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) break;
        v.push_back(static_cast<int>(n));
        p = end;
    }
    return v;
}

struct Segment {
    int x1, y1, x2, y2;
    int clearance;
};

struct PlacedText {
    std::size_t line = 0;  // index of the K record
    std::vector<int> fields;
    std::string text;
    int design_x = 0, design_y = 0;
    int x = 0, y = 0;
    PageBox box;
    bool empty = false;  // only blanks: it takes no room
    int movable = -1;    // index among the labels that may move, -1 for a text that stays
};

PageBox box_of(const PlacedText& t, int x, int y) {
    return text_box(x, y, t.fields.size() > 2 ? t.fields[2] : 0, t.fields.size() > 3 ? t.fields[3] : 0,
                    t.text);
}

// The offsets to try, in order: the label's own place, the slides along its line, the other side of
// its line with its slides, then the rings around its point.
std::vector<std::pair<int, int>> label_places(const LabelLeeway& l) {
    std::vector<std::pair<int, int>> out{{0, 0}};
    const auto slides = [&](int ox, int oy) {
        for (int s = 1; s <= std::max(l.forward, l.back); ++s) {
            if (s <= l.forward) out.emplace_back(ox + s * l.step_x, oy + s * l.step_y);
            if (s <= l.back) out.emplace_back(ox - s * l.step_x, oy - s * l.step_y);
        }
    };
    slides(0, 0);
    if (l.across_x != 0 || l.across_y != 0) {
        out.emplace_back(l.across_x, l.across_y);
        slides(l.across_x, l.across_y);
    }
    for (int r = 1; r <= l.rings; ++r) {
        const int d = r * l.ring;
        for (const auto& [u, v] :
             {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            out.emplace_back(u * d, v * d);
    }
    return out;
}

}  // namespace

PageBox text_box(int x, int y, int height, int width, const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {x, y, x - 1, y - 1};  // no letters: an empty room
    const std::size_t last = text.find_last_not_of(' ') + 1;
    const int from = static_cast<int>(first) * width / 2, to = static_cast<int>(last) * width / 2;
    // Angle 90: the text runs toward smaller y, its letters rising toward smaller x.
    return {x - height, y - to, x, y - from};
}

bool boxes_meet(const PageBox& a, const PageBox& b, int clearance) {
    if (a.x1 > a.x2 || b.x1 > b.x2) return false;
    return a.x1 - clearance <= b.x2 && b.x1 <= a.x2 + clearance && a.y1 - clearance <= b.y2 &&
           b.y1 <= a.y2 + clearance;
}

// The part of the segment inside the grown box, clipped one border at a time (Liang and Barsky).
bool segment_meets_box(int x1, int y1, int x2, int y2, const PageBox& box, int clearance) {
    if (box.x1 > box.x2) return false;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {
        static_cast<double>(x1) - (box.x1 - clearance), static_cast<double>(box.x2 + clearance) - x1,
        static_cast<double>(y1) - (box.y1 - clearance), static_cast<double>(box.y2 + clearance) - y1};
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

FigureLabels::FigureLabels() {
    memory_ = open_memstream(&buffer_, &size_);
    if (memory_ == nullptr)
        engine_fatal("図を作成するメモリが確保できません。", kova::MB_OK | kova::MB_ICONERROR);
}

FigureLabels::~FigureLabels() {
    if (memory_ != nullptr) std::fclose(memory_);
    std::free(buffer_);
}

void FigureLabels::next_text_moves(const LabelLeeway& leeway) {
    std::fflush(memory_);
    movable_.push_back({std::ftell(memory_), leeway});
}

void FigureLabels::write(std::FILE* out, DrawingWriter writer) {
    std::fflush(memory_);
    const std::string_view all(buffer_ != nullptr ? buffer_ : "", size_);

    // The records as lines, each with the offset it starts at.
    std::vector<std::string_view> lines;
    std::vector<long> starts;
    for (std::size_t pos = 0; pos < all.size();) {
        std::size_t end = all.find("\r\n", pos);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(pos, end - pos));
        starts.push_back(static_cast<long>(pos));
        pos = end + 2;
    }

    std::vector<Segment> segments;
    std::vector<PlacedText> texts;
    std::size_t next_movable = 0;
    for (std::size_t k = kHeadLines; k < lines.size(); ++k) {
        const std::string_view line = lines[k];
        if (line.empty()) continue;
        const std::vector<int> v = record_fields(line);
        switch (line[0]) {
            case 'L':
                if (v.size() >= 4)
                    segments.push_back({v[0], v[1], v[2], v[3], line_clearance(v.size() > 5 ? v[5] : 0)});
                break;
            case 'Y':
                if (v.size() >= 4) segments.push_back({v[0], v[1], v[2], v[3], kLabelClearance});
                break;
            case 'Q': {
                const int c = line_clearance(3);
                if (v.size() >= 4) {
                    segments.push_back({v[0], v[1], v[2], v[1], c});
                    segments.push_back({v[2], v[1], v[2], v[3], c});
                    segments.push_back({v[2], v[3], v[0], v[3], c});
                    segments.push_back({v[0], v[3], v[0], v[1], c});
                }
                break;
            }
            case 'P':
                if (v.size() >= 6) {
                    segments.push_back({v[0], v[1], v[2], v[3], kLabelClearance});
                    segments.push_back({v[2], v[3], v[4], v[5], kLabelClearance});
                    segments.push_back({v[4], v[5], v[0], v[1], kLabelClearance});
                }
                break;
            case 'K': {
                PlacedText t;
                t.line = k;
                t.fields = v;
                t.text = k + 1 < lines.size() ? std::string(lines[k + 1]) : std::string();
                t.design_x = t.x = v.size() > 0 ? v[0] : 0;
                t.design_y = t.y = v.size() > 1 ? v[1] : 0;
                t.box = box_of(t, t.x, t.y);
                if (next_movable < movable_.size() && movable_[next_movable].offset == starts[k])
                    t.movable = static_cast<int>(next_movable++);
                texts.push_back(std::move(t));
                ++k;  // its text line
                break;
            }
            default:
                break;
        }
    }

    // Each label in the order drawn: clear of every line and of every other text where it stands now (a
    // label not yet placed, where it was drawn), so that none moves into the place of another. The same
    // label drawn twice on one place is one label.
    for (PlacedText& t : texts) {
        if (t.movable < 0) continue;
        const auto clear_at = [&](int x, int y) {
            const PageBox box = box_of(t, x, y);
            for (const Segment& s : segments)
                if (segment_meets_box(s.x1, s.y1, s.x2, s.y2, box, s.clearance)) return false;
            for (const PlacedText& o : texts) {
                if (&o == &t) continue;
                if (o.text == t.text && o.design_x == t.design_x && o.design_y == t.design_y) continue;
                if (boxes_meet(o.box, box, kLabelClearance)) return false;
            }
            return true;
        };
        for (const auto& [dx, dy] : label_places(movable_[static_cast<std::size_t>(t.movable)].leeway)) {
            if (clear_at(t.design_x + dx, t.design_y + dy)) {
                t.x = t.design_x + dx;
                t.y = t.design_y + dy;
                break;
            }
        }
        t.box = box_of(t, t.x, t.y);
    }

    DrawingFile file(out, writer);
    std::size_t next_text = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (next_text < texts.size() && texts[next_text].line == k) {
            const PlacedText& t = texts[next_text++];
            if (t.x != t.design_x || t.y != t.design_y) {
                const auto field = [&](std::size_t i) { return i < t.fields.size() ? t.fields[i] : 0; };
                file.text(t.x, t.y, field(2), field(3), field(4), field(5), t.text);
                ++k;  // its text line, written with it
                continue;
            }
        }
        kova::write_line(out, lines[k]);
    }
}

void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway) {
    if (page.labels != nullptr) page.labels->next_text_moves(leeway);
    put_figure_text(file, x, y, size, text);
}

}  // namespace kova::engine
