#include "engines/common/figure_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "engines/common/engine_frame.h"
#include "engines/common/figure_page.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

struct Segment {
    PageSegment segment;
    int clearance;
};

// What a place costs a label, by tiers compared in order: a count of a lesser tier never outweighs one
// of a greater, however many lines a place comes near (each count is held below kTierCap).
//   0 beyond the frame;
//   1 where it cannot be read: on another text, touching or across a line it does not belong to (a block
//     letter: a block's outline), a level's text with another line between it and its own line;
//   2 on its row beyond its line's end rather than beside the line;
//   3 within the clearance of a block's outline;
//   4 within the clearance of another line (a block letter: on a thin line; a level's text: on its own
//     bent leader);
//   5 near another text.
constexpr int kTierCap = 1000;
struct Cost {
    std::array<int, 6> n{};
    void add(int tier) {
        if (n[static_cast<std::size_t>(tier)] < kTierCap) ++n[static_cast<std::size_t>(tier)];
    }
    bool unreadable() const { return n[0] > 0 || n[1] > 0; }
    bool operator<(const Cost& o) const { return n < o.n; }
};
constexpr int kOffThePage = 0, kUnreadable = 1, kBeyondItsLine = 2, kNearAnOutline = 3, kNearALine = 4,
              kNearAText = 5;
// The least a place can cost, beside its line or beyond its end.
constexpr Cost kBesideAndClear{}, kBeyondAndClear{{0, 0, 1, 0, 0, 0}};
// A limit that a look stops at on its first fault past the least.
Cost first_fault_past(Cost least) {
    least.add(kNearAText);
    return least;
}

// A slide along a line takes at most this many places each way: a longer line is stepped more coarsely,
// so that a label has a bounded number of places however long its line.
constexpr int kMostSlides = 100;
// A block letter with no clear place on its rings looks at most this many places across its block.
constexpr int kMostCells = 48;
// A level's text with no readable place beside its line or on its row stands off its line, in columns
// this far apart away from it (at most kMostColumns of them), with a thin leader from its line that stops
// kLeaderGap short of its letters.
constexpr int kColumnStep = 15, kMostColumns = 60, kLeaderGap = 6;
// Off its line the places along it lie this far apart.
constexpr int kAlongStep = 30;
// Once a column holds a readable place, this many columns beyond it are looked at too: a place a little
// farther whose leader crosses fewer lines is the better.
constexpr int kMoreColumns = 3;
constexpr int kLeaderWeight = 1;

// The note of what was left out, in the title band beyond the title: the size of the labels, between
// the band's rules.
constexpr int kNoteX = 285, kNoteSize = 70, kNoteSmallSize = 50, kNoteGap = 140;

bool inside(const PageBox& box, const PageBox& room) {
    return !box.empty() && box.x1 >= room.x1 && box.x2 <= room.x2 && box.y1 >= room.y1 && box.y2 <= room.y2;
}

// Whether the point lies inside the closed outline (a ray toward larger x crosses it an odd number of
// times).
bool inside_outline(double px, double py, const std::vector<PageSegment>& outline) {
    bool in = false;
    for (const PageSegment& s : outline) {
        if ((s.y1 > py) == (s.y2 > py)) continue;
        const double x =
            s.x1 + (py - s.y1) * (static_cast<double>(s.x2) - s.x1) / (static_cast<double>(s.y2) - s.y1);
        if (x > px) in = !in;
    }
    return in;
}

// The letter's room wholly inside the outline: its corners inside and no edge of the outline across it.
bool inside_outline(const PageBox& box, const std::vector<PageSegment>& outline) {
    for (const auto& [x, y] :
         {std::pair{box.x1, box.y1}, {box.x2, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}})
        if (!inside_outline(x, y, outline)) return false;
    for (const PageSegment& s : outline)
        if (segment_meets_box(s, box, 0)) return false;
    return true;
}

// Buckets of a uniform grid over the page and a margin around it; whatever lies beyond falls into the
// border buckets. A segment is kept in the buckets its clearance band passes through (about the number
// of buckets along its length), a text in those its box covers, so that what may meet a place is found
// by looking into the few buckets around it.
class PageGrid {
  public:
    PageGrid() : cells_(static_cast<std::size_t>(kColumns) * kRows) {}

    void add_box(const PageBox& b, int margin, int id) {
        each_cell(b, margin, [&](std::size_t cell) {
            cells_[cell].push_back(id);
            return true;
        });
    }

    void add_segment(const PageSegment& s, int margin, int id) {
        double x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        for (int c = column(x1 - margin); c <= column(x2 + margin); ++c) {
            // The part of the segment over this column of buckets, grown by the margin.
            const double lo = c == 0 ? x1 : std::max(x1, kLeft + static_cast<double>(c) * kCell - margin);
            const double hi =
                c == kColumns - 1 ? x2 : std::min(x2, kLeft + static_cast<double>(c + 1) * kCell + margin);
            if (lo > hi) continue;
            double ya = y1, yb = y2;
            if (x2 > x1) {
                ya = y1 + (y2 - y1) * ((lo - x1) / (x2 - x1));
                yb = y1 + (y2 - y1) * ((hi - x1) / (x2 - x1));
            }
            for (int r = row(std::min(ya, yb) - margin); r <= row(std::max(ya, yb) + margin); ++r)
                cells_[index(c, r)].push_back(id);
        }
    }

    // Calls f with each id kept in a bucket that the box, grown by the margin, covers (an id may come
    // more than once), until f returns false.
    template <class F>
    void visit(const PageBox& b, int margin, F&& f) const {
        each_cell(b, margin, [&](std::size_t cell) {
            for (const int id : cells_[cell])
                if (!f(id)) return false;
            return true;
        });
    }

  private:
    // Calls f with the index of each bucket that the box, grown by the margin, covers, until f returns
    // false.
    template <class F>
    static void each_cell(const PageBox& b, int margin, F&& f) {
        if (b.empty()) return;
        for (int c = column(b.x1 - static_cast<double>(margin));
             c <= column(b.x2 + static_cast<double>(margin)); ++c)
            for (int r = row(b.y1 - static_cast<double>(margin));
                 r <= row(b.y2 + static_cast<double>(margin)); ++r)
                if (!f(index(c, r))) return;
    }
    static constexpr double kLeft = -600.0, kTop = -600.0;
    static constexpr int kCell = 128, kColumns = 42, kRows = 58;  // to 4776 in x and 6824 in y
    static int clamp_cell(double v, int count) {
        if (!(v > 0.0)) return 0;
        return v >= count - 1 ? count - 1 : static_cast<int>(v);
    }
    static int column(double x) { return clamp_cell((x - kLeft) / kCell, kColumns); }
    static int row(double y) { return clamp_cell((y - kTop) / kCell, kRows); }
    static std::size_t index(int c, int r) {
        return static_cast<std::size_t>(c) * kRows + static_cast<std::size_t>(r);
    }
    std::vector<std::vector<int>> cells_;
};

// How far around a place the buckets are looked into: the widest clearance of a line or a text.
constexpr int kReach = 64;

struct PlacedText {
    const DrawingRecord* record = nullptr;
    std::size_t record_index = 0;
    bool dropped = false;
    int design_x = 0, design_y = 0;
    int x = 0, y = 0;
    PageBox box;
    int movable = -1;  // index among the labels that may move, -1 for a text that stays
    bool twin = false;  // drawn a second time at the place of an earlier label
    bool led = false;   // standing off its line, with a thin leader back to it
    PageSegment leader;
};

PageBox box_of(const PlacedText& t, int x, int y) {
    const DrawingRecord& r = *t.record;
    return text_box(x, y, r.v[2], r.v[3], r.v[4], r.text);
}

// A place to try: the offset from the label's own place and, on a slide stepped more coarsely than
// kLabelStep allows, the step back toward the own place and the number of places skipped there.
struct Place {
    int dx = 0, dy = 0;
    int back_x = 0, back_y = 0, skipped = 0;
    bool beyond = false;  // on the row beyond the line's end
};

// The places to try, in order: the label's own place, the slides along its line, the other side of its
// line with its slides, its row beyond its line's end, then the rings around its point. At most
// 1 + 4 * kMostSlides + 1 + kMostSlides + 8 * rings
// places.
std::vector<Place> label_places(const LabelLeeway& l) {
    std::vector<Place> out{{}};
    const int most = std::max(l.forward, l.back);
    const int stride = most > kMostSlides ? (most + kMostSlides - 1) / kMostSlides : 1;
    const auto slides = [&](int ox, int oy) {
        for (int s = stride; s <= most; s += stride) {
            if (s <= l.forward)
                out.push_back({ox + s * l.step_x, oy + s * l.step_y, -l.step_x, -l.step_y, stride - 1});
            if (s <= l.back)
                out.push_back({ox - s * l.step_x, oy - s * l.step_y, l.step_x, l.step_y, stride - 1});
        }
    };
    slides(0, 0);
    if (l.across_x != 0 || l.across_y != 0) {
        out.push_back({l.across_x, l.across_y});
        slides(l.across_x, l.across_y);
    }
    // Beyond the line's ends, nearer first.
    const int beyond = std::max(l.beyond_forward, l.beyond_back);
    const int far = beyond > kMostSlides ? (beyond + kMostSlides - 1) / kMostSlides : 1;
    for (int s = far; s <= beyond; s += far) {
        if (s <= l.beyond_forward)
            out.push_back({(l.forward + s) * l.step_x, (l.forward + s) * l.step_y, -l.step_x, -l.step_y, far - 1,
                           true});
        if (s <= l.beyond_back)
            out.push_back(
                {-(l.back + s) * l.step_x, -(l.back + s) * l.step_y, l.step_x, l.step_y, far - 1, true});
    }
    for (int r = 1; r <= l.rings; ++r) {
        const int d = r * l.ring;
        for (const auto& [u, v] :
             {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            out.push_back({u * d, v * d});
    }
    return out;
}

// Whether the two segments cross each other, each passing the other by more than the touch clearance
// at both ends, at an angle of at least 30 degrees.
bool crosses_well(const PageSegment& a, const PageSegment& b) {
    const double ax = static_cast<double>(a.x2) - a.x1, ay = static_cast<double>(a.y2) - a.y1;
    const double bx = static_cast<double>(b.x2) - b.x1, by = static_cast<double>(b.y2) - b.y1;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0 || lb == 0) return false;
    const double sine = (ax * by - ay * bx) / (la * lb);
    if (std::abs(sine) < 0.5) return false;
    // The signed distances of each one's ends from the other's line.
    const auto off = [](const PageSegment& s, double dx, double dy, double l, double px, double py) {
        return (dx * (py - s.y1) - dy * (px - s.x1)) / l;
    };
    const double a1 = off(b, bx, by, lb, a.x1, a.y1), a2 = off(b, bx, by, lb, a.x2, a.y2);
    const double b1 = off(a, ax, ay, la, b.x1, b.y1), b2 = off(a, ax, ay, la, b.x2, b.y2);
    const auto apart = [](double u, double v) {
        return (u > kTouchClearance && v < -kTouchClearance) || (u < -kTouchClearance && v > kTouchClearance);
    };
    return apart(a1, a2) && apart(b1, b2);
}

// The places of a level's text off its line, before they are moved away from it: along its line (and
// for an elevation on its other side) and on its row beyond the line's ends, kAlongStep apart, the
// nearer first.
std::vector<Place> off_line_places(const LabelLeeway& l) {
    std::vector<Place> out;
    const int forward = l.forward * l.step_y, back = l.back * l.step_y;
    const auto along = [&](int dx) {
        out.push_back({dx, 0});
        for (int d = kAlongStep; d <= std::max(forward, back); d += kAlongStep) {
            if (d <= forward) out.push_back({dx, d});
            if (d <= back) out.push_back({dx, -d});
        }
    };
    along(0);
    if (l.across_x != 0) along(l.across_x);
    const int beyond_forward = l.beyond_forward * l.step_y, beyond_back = l.beyond_back * l.step_y;
    for (int d = kAlongStep; d <= std::max(beyond_forward, beyond_back); d += kAlongStep) {
        if (d <= beyond_forward) out.push_back({0, forward + d, 0, 0, 0, true});
        if (d <= beyond_back) out.push_back({0, -(back + d), 0, 0, 0, true});
    }
    return out;
}

// The kinds of text a figure may leave out, in the order of LabelKind, and the texts that stay (a
// piece number, a load's value) last.
constexpr std::size_t kLeftOutKinds = 6;
constexpr const char* kLeftOutNames[kLeftOutKinds] = {"記号", "水位", "標高", "寸法値", "層の値", "その他の値"};

// "※図に収まらない寸法値 12 個、層の値 3 個を省略しました"; empty when nothing was left out.
std::string left_out_note(const std::array<int, kLeftOutKinds>& counts) {
    std::string parts;
    for (std::size_t k = 0; k < kLeftOutKinds; ++k) {
        if (counts[k] == 0) continue;
        if (!parts.empty()) parts += "、";
        parts += std::string(kLeftOutNames[k]) + " " + std::to_string(counts[k]) + " 個";
    }
    return parts.empty() ? parts : "※図に収まらない" + parts + "を省略しました";
}

[[noreturn]] void lost_label() {
    engine_fatal("図の文字の記録が見つかりません。", kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace

FigureLabels::FigureLabels() {
    memory_ = open_memstream(&buffer_, &size_);
    if (memory_ == nullptr)
        engine_fatal("図を作成するメモリが確保できません。", kova::MB_OK | kova::MB_ICONERROR);
}

FigureLabels::~FigureLabels() {
    if (memory_ != nullptr) std::fclose(memory_);
    std::free(buffer_);
}

void FigureLabels::last_text_moves(const DrawingFile& file, const LabelLeeway& leeway) {
    // Only a text just written into this figure can be one of its labels.
    if (file.stream() != memory_ || file.records_written() == 0 || !file.last_was_text()) lost_label();
    movable_.push_back({file.records_written() - 1, leeway});
}

// The cost of the placement, with S segments, T texts and K <= 1 + 4 * 100 + 1 + 8 * 12 places a label
// may take (a block letter with none clear on its rings at most kMostCells squared more): O(S * b + T * K
// * d), b the number of buckets along a segment (at most the grid's columns and rows) and d the number
// of segments and placed texts in the few buckets around one place, a count that each look stops early
// once the place costs as much as the best one found; a level's text that can be read nowhere on its
// line looks at up to 2 * kMostColumns times as many places off it, each with the buckets along its
// leader. No label is tried against all others, and none is placed twice.
void FigureLabels::write(std::FILE* out, DrawingWriter writer) {
    std::fflush(memory_);
    const std::string_view all(buffer_ != nullptr ? buffer_ : "", size_);

    // The lines as written, to copy every record that keeps its place byte for byte.
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < all.size();) {
        std::size_t end = all.find("\r\n", pos);
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(pos, end - pos));
        pos = end + 2;
    }
    const DrawingRecords figure = parse_drawing_records(all);
    if (!figure.problems.empty()) lost_label();

    std::vector<Segment> segments;
    std::vector<std::size_t> segment_record;  // the record each segment belongs to (a leader: none)
    constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);
    std::vector<std::size_t> segment_begin(figure.records.size() + 1);  // each record's first segment
    std::vector<PlacedText> texts;
    std::vector<std::size_t> text_of_record(figure.records.size(), static_cast<std::size_t>(-1));
    PageGrid segment_grid, text_grid;
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const DrawingRecord& r = figure.records[k];
        segment_begin[k] = segments.size();
        for (const PageSegment& s : record_segments(r)) {
            const int clearance = line_clearance(s.weight);
            segment_grid.add_segment(s, clearance, static_cast<int>(segments.size()));
            segments.push_back({s, clearance});
            segment_record.push_back(k);
        }
        if (r.kind != 'K') continue;
        PlacedText t;
        t.record = &r;
        t.record_index = k;
        t.design_x = t.x = r.v[0];
        t.design_y = t.y = r.v[1];
        t.box = box_of(t, t.x, t.y);
        text_of_record[k] = texts.size();
        texts.push_back(t);
    }
    segment_begin[figure.records.size()] = segments.size();
    for (std::size_t m = 0; m < movable_.size(); ++m) {
        const std::size_t k = movable_[m].record;
        if (k >= figure.records.size() || text_of_record[k] == static_cast<std::size_t>(-1)) lost_label();
        texts[text_of_record[k]].movable = static_cast<int>(m);
    }
    // The texts that stay count from the start.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].movable >= 0) continue;
        text_grid.add_box(texts[i].box, 0, static_cast<int>(i));
    }

    const auto leeway_of = [&](const PlacedText& t) -> const LabelLeeway& {
        return movable_[static_cast<std::size_t>(t.movable)].leeway;
    };
    // A level's own lines: the line records drawn right before its text.
    const auto own_line = [&](const PlacedText& t, std::size_t segment) {
        const std::size_t k = segment_record[segment];
        const LabelLeeway& l = leeway_of(t);
        return k < t.record_index && k + static_cast<std::size_t>(l.own_lines) >= t.record_index;
    };

    // The stretch of page y along which the level being placed has its own line (see own_stretch).
    PageBox row_stretch{1, 0, 0, 0};
    // What a place costs the label, counted until it reaches `limit`.
    std::vector<unsigned> segment_seen(segments.size(), 0), text_seen(texts.size(), 0);
    unsigned look = 0;
    // Calls f with each text placed so far or staying (not t, none left out) kept in a bucket that the
    // area, grown by the margin, covers, once each, until f returns false.
    const auto other_texts = [&](const PlacedText& t, const PageBox& area, int margin, auto&& f) {
        ++look;
        text_grid.visit(area, margin, [&](int id) {
            if (text_seen[static_cast<std::size_t>(id)] == look) return true;
            text_seen[static_cast<std::size_t>(id)] = look;
            const PlacedText& o = texts[static_cast<std::size_t>(id)];
            return &o == &t || o.dropped || f(o);
        });
    };
    const auto cost_of = [&](const PlacedText& t, const PageBox& box, const Cost& limit, bool beyond,
                             bool led = false) {
        Cost cost;
        if (!inside(box, kFigureTextRoom)) cost.add(kOffThePage);
        if (beyond) cost.add(kBeyondItsLine);
        if (!(cost < limit) || box.empty()) return cost;
        const LabelLeeway& leeway = leeway_of(t);
        const bool letter = leeway.kind == LabelKind::kLetter, level = is_level(leeway.kind);
        ++look;
        segment_grid.visit(box, kReach, [&](int id) {
            if (segment_seen[static_cast<std::size_t>(id)] == look) return true;
            segment_seen[static_cast<std::size_t>(id)] = look;
            const Segment& s = segments[static_cast<std::size_t>(id)];
            if (!segment_meets_box(s.segment, box, s.clearance)) return true;
            const bool touching = segment_meets_box(s.segment, box, kTouchClearance);
            const bool heavy = s.segment.weight == 3;
            if (level && own_line(t, static_cast<std::size_t>(id))) {
                if (touching) cost.add(kNearALine);
            } else if (letter) {
                // A letter stands within its block's outline, off it however thin the block.
                if (!heavy)
                    cost.add(kNearALine);
                else
                    cost.add(segment_meets_box(s.segment, box, 0) ? kUnreadable : kNearAnOutline);
            } else {
                cost.add(touching ? kUnreadable : (heavy ? kNearAnOutline : kNearALine));
            }
            return cost < limit;
        });
        // Nothing between a level's text and its own line: it would read as that other line's (a text with
        // a leader reads with the line its leader ends on).
        if (level && !led && (box.x2 < leeway.line_x - 1 || box.x1 > leeway.line_x + 1) && cost < limit) {
            const PageBox gap = box.x2 < leeway.line_x ? PageBox{box.x2 + 1, box.y1, leeway.line_x - 1, box.y2}
                                                       : PageBox{leeway.line_x + 1, box.y1, box.x1 - 1, box.y2};
            ++look;
            segment_grid.visit(gap, kReach, [&](int id) {
                if (segment_seen[static_cast<std::size_t>(id)] == look) return true;
                segment_seen[static_cast<std::size_t>(id)] = look;
                if (!own_line(t, static_cast<std::size_t>(id)) &&
                    segment_meets_box(segments[static_cast<std::size_t>(id)].segment, gap, 0))
                    cost.add(kUnreadable);
                return cost < limit;
            });
        }
        if (cost < limit)
            other_texts(t, box, kReach, [&](const PlacedText& o) {
                if (boxes_meet(o.box, box, 0) ||
                    texts_run_together(o.box, o.record->v[3], box, t.record->v[3]))
                    cost.add(kUnreadable);
                else if (texts_meet(o.box, o.record->v[3], box, t.record->v[3]))
                    cost.add(kNearAText);
                return cost < limit;
            });
        // On its row beyond its line's end, no other text between it and that end: it would read as
        // that text's neighbour, not its line's.
        if (level && beyond && !led && !row_stretch.empty() && cost < limit &&
            (box.y2 < row_stretch.y1 || box.y1 > row_stretch.y2)) {
            const PageBox row = box.y2 < row_stretch.y1
                                    ? PageBox{box.x1, box.y2 + 1, box.x2, row_stretch.y1 - 1}
                                    : PageBox{box.x1, row_stretch.y2 + 1, box.x2, box.y1 - 1};
            other_texts(t, row, 0, [&](const PlacedText& o) {
                if (boxes_meet(o.box, row, 0)) cost.add(kUnreadable);
                return cost < limit;
            });
        }
        return cost;
    };

    // What a leader from a text's own line to its letters adds to the cost of the text's place: a line
    // it crosses, a text it passes near; a heavy line (a block's outline, the frame), another leader or a
    // text it would strike.
    const auto leader_cost = [&](const PlacedText& t, const PageSegment& leader, Cost cost,
                                 const Cost& limit) {
        const PageBox span{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                           std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
        ++look;
        segment_grid.visit(span, kReach, [&](int id) {
            if (segment_seen[static_cast<std::size_t>(id)] == look) return true;
            segment_seen[static_cast<std::size_t>(id)] = look;
            const Segment& s = segments[static_cast<std::size_t>(id)];
            if (own_line(t, static_cast<std::size_t>(id))) return true;
            // Two leaders near each other read as one line between two texts.
            const bool leader_too = segment_record[static_cast<std::size_t>(id)] == kNoRecord;
            if (!segments_meet(s.segment, leader, leader_too ? kLabelClearance : kTouchClearance))
                return true;
            // A leader reads only where it crosses a line well across: one that runs along a line,
            // grazes it or ends on it reads as part of that line.
            // (A line through the leader's start on its own line is met there by any leader.)
            const bool at_start =
                segment_meets_box(s.segment, {leader.x1, leader.y1, leader.x1, leader.y1}, kTouchClearance);
            cost.add(s.segment.weight == 3 || leader_too || !(at_start || crosses_well(s.segment, leader))
                         ? kUnreadable
                         : kNearALine);
            return cost < limit;
        });
        if (cost < limit)
            other_texts(t, span, kReach, [&](const PlacedText& o) {
                if (segment_meets_box(leader, o.box, kLabelClearance))
                    cost.add(segment_meets_box(leader, o.box, kTouchClearance) ? kUnreadable : kNearAText);
                return cost < limit;
            });
        return cost;
    };
    // The stretch of page y that a level's own line runs along at its page x, from the line records drawn
    // right before its text; empty where none runs there.
    const auto own_stretch = [&](const PlacedText& t) {
        const LabelLeeway& l = leeway_of(t);
        PageBox stretch{1, 0, 0, 0};
        const std::size_t first = t.record_index > static_cast<std::size_t>(l.own_lines)
                                      ? t.record_index - static_cast<std::size_t>(l.own_lines)
                                      : 0;
        for (std::size_t g = segment_begin[first]; g < segment_begin[t.record_index]; ++g) {
            const PageSegment& s = segments[g].segment;
            if (s.x1 != l.line_x || s.x2 != l.line_x) continue;
            const int lo = std::min(s.y1, s.y2), hi = std::max(s.y1, s.y2);
            if (stretch.empty())
                stretch = {l.line_x, lo, l.line_x, hi};
            else
                stretch = {l.line_x, std::min(stretch.y1, lo), l.line_x, std::max(stretch.y2, hi)};
        }
        return stretch;
    };
    // A leader from the own line (the stretch) to the nearest point of the text's room grown by the gap:
    // straight across where the text lies beside the stretch (at the middle of the stretch they share,
    // way 0, or near either of its ends, ways 1 and 2), from the stretch's end where it lies beyond.
    const auto leader_to = [](const PageBox& stretch, const PageBox& box, int way) {
        const PageBox room{box.x1 - kLeaderGap, box.y1 - kLeaderGap, box.x2 + kLeaderGap,
                           box.y2 + kLeaderGap};
        const int lo = std::max(stretch.y1, room.y1), hi = std::min(stretch.y2, room.y2);
        const int inset = std::min(kLabelClearance, (hi - lo) / 2);
        const int across = way == 0 ? (lo + hi) / 2 : way == 1 ? lo + inset : hi - inset;
        const int y = lo <= hi ? across : (room.y2 < stretch.y1 ? stretch.y1 : stretch.y2);
        const int x = stretch.x1;
        return PageSegment{x, y, std::clamp(x, room.x1, room.x2), std::clamp(y, room.y1, room.y2),
                           kLeaderWeight};
    };

    // The labels in their order: block letters, water levels, elevations, the lesser texts; each kind in
    // the order drawn.
    const auto rank = [](LabelKind k) {
        switch (k) {
            case LabelKind::kLetter:
                return 0;
            case LabelKind::kWater:
                return 1;
            case LabelKind::kElevation:
                return 2;
            default:
                return 3;
        }
    };
    std::vector<std::size_t> order;
    for (int r = 0; r < 4; ++r)
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].movable >= 0 && rank(leeway_of(texts[i]).kind) == r) order.push_back(i);

    Cost worst;
    worst.n.fill(kTierCap);
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    for (const std::size_t i : order) {
        PlacedText& t = texts[i];
        const LabelLeeway& leeway = leeway_of(t);
        // The same label drawn twice on one place is one label: it follows the first.
        const auto [first, fresh] =
            first_of.try_emplace(std::tuple{std::string_view(t.record->text), t.design_x, t.design_y}, i);
        if (!fresh) {
            const PlacedText& twin = texts[first->second];
            t.x = twin.x;
            t.y = twin.y;
            t.box = twin.box;
            t.dropped = twin.dropped;
            t.twin = true;
            continue;
        }
        bool found = false;
        Cost best = worst;
        int bx = t.x, by = t.y;
        row_stretch = is_level(leeway.kind) ? own_stretch(t) : PageBox{1, 0, 0, 0};
        // A block letter only inside its block.
        const auto in_room = [&](const PageBox& box) {
            return leeway.room.empty() || inside_outline(box, leeway.room);
        };
        const auto try_place = [&](int x, int y, bool roomed, bool beyond) {
            const PageBox box = box_of(t, x, y);
            if (roomed && !in_room(box)) return;
            const Cost cost = cost_of(t, box, found ? best : worst, beyond);
            if (!found || cost < best) {
                found = true;
                best = cost;
                bx = x;
                by = y;
            }
        };
        const std::vector<Place> places = label_places(leeway);
        for (const Place& p : places) {
            try_place(t.design_x + p.dx, t.design_y + p.dy, true, p.beyond);
            const Cost least = p.beyond ? kBeyondAndClear : kBesideAndClear;
            if (!found) continue;
            if (best < least) break;  // a place beside its line that no place beyond its end betters
            if (least < best) continue;
            // The least on a coarse slide: the nearest such of the places skipped before it (at most
            // kMostSlides of them).
            const int fine = p.skipped / kMostSlides + 1;
            for (int k = p.skipped; k >= 1; k -= fine) {
                const int x = t.design_x + p.dx + k * p.back_x, y = t.design_y + p.dy + k * p.back_y;
                if (in_room(box_of(t, x, y)) &&
                    !(least < cost_of(t, box_of(t, x, y), first_fault_past(least), p.beyond))) {
                    bx = x;
                    by = y;
                    break;
                }
            }
            break;
        }
        // A letter with no clear place around its point: the places across its block, nearest first.
        if (leeway.kind == LabelKind::kLetter && (!found || best.unreadable()) && !leeway.room.empty()) {
            PageBox span{leeway.room.front().x1, leeway.room.front().y1, leeway.room.front().x1,
                         leeway.room.front().y1};
            for (const PageSegment& s : leeway.room) {
                span.x1 = std::min({span.x1, s.x1, s.x2});
                span.x2 = std::max({span.x2, s.x1, s.x2});
                span.y1 = std::min({span.y1, s.y1, s.y2});
                span.y2 = std::max({span.y2, s.y1, s.y2});
            }
            const PageBox own = t.box;
            const int w = own.x2 - own.x1, h = own.y2 - own.y1;
            const int cell = std::max({kLabelStep, (span.x2 - span.x1) / kMostCells + 1,
                                       (span.y2 - span.y1) / kMostCells + 1});
            std::vector<std::pair<long long, std::pair<int, int>>> cells;
            // Only where the letter can lie wholly inside the block's span.
            for (int x = span.x1 + w / 2 + 1; x + w / 2 < span.x2; x += cell)
                for (int y = span.y1 + h / 2 + 1; y + h / 2 < span.y2; y += cell) {
                    // The letter's middle at (x, y).
                    const int ax = x + w / 2 + (t.design_x - own.x2);
                    const int ay = y + h / 2 + (t.design_y - own.y2);
                    const long long dx = ax - t.design_x, dy = ay - t.design_y;
                    cells.push_back({dx * dx + dy * dy, {ax, ay}});
                }
            std::sort(cells.begin(), cells.end());
            for (const auto& [distance, at] : cells) {
                try_place(at.first, at.second, true, false);
                if (found && !(kBesideAndClear < best)) break;
            }
        }
        // A letter whose block holds no readable place for it (a sliver, a label point beyond its
        // block): the places around its point, wherever they lie.
        if (!found || (leeway.kind == LabelKind::kLetter && best.unreadable()))
            for (const Place& p : places) try_place(t.design_x + p.dx, t.design_y + p.dy, false, p.beyond);
        // A level's text that can be read nowhere beside its line or on its row: off its line, on its own
        // side (an elevation also on the other), with a thin leader back to the line, at the place that
        // costs least among the nearest columns away from the line that hold a readable place (beside the
        // line rather than beyond its end).
        const PageBox stretch =
            is_level(leeway.kind) && (!found || best.unreadable()) ? row_stretch : PageBox{1, 0, 0, 0};
        if (!stretch.empty()) {
            // Only a readable place is taken: a look stops at its first fault that cannot be read.
            Cost off_best;
            off_best.add(kUnreadable);
            int last_column = kMostColumns;
            const int height = t.record->v[2];
            const auto try_off = [&](int x, int y, bool beyond) {
                const PageBox box = box_of(t, x, y);
                Cost cost = cost_of(t, box, off_best, beyond, true);
                if (!(cost < off_best)) return;
                // The leader's way that costs least (the first where it adds nothing).
                const Cost text_cost = cost;
                PageSegment leader;
                for (int way = 0; way < 3 && (way == 0 || text_cost < cost); ++way) {
                    const PageSegment l = leader_to(stretch, box, way);
                    const Cost c = leader_cost(t, l, text_cost, way == 0 ? off_best : cost);
                    if (way == 0 || c < cost) {
                        cost = c;
                        leader = l;
                    }
                }
                if (!(cost < off_best)) return;
                off_best = cost;
                bx = x;
                by = y;
                t.led = true;
                t.leader = leader;
                best = off_best;
            };
            const std::vector<Place> off_places = off_line_places(leeway);
            for (int column = 1; column <= last_column; ++column) {
                for (const Place& p : off_places) {
                    const int x0 = t.design_x + p.dx, y = t.design_y + p.dy;
                    const PageBox at = box_of(t, x0, y);
                    if (at.empty()) continue;
                    const int away = at.x2 < stretch.x1 ? -1 : 1;
                    try_off(x0 + away * column * kColumnStep, y, p.beyond);
                    // A water level's name too may stand on the other side of its line here.
                    if (leeway.kind == LabelKind::kWater)
                        try_off(2 * stretch.x1 - x0 + height - away * column * kColumnStep, y, p.beyond);
                }
                // A place beside the line in a farther column is better than one beyond its end.
                if (t.led && last_column == kMostColumns && off_best.n[kBeyondItsLine] == 0)
                    last_column = std::min(kMostColumns, column + kMoreColumns);
            }
            if (t.led) {
                // Later labels keep clear of the leader as of any line.
                const int id = static_cast<int>(segments.size());
                segments.push_back({t.leader, line_clearance(kLeaderWeight)});
                segment_record.push_back(kNoRecord);
                segment_seen.push_back(0);
                segment_grid.add_segment(t.leader, line_clearance(kLeaderWeight), id);
            }
        }
        t.x = bx;
        t.y = by;
        t.box = box_of(t, bx, by);
        // A letter and a water level's name are always printed; any other text that can only stand where
        // it cannot be read is left out.
        if (best.unreadable() && leeway.kind != LabelKind::kLetter && leeway.kind != LabelKind::kWater) {
            t.dropped = true;
            continue;
        }
        text_grid.add_box(t.box, 0, static_cast<int>(i));
    }

    // What still lies beyond the frame is left out (the title stands in its own band).
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (!texts[i].box.empty() && !inside(texts[i].box, kFigureTextRoom)) texts[i].dropped = true;

    // What was left out, by kind; a text drawn twice at one place counts once.
    std::array<int, kLeftOutKinds> left_out{};
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (texts[i].dropped && !texts[i].twin)
            ++left_out[texts[i].movable >= 0 ? static_cast<std::size_t>(leeway_of(texts[i]).kind)
                                             : kLeftOutKinds - 1];

    DrawingFile file(out, writer);
    std::size_t next_line = 0;  // index of the next line to copy
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(figure.records[k].line - 1);
        for (; next_line < at; ++next_line) kova::write_line(out, lines[next_line]);
        const std::size_t i = text_of_record[k];
        if (i != static_cast<std::size_t>(-1) && texts[i].dropped) {
            next_line = at + 2;
            continue;
        }
        if (i != static_cast<std::size_t>(-1) &&
            (texts[i].x != texts[i].design_x || texts[i].y != texts[i].design_y)) {
            const DrawingRecord& r = figure.records[k];
            file.text(texts[i].x, texts[i].y, r.v[2], r.v[3], r.v[4], r.v[5], r.text);
            next_line = at + 2;  // the record and its text line
            const PageSegment& l = texts[i].leader;
            if (texts[i].led && !texts[i].twin) file.line(l.x1, l.y1, l.x2, l.y2, 0, l.weight);
        }
    }
    for (; next_line < lines.size(); ++next_line) kova::write_line(out, lines[next_line]);
    const std::string note = left_out_note(left_out);
    if (!note.empty()) {
        // Beyond the title in its band, in the size of the labels where the band holds it.
        const int end = texts.empty() ? kFigureTextRoom.y2 : texts[0].box.y1 - kNoteGap;
        const int length = static_cast<int>(note.size()) * kNoteSize / 2;
        const int size = end - length >= kFigureTextRoom.y1 ? kNoteSize : kNoteSmallSize;
        file.text(kNoteX, end, size, size, 90, 2, note);
    }
}

void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway) {
    put_figure_text(file, x, y, size, text);
    if (page.labels != nullptr) page.labels->last_text_moves(file, leeway);
}

}  // namespace kova::engine
