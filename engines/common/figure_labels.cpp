#include "engines/common/figure_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

// What a place costs a label, by tiers compared in order: a count of a lesser tier never outweighs one
// of a greater, however many lines a place comes near (each count is held below kTierCap).
enum CostTier : std::size_t {
    kOffThePage,  // beyond the frame
    kUnreadable,  // on another text, touching or across a line it does not belong to (a block letter: a
                  // block's outline), a level's text with another line between it and its own line
    kTouchingAnOutline,  // a block letter within the touch clearance of a block's outline, not across it
    kBeyondItsLine,      // on its row beyond its line's end rather than beside the line
    kNearAnOutline,      // within the clearance of a block's outline
    kNearALine,          // within the clearance of another line (a block letter: on a thin line; a level's
                         // text: on its own bent leader)
    kNearAText,          // near another text
    kCostTiers
};
constexpr int kTierCap = 1000;
// The counts are held as fields of kTierBits bits, the greater tiers in the higher bits of `high` and the
// least tier in `low`, so that two costs compare as two pairs of numbers (a cost is compared after every
// line and text a look meets).
constexpr int kTierBits = 10;
static_assert(kTierCap < (1 << kTierBits) && (kCostTiers - 1) * kTierBits <= 64);
struct Cost {
    std::uint64_t high = 0, low = 0;
    constexpr int count(CostTier tier) const {
        return tier + 1 == kCostTiers ? static_cast<int>(low)
                                      : static_cast<int>((high >> shift(tier)) & ((1U << kTierBits) - 1));
    }
    constexpr void add(CostTier tier) {
        if (count(tier) >= kTierCap) return;
        if (tier + 1 == kCostTiers)
            ++low;
        else
            high += std::uint64_t{1} << shift(tier);
    }
    constexpr bool unreadable() const { return count(kOffThePage) > 0 || count(kUnreadable) > 0; }
    constexpr bool operator<(const Cost& o) const { return high < o.high || (high == o.high && low < o.low); }
    // One fault of the tier.
    static constexpr Cost of(CostTier tier) {
        Cost c;
        c.add(tier);
        return c;
    }
    // The most a place can cost: a limit no look stops at.
    static constexpr Cost worst() {
        Cost c;
        for (std::size_t t = 0; t + 1 < kCostTiers; ++t)
            c.high |= std::uint64_t{kTierCap} << shift(static_cast<CostTier>(t));
        c.low = kTierCap;
        return c;
    }

  private:
    // The place of a tier's field in `high`: the greatest tier highest.
    static constexpr int shift(CostTier tier) {
        return (kCostTiers - 2 - static_cast<int>(tier)) * kTierBits;
    }
};
// The least a place can cost, beside its line or beyond its end.
constexpr Cost kBesideAndClear{}, kBeyondAndClear = Cost::of(kBeyondItsLine);
// The least an unreadable place can cost.
constexpr Cost kFirstUnreadable = Cost::of(kUnreadable);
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
// A level's text off its line also looks at the places whose leaders are longer than the nearest one's by
// at most this many column steps, a layer's value beside its band at this many columns beyond the first
// that holds a readable place: a place a little farther whose leader crosses fewer lines is the better.
constexpr int kMoreColumns = 3;
constexpr int kLeaderWeight = kThinLine;

// The note of what was left out, in the title band beyond the title: the size of the labels, between
// the band's rules.
constexpr int kNoteX = 285, kNoteSize = 70, kNoteGap = 140;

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
        const long long m = margin;
        const int c2 = column(b.x2 + m), r1 = row(b.y1 - m), r2 = row(b.y2 + m);
        for (int c = column(b.x1 - m); c <= c2; ++c)
            for (int r = r1; r <= r2; ++r)
                if (!f(index(c, r))) return;
    }
    static constexpr double kLeft = -600.0, kTop = -600.0;
    // Buckets a few labels wide: a place and its reach mostly fall into one to four of them, and a long
    // line is kept in few (smaller buckets make each look walk more of them and meet a line many times).
    static constexpr int kCell = 512, kColumns = 11, kRows = 15;  // to 5032 in x and 7080 in y
    static int clamp_cell(double v, int count) {
        if (!(v > 0.0)) return 0;
        return v >= count - 1 ? count - 1 : static_cast<int>(v);
    }
    static int column(double x) { return clamp_cell((x - kLeft) / kCell, kColumns); }
    static int row(double y) { return clamp_cell((y - kTop) / kCell, kRows); }
    // The same for a whole number, without a division in floating point.
    static int clamp_cell(long long from_start, int count) {
        if (from_start <= 0) return 0;
        const long long cell = from_start / kCell;
        return cell >= count - 1 ? count - 1 : static_cast<int>(cell);
    }
    static int column(long long x) { return clamp_cell(x - static_cast<long long>(kLeft), kColumns); }
    static int row(long long y) { return clamp_cell(y - static_cast<long long>(kTop), kRows); }
    static std::size_t index(int c, int r) {
        return static_cast<std::size_t>(c) * kRows + static_cast<std::size_t>(r);
    }
    std::vector<std::vector<int>> cells_;
};

// The extent of the segment along x and y.
PageBox span_of(const PageSegment& s) {
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

// Whether the extent of a segment lies farther from the box than the clearance along x or along y: then
// the segment does not come within the clearance of the box (a quick look before the exact one).
bool out_of_reach(const PageBox& span, const PageBox& box, int clearance) {
    return span.x2 < box.x1 - clearance || span.x1 > box.x2 + clearance || span.y2 < box.y1 - clearance ||
           span.y1 > box.y2 + clearance;
}

// Marks a text or a leader that belongs to no record.
constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// Whether a segment of the figure (of `record`, kNoRecord for a leader) may be a level's line: a thin
// line of constant page x, not a leader.
bool level_line(const PageSegment& s, std::size_t record) {
    return record != kNoRecord && s.weight != kHeavyLine && s.x1 == s.x2;
}

// How far around a place the buckets are looked into: the widest clearance of a line or a text.
constexpr int kReach = 64;

struct PlacedText {
    const DrawingRecord* record = nullptr;
    std::size_t record_index = 0;
    bool dropped = false;
    int design_x = 0, design_y = 0;
    int x = 0, y = 0;
    PageBox box;
    int movable = -1;       // index among the labels that may move, -1 for a text that stays
    bool twin = false;      // drawn a second time at the place of an earlier label
    std::size_t first = 0;  // a twin: the text it follows
    bool led = false;       // standing off its line, with a thin leader back to it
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

// A layer's value whose usual places cannot be read tries at most this many more columns across its band.
constexpr int kMostBandColumns = 16;

// The other columns across a layer's band where letters of this height stand between its lines (the
// anchor a fourth of a letter apart, spread evenly where there would be more), as offsets from the
// anchor x, the nearer first; without the own column and the band's middle, which are tried before.
std::vector<int> band_columns(const LabelLeeway& l, int x, int height) {
    const int first = l.band.x1 + height + kTouchClearance, last = l.band.x2 - kTouchClearance;
    std::vector<int> out;
    if (l.band.empty() || last < first) return out;
    const int step = std::max({1, height / 4, (last - first) / (kMostBandColumns - 1) + 1});
    for (int a = first; a <= last; a += step)
        if (a - x != 0 && a - x != l.across_x) out.push_back(a - x);
    std::stable_sort(out.begin(), out.end(), [](int u, int v) { return std::abs(u) < std::abs(v); });
    return out;
}

// Whether letters of this height can stand in the band's rows inside the page (a band beyond the frame
// holds no place on the page, on its row or beside it).
bool band_reaches_the_page(const PageBox& band, int height) {
    return band.x1 + height + kTouchClearance <= kFigureTextRoom.x2 &&
           band.x2 - height - kTouchClearance >= kFigureTextRoom.x1;
}

// The places to try, in order: the label's own place, the slides along its line, the other side of its
// line with its slides (the `usual` places), the other columns of a layer's band with their slides
// (`band_columns`), its row beyond its line's end, then the rings around its point (usual too). At most
// 1 + 4 * kMostSlides + 1 + kMostSlides + 8 * rings, and (1 + 2 * kMostSlides) a column of a band,
// places.
std::vector<Place> label_places(const LabelLeeway& l, const std::vector<int>& band_columns = {},
                                bool usual = true, bool beyond_its_line = true) {
    std::vector<Place> out;
    out.reserve(static_cast<std::size_t>(2 + 5 * kMostSlides + 8 * l.rings) +
                band_columns.size() * (1 + 2 * kMostSlides));
    if (usual) out.push_back({});
    const int most = std::max(l.forward, l.back);
    const int stride = most > kMostSlides ? (most + kMostSlides - 1) / kMostSlides : 1;
    const auto slides = [&](int ox) {
        for (int s = stride; s <= most; s += stride) {
            if (s <= l.forward) out.push_back({ox, s * l.step_y, 0, -l.step_y, stride - 1});
            if (s <= l.back) out.push_back({ox, -s * l.step_y, 0, l.step_y, stride - 1});
        }
    };
    if (usual) slides(0);
    if (usual && l.across_x != 0) {
        out.push_back({l.across_x, 0});
        slides(l.across_x);
    }
    for (const int ox : band_columns) {
        out.push_back({ox, 0});
        slides(ox);
    }
    // Beyond the line's ends, nearer first; a layer's value in the middle of its band's row.
    const int beyond = beyond_its_line ? std::max(l.beyond_forward, l.beyond_back) : 0;
    const int far = beyond > kMostSlides ? (beyond + kMostSlides - 1) / kMostSlides : 1;
    const int row_x = l.band.empty() ? 0 : l.across_x;
    for (int s = far; s <= beyond; s += far) {
        if (s <= l.beyond_forward)
            out.push_back({row_x, (l.forward + s) * l.step_y, 0, -l.step_y, far - 1, true});
        if (s <= l.beyond_back) out.push_back({row_x, -(l.back + s) * l.step_y, 0, l.step_y, far - 1, true});
    }
    for (int r = 1; usual && r <= l.rings; ++r) {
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

// The kinds of text a figure may leave out: each kind of label, the texts that stay (a piece number, a
// load's value) with the loads' values that move.
constexpr std::size_t left_out_slot(LabelKind kind) {
    return static_cast<std::size_t>(kind);
}
constexpr std::size_t kOtherTexts = left_out_slot(LabelKind::kLoadValue);
constexpr std::size_t kLeftOutKinds = kOtherTexts + 1;
constexpr std::array<std::string_view, kLeftOutKinds> kLeftOutNames = {"記号",   "水位",   "標高",
                                                                       "寸法値", "層の値", "その他の値"};
static_assert(kLeftOutNames[left_out_slot(LabelKind::kLetter)] == "記号" &&
                  kLeftOutNames[left_out_slot(LabelKind::kWater)] == "水位" &&
                  kLeftOutNames[left_out_slot(LabelKind::kElevation)] == "標高" &&
                  kLeftOutNames[left_out_slot(LabelKind::kDimension)] == "寸法値" &&
                  kLeftOutNames[left_out_slot(LabelKind::kLayerValue)] == "層の値" &&
                  kLeftOutNames[left_out_slot(LabelKind::kLoadValue)] == "その他の値",
              "each kind of label has its own name in the note");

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

// The title of a figure: the text that write_figure_head draws in the title band, which stays.
bool is_title(const PlacedText& t) {
    return t.movable < 0 && t.record->v[0] == kFigureTitleX && t.record->v[1] == kFigureTitleY;
}

// The order of placing: the loads' values and the piece numbers (which keep their place where it is clear,
// as the figure drew them), block letters, water levels, elevations, the lesser texts.
int rank(const LabelLeeway& l) {
    if (l.keeps_readable_place) return 0;
    switch (l.kind) {
        case LabelKind::kLoadValue:
            return 0;
        case LabelKind::kLetter:
            return 1;
        case LabelKind::kWater:
            return 2;
        case LabelKind::kElevation:
            return 3;
        default:
            return 4;
    }
}
constexpr int kRanks = 5;

// Marks of what one walk over the grid's buckets has seen already, so that an id kept in several
// buckets is looked at once.
class Visits {
  public:
    explicit Visits(std::size_t ids) : seen_(ids, 0) {}
    void add() { seen_.push_back(0); }
    // Starts a new walk.
    void next() { ++walk_; }
    // Whether the walk sees the id for the first time.
    bool first(int id) {
        unsigned& s = seen_[static_cast<std::size_t>(id)];
        if (s == walk_) return false;
        s = walk_;
        return true;
    }

  private:
    std::vector<unsigned> seen_;
    unsigned walk_ = 0;
};

// The label being placed: its text, its leeway and, for a level, the stretch of page y along which its
// own line runs at its page x (empty where none runs there), for a layer's value its band (empty for any
// other label).
struct Label {
    PlacedText& t;
    const LabelLeeway& leeway;
    PageBox stretch{1, 0, 0, 0};
    bool level() const { return is_level(leeway.kind); }
    bool letter() const { return leeway.kind == LabelKind::kLetter; }
    bool layer() const { return leeway.kind == LabelKind::kLayerValue; }
};

// The place a label takes, the best found so far.
struct Choice {
    bool found = false;
    Cost best = Cost::worst();
    int x = 0, y = 0;
    // Takes the place where it costs less than the best so far.
    void offer(int at_x, int at_y, const Cost& cost) {
        if (found && !(cost < best)) return;
        found = true;
        best = cost;
        x = at_x;
        y = at_y;
    }
};

// Takes the place (x, y) of a text with a leader where the two cost less than the best so far, with the
// candidate leader that costs least (leader_cost: what it adds to the text's cost, counted to a limit); a
// leader that adds nothing ends the look.
template <class F>
void take_led_place(Label& l, Choice& c, Cost& off_best, int x, int y, const Cost& text_cost,
                    const std::array<PageSegment, 3>& leaders, F&& leader_cost) {
    Cost cost = text_cost;
    PageSegment leader;
    for (std::size_t k = 0; k < leaders.size() && (k == 0 || text_cost < cost); ++k) {
        const Cost with = leader_cost(leaders[k], text_cost, k == 0 ? off_best : cost);
        if (k == 0 || with < cost) {
            cost = with;
            leader = leaders[k];
        }
    }
    if (!(cost < off_best)) return;
    off_best = cost;
    c.x = x;
    c.y = y;
    c.best = off_best;
    l.t.led = true;
    l.t.leader = leader;
}

// A leader from the own line (the stretch) to the nearest point of the text's room grown by the gap:
// straight across where the text lies beside the stretch (at the middle of the stretch they share, way 0,
// or near either of its ends, ways 1 and 2), from the stretch's end where it lies beyond.
PageSegment leader_to(const PageBox& stretch, const PageBox& box, int way) {
    const PageBox room{box.x1 - kLeaderGap, box.y1 - kLeaderGap, box.x2 + kLeaderGap, box.y2 + kLeaderGap};
    const int lo = std::max(stretch.y1, room.y1), hi = std::min(stretch.y2, room.y2);
    const int inset = std::min(kLabelClearance, (hi - lo) / 2);
    const int across = way == 0 ? (lo + hi) / 2 : way == 1 ? lo + inset : hi - inset;
    const int y = lo <= hi ? across : (room.y2 < stretch.y1 ? stretch.y1 : stretch.y2);
    const int x = stretch.x1;
    return PageSegment{x, y, std::clamp(x, room.x1, room.x2), std::clamp(y, room.y1, room.y2), kLeaderWeight};
}

// Whether two levels' texts, each with the page x of its level's line, read upside down: the text of the
// higher level (the line at the smaller page x) stands wholly below the other.
bool upside_down(int line_a, const PageBox& a, int line_b, const PageBox& b) {
    return (line_a < line_b && a.x1 > b.x2) || (line_b < line_a && b.x1 > a.x2);
}

// The places of a level's text off its line, nearest first: the places along its line and on its row
// beyond the line's ends (off_line_places; a water level's name's also on the other side of its line), each
// moved away from the line column by column (at most kMostColumns of them), in the order of their leaders'
// lengths. A place's leader keeps its length along the line (its rows stay) and grows across it column by
// column: the places whose letters stand as far from the line on one side and whose rows lie as far from its
// ends go as one, a sequence of lengths of their own, each taken a column at a time from a heap of the
// sequences' next columns.
class OffLinePlaces {
  public:
    // A place: the start it moves away from (in the order of off_line_places), its column, and its leader's
    // length squared.
    struct Place {
        std::size_t start;
        int column;
        std::uint64_t length;
    };

    explicit OffLinePlaces(const Label& l) : stretch_(l.stretch) {
        for (const ::kova::engine::Place& p : off_line_places(l.leeway)) {
            const int x0 = l.t.design_x + p.dx, y = l.t.design_y + p.dy;
            const PageBox at = box_of(l.t, x0, y);
            if (at.empty()) continue;
            const int away = at.x2 < l.stretch.x1 ? -1 : 1;
            starts_.push_back({x0, y, away, p.beyond, at});
            if (l.leeway.kind == LabelKind::kWater) {
                const int mirrored = mirrored_anchor_x(x0, l.t.record->v[2], l.stretch.x1);
                starts_.push_back({mirrored, y, -away, p.beyond, box_of(l.t, mirrored, y)});
            }
        }
        // The sequences, each with its starts in their order.
        std::vector<std::pair<std::tuple<int, int, int, int>, std::size_t>> keyed;
        for (std::size_t k = 0; k < starts_.size(); ++k) {
            const PageSegment leader = leader_to(stretch_, starts_[k].box, 0);
            keyed.push_back(
                {{starts_[k].box.x1, starts_[k].box.x2, starts_[k].away, std::abs(leader.y2 - leader.y1)},
                 k});
        }
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t k = 0; k < keyed.size(); ++k) {
            if (k == 0 || keyed[k].first != keyed[k - 1].first) sequences_.emplace_back();
            sequences_.back().push_back(keyed[k].second);
        }
        for (std::size_t g = 0; g < sequences_.size(); ++g) heap_.push_back(key(g, 1));
        std::make_heap(heap_.begin(), heap_.end(), std::greater<>{});
    }

    bool empty() const { return heap_.empty(); }
    // The length squared of the leaders of the next column.
    std::uint64_t next_length() const { return heap_[0] >> (kSequenceBits + kColumnBits); }
    // The places of the next column, as near one as another.
    std::vector<Place> next_column() {
        const std::uint64_t head = heap_[0], length = head >> (kSequenceBits + kColumnBits);
        const std::size_t g = static_cast<std::size_t>(head & ((std::uint64_t{1} << kSequenceBits) - 1));
        const int column = static_cast<int>((head >> kSequenceBits) & ((1U << kColumnBits) - 1));
        // Replaced by its sequence's next column, which then sinks to its place.
        if (column < kMostColumns) {
            heap_[0] = key(g, column + 1);
        } else {
            heap_[0] = heap_.back();
            heap_.pop_back();
        }
        sink();
        std::vector<Place> places;
        for (const std::size_t start : sequences_[g]) places.push_back({start, column, length});
        return places;
    }

    // A place's letters' room, its anchor and whether it lies beyond the line's end.
    PageBox box(const Place& p) const {
        const Start& s = starts_[p.start];
        const int dx = s.away * p.column * kColumnStep;
        return PageBox{s.box.x1 + dx, s.box.y1, s.box.x2 + dx, s.box.y2};
    }
    int x(const Place& p) const {
        return starts_[p.start].x + starts_[p.start].away * p.column * kColumnStep;
    }
    int y(const Place& p) const { return starts_[p.start].y; }
    bool beyond(const Place& p) const { return starts_[p.start].beyond; }

  private:
    struct Start {
        int x, y, away;
        bool beyond;
        PageBox box;  // the letters' room before the first column
    };
    // A sequence's column in the heap: its leaders' length squared, the column, the sequence (a page holds
    // far fewer places along a line than the bits allow).
    static constexpr int kSequenceBits = 20, kColumnBits = 7;
    static_assert(kMostColumns < (1 << kColumnBits));
    std::uint64_t key(std::size_t sequence, int column) const {
        const PageSegment leader = leader_to(stretch_, box({sequences_[sequence][0], column, 0}), 0);
        const auto across = static_cast<std::uint64_t>(std::abs(leader.x2 - leader.x1)),
                   along = static_cast<std::uint64_t>(std::abs(leader.y2 - leader.y1));
        return ((across * across + along * along) << (kSequenceBits + kColumnBits)) |
               (static_cast<std::uint64_t>(column) << kSequenceBits) | sequence;
    }
    // The head sinks below the lesser of its two under it while either is less.
    void sink() {
        const std::size_t size = heap_.size();
        if (size == 0) return;
        const std::uint64_t head = heap_[0];
        std::size_t at = 0;
        for (std::size_t child = 1; child < size; child = 2 * at + 1) {
            if (child + 1 < size && heap_[child + 1] < heap_[child]) ++child;
            if (!(heap_[child] < head)) break;
            heap_[at] = heap_[child];
            at = child;
        }
        heap_[at] = head;
    }

    PageBox stretch_;
    std::vector<Start> starts_;
    std::vector<std::vector<std::size_t>> sequences_;
    std::vector<std::uint64_t> heap_;
};

// The placement of a figure's labels: the figure's lines, cut into segments, and its texts, each kept in
// a grid of buckets; the labels placed one by one, each where it costs least.
//
// The cost of the placement, with S segments, T texts and K <= 1 + 4 * 100 + 1 + 8 * 12 places a label
// may take (a block letter with none clear on its rings at most kMostCells squared more): O(S * b + T * K
// * d), b the number of buckets along a segment (at most the grid's columns and rows) and d the number
// of segments and placed texts in the few buckets around one place, a count that each look stops early
// once the place costs as much as the best one found; a level's text that can be read nowhere on its
// line looks at up to 2 * kMostColumns times as many places off it, the nearest first (a heap of its
// places' next columns), each with the buckets along its leader. No label is tried against all others,
// and none is placed twice.
class LabelPlacement {
  public:
    LabelPlacement(const DrawingRecords& figure, const std::vector<FigureLabels::Movable>& movable);
    void place_all();
    // Copies the figure's lines, the moved labels and their leaders in their place, then the note.
    void write(std::FILE* out, DrawingWriter writer, const std::vector<std::string_view>& lines) const;

  private:
    struct Segment {
        PageSegment segment;
        int clearance;
        std::size_t record;  // the record it belongs to; a leader: kNoRecord
        PageBox span;        // the extent of the segment, for a quick look whether it can meet a box
        bool gone = false;   // a leader taken back: no look meets it
    };

    // The figure.
    void add_segment(const PageSegment& s, std::size_t record);
    const LabelLeeway& leeway_of(const PlacedText& t) const {
        return movable_[static_cast<std::size_t>(t.movable)].leeway;
    }
    bool own_line(const PlacedText& t, std::size_t segment) const;
    PageBox own_stretch(const PlacedText& t) const;
    template <class F>
    void near_segments(const PageBox& area, int margin, F&& f);
    template <class F>
    void other_texts(const PlacedText& t, const PageBox& area, int margin, F&& f);

    // The costs of a place.
    Cost cost_of(const Label& l, const PageBox& box, const Cost& limit, bool beyond, bool led = false);
    void add_line_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_gap_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_text_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_row_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_other_level_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);

    // The choice of a place.
    void place(Label& l);
    bool in_room(const Label& l, const PageBox& box) const {
        return l.leeway.room.empty() || inside_outline(box, l.leeway.room);
    }
    void try_place(Label& l, Choice& c, int x, int y, bool roomed, bool beyond);
    void choose_on_line(Label& l, Choice& c, const std::vector<Place>& places);
    std::vector<std::pair<int, int>> struck_rows(const Label& l, int x, int from, int to);
    void choose_in_block(Label& l, Choice& c);
    void choose_off_line(Label& l, Choice& c);
    bool readable_leader(Label& l, const PageBox& box);
    void try_off_line(Label& l, Choice& c, Cost& off_best, int x, int y, bool beyond);
    void choose_beside_band(Label& l, Choice& c);
    void try_beside_band(Label& l, Choice& c, Cost& off_best, int x, int y, int side);

    // The leader of a text off its line.
    Cost leader_cost(const PlacedText& t, const PageSegment& leader, Cost cost, const Cost& limit);
    bool band_closed_on(const PageBox& band, int side);
    Cost band_leader_cost(const Label& l, const PageSegment& leader, Cost cost, const Cost& limit);
    void add_outside_bands_cost(const PageBox& box, int side, const Cost& limit, Cost& cost);
    void add_leader_text_cost(const PlacedText& t, const PageSegment& leader, const Cost& limit, Cost& cost);
    void add_leader(const PageSegment& leader);

    // A layer's two values one after the other along its band.
    bool pair_along_band(std::size_t other, std::size_t i);
    bool end_of_slide(PlacedText& t, int way);

    // The order of the texts off their lines.
    void keep_levels_in_order();
    int inverted_pairs(const std::vector<std::size_t>& group) const;
    bool exchange_places(std::size_t a, std::size_t b);
    bool take_led_place_at(std::size_t i, int x, int y);
    std::vector<std::size_t> leader_of_;   // each text's leader among the segments, kNoRecord for none
    std::vector<std::size_t> led_levels_;  // the levels' texts placed off their lines, in the order placed
    bool out_of_order(const PlacedText& t, const PageBox& box, const std::vector<std::size_t>& group) const;
    bool out_of_order_beside(const Label& l, const PageBox& box);
    // While a text off its line looks first for a place in the order of the levels' texts beside it.
    bool keep_order_beside_ = false;
    bool place_again_in_order(std::size_t i);
    // While a text off its line is placed again: the texts of its group, whose order it keeps.
    const std::vector<std::size_t>* in_order_ = nullptr;

    const DrawingRecords& figure_;
    const std::vector<FigureLabels::Movable>& movable_;
    std::vector<Segment> segments_;
    std::vector<std::size_t> segment_begin_;  // each record's first segment, and the end
    std::vector<PlacedText> texts_;
    std::vector<std::size_t> text_of_record_;  // each record's text, kNoRecord for one that is no text
    PageGrid segment_grid_, text_grid_;
    Visits segment_visits_{0}, text_visits_{0};
};

LabelPlacement::LabelPlacement(const DrawingRecords& figure,
                               const std::vector<FigureLabels::Movable>& movable)
    : figure_(figure),
      movable_(movable),
      segment_begin_(figure.records.size() + 1),
      text_of_record_(figure.records.size(), kNoRecord) {
    for (std::size_t k = 0; k < figure.records.size(); ++k) {
        const DrawingRecord& r = figure.records[k];
        segment_begin_[k] = segments_.size();
        for (const PageSegment& s : record_segments(r)) add_segment(s, k);
        if (r.kind != 'K') continue;
        PlacedText t;
        t.record = &r;
        t.record_index = k;
        t.design_x = t.x = r.v[0];
        t.design_y = t.y = r.v[1];
        t.box = box_of(t, t.x, t.y);
        text_of_record_[k] = texts_.size();
        texts_.push_back(t);
    }
    segment_begin_[figure.records.size()] = segments_.size();
    for (std::size_t m = 0; m < movable.size(); ++m) {
        const std::size_t k = movable[m].record;
        if (k >= figure.records.size() || text_of_record_[k] == kNoRecord) lost_label();
        texts_[text_of_record_[k]].movable = static_cast<int>(m);
    }
    text_visits_ = Visits(texts_.size());
    leader_of_.assign(texts_.size(), kNoRecord);
    // The texts that stay count from the start.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].movable < 0) text_grid_.add_box(texts_[i].box, 0, static_cast<int>(i));
}

void LabelPlacement::add_segment(const PageSegment& s, std::size_t record) {
    const int clearance = line_clearance(s.weight);
    segment_grid_.add_segment(s, clearance, static_cast<int>(segments_.size()));
    segments_.push_back({s, clearance, record, span_of(s)});
    segment_visits_.add();
}

// A level's own lines: the line records drawn right before its text.
bool LabelPlacement::own_line(const PlacedText& t, std::size_t segment) const {
    const std::size_t k = segments_[segment].record;
    return k < t.record_index && k + static_cast<std::size_t>(leeway_of(t).own_lines) >= t.record_index;
}

// The stretch of page y that a level's own line runs along at its page x, from the line records drawn
// right before its text; empty where none runs there.
PageBox LabelPlacement::own_stretch(const PlacedText& t) const {
    const LabelLeeway& l = leeway_of(t);
    PageBox stretch{1, 0, 0, 0};
    const std::size_t first = t.record_index > static_cast<std::size_t>(l.own_lines)
                                  ? t.record_index - static_cast<std::size_t>(l.own_lines)
                                  : 0;
    for (std::size_t g = segment_begin_[first]; g < segment_begin_[t.record_index]; ++g) {
        const PageSegment& s = segments_[g].segment;
        if (s.x1 != l.line_x || s.x2 != l.line_x) continue;
        const int lo = std::min(s.y1, s.y2), hi = std::max(s.y1, s.y2);
        if (stretch.empty())
            stretch = {l.line_x, lo, l.line_x, hi};
        else
            stretch = {l.line_x, std::min(stretch.y1, lo), l.line_x, std::max(stretch.y2, hi)};
    }
    return stretch;
}

// Calls f with each segment (of the figure, or a leader) kept in a bucket that the area, grown by the
// margin, covers, once each, with its number, until f returns false.
template <class F>
void LabelPlacement::near_segments(const PageBox& area, int margin, F&& f) {
    segment_visits_.next();
    segment_grid_.visit(area, margin, [&](int id) {
        const std::size_t g = static_cast<std::size_t>(id);
        return !segment_visits_.first(id) || segments_[g].gone || f(segments_[g], g);
    });
}

// Calls f with each text placed so far or staying (not t, none left out) kept in a bucket that the area,
// grown by the margin, covers, once each, until f returns false.
template <class F>
void LabelPlacement::other_texts(const PlacedText& t, const PageBox& area, int margin, F&& f) {
    text_visits_.next();
    text_grid_.visit(area, margin, [&](int id) {
        if (!text_visits_.first(id)) return true;
        const PlacedText& o = texts_[static_cast<std::size_t>(id)];
        return &o == &t || o.dropped || f(o);
    });
}

// What a place costs the label, counted until it reaches `limit`. A text with a leader (`led`) reads
// with the line its leader ends on: what lies between it and its own line does not count.
Cost LabelPlacement::cost_of(const Label& l, const PageBox& box, const Cost& limit, bool beyond, bool led) {
    Cost cost;
    if (!inside(box, kFigureTextRoom)) cost.add(kOffThePage);
    if (beyond) cost.add(kBeyondItsLine);
    if (!(cost < limit) || box.empty()) return cost;
    // Off its line, first the rule a place most often fails there (the order changes no cost below the
    // limit).
    if (led) add_other_level_cost(l, box, limit, cost);
    if (cost < limit) add_line_costs(l, box, limit, cost);
    const int line_x = l.leeway.line_x;
    if (l.level() && !led && (box.x2 < line_x - 1 || box.x1 > line_x + 1) && cost < limit)
        add_gap_cost(l, box, limit, cost);
    if (cost < limit) add_text_costs(l, box, limit, cost);
    if ((l.level() || l.layer()) && beyond && !led && !l.stretch.empty() && cost < limit &&
        (l.layer() || box.y2 < l.stretch.y1 || box.y1 > l.stretch.y2))
        add_row_cost(l, box, limit, cost);
    if (led && in_order_ != nullptr && cost < limit && out_of_order(l.t, box, *in_order_))
        cost.add(kUnreadable);
    if (led && keep_order_beside_ && cost < limit && out_of_order_beside(l, box)) cost.add(kUnreadable);
    return cost;
}

// The lines near the place.
void LabelPlacement::add_line_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    near_segments(box, kReach, [&](const Segment& s, std::size_t id) {
        if (out_of_reach(s.span, box, s.clearance) || !segment_meets_box(s.segment, box, s.clearance))
            return true;
        const bool touching = segment_meets_box(s.segment, box, kTouchClearance);
        const bool heavy = s.segment.weight == kHeavyLine;
        if (l.level() && own_line(l.t, id)) {
            if (touching) cost.add(kNearALine);
        } else if (l.letter()) {
            // A letter stands within its block's outline, off it however thin the block.
            if (!heavy)
                cost.add(kNearALine);
            else if (segment_meets_box(s.segment, box, 0))
                cost.add(kUnreadable);
            else
                cost.add(touching ? kTouchingAnOutline : kNearAnOutline);
        } else {
            cost.add(touching ? kUnreadable : (heavy ? kNearAnOutline : kNearALine));
        }
        return cost < limit;
    });
}

// Nothing between a level's text and its own line: it would read as that other line's.
void LabelPlacement::add_gap_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    const int line_x = l.leeway.line_x;
    const PageBox gap = box.x2 < line_x ? PageBox{box.x2 + 1, box.y1, line_x - 1, box.y2}
                                        : PageBox{line_x + 1, box.y1, box.x1 - 1, box.y2};
    near_segments(gap, kReach, [&](const Segment& s, std::size_t id) {
        if (!out_of_reach(s.span, gap, 0) && !own_line(l.t, id) && segment_meets_box(s.segment, gap, 0))
            cost.add(kUnreadable);
        return cost < limit;
    });
}

// The texts near the place: on one, or on its row running into one, it cannot be read; nor can a level's
// text on the row of another level's text that stands off its line, nearer end to end than a letter (the
// rule that text kept when it was placed).
void LabelPlacement::add_text_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    const int width = l.t.record->v[3];
    other_texts(l.t, box, std::max(kReach, width), [&](const PlacedText& o) {
        const bool off_line_row = l.level() && o.led && is_level(leeway_of(o).kind) &&
                                  boxes_meet(o.box, {box.x1, box.y1 - width, box.x2, box.y2 + width}, 0);
        if (boxes_meet(o.box, box, 0) || texts_run_together(o.box, o.record->v[3], box, width) ||
            off_line_row)
            cost.add(kUnreadable);
        else if (texts_meet(o.box, o.record->v[3], box, width))
            cost.add(kNearAText);
        return cost < limit;
    });
}

// On its row beyond its line's end, no other text between a level's text and that end: it would read as
// that text's neighbour, not its line's. A layer's value beyond its band's end shares its row, along the
// band and within a letter across, with no text but the layers' values: beside a level's text it would
// read as that level's.
void LabelPlacement::add_row_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    const int letter = l.t.record->v[2];
    const PageBox row = l.layer() ? PageBox{box.x1 - letter, std::min(box.y1, l.stretch.y1), box.x2 + letter,
                                            std::max(box.y2, l.stretch.y2)}
                        : box.y2 < l.stretch.y1 ? PageBox{box.x1, box.y2 + 1, box.x2, l.stretch.y1 - 1}
                                                : PageBox{box.x1, l.stretch.y2 + 1, box.x2, box.y1 - 1};
    other_texts(l.t, row, 0, [&](const PlacedText& o) {
        const bool counts = !l.layer() || o.movable < 0 || leeway_of(o).kind != LabelKind::kLayerValue;
        if (counts && boxes_meet(o.box, row, 0)) cost.add(kUnreadable);
        return cost < limit;
    });
}

// Off its line a level's text reads with the level it stands beside, not the one its leader comes from:
// it stands beside no other level's line (a line of constant page x, not an outline, as near as a text
// stands beside its own), and no other level's text shares its row nearer end to end than a letter.
void LabelPlacement::add_other_level_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    const int reach = l.t.record->v[2];
    const PageBox beside{box.x1 - reach, box.y1, box.x2 + reach, box.y2};
    near_segments(beside, kReach, [&](const Segment& s, std::size_t id) {
        if (!level_line(s.segment, s.record) || out_of_reach(s.span, beside, 0) || own_line(l.t, id))
            return true;
        if (segment_meets_box(s.segment, beside, 0)) cost.add(kUnreadable);
        return cost < limit;
    });
    if (!(cost < limit)) return;
    const int letter = l.t.record->v[3];
    const PageBox row{box.x1, box.y1 - letter, box.x2, box.y2 + letter};
    other_texts(l.t, row, 0, [&](const PlacedText& o) {
        if (o.movable >= 0 && is_level(leeway_of(o).kind) && boxes_meet(o.box, row, 0)) cost.add(kUnreadable);
        return cost < limit;
    });
}

// What a leader from a text's own line to its letters adds to the cost of the text's place: a line it
// crosses, a text it passes near; a heavy line (a block's outline, the frame), another leader or a text
// it would strike.
Cost LabelPlacement::leader_cost(const PlacedText& t, const PageSegment& leader, Cost cost,
                                 const Cost& limit) {
    const PageBox span{std::min(leader.x1, leader.x2), std::min(leader.y1, leader.y2),
                       std::max(leader.x1, leader.x2), std::max(leader.y1, leader.y2)};
    near_segments(span, kReach, [&](const Segment& s, std::size_t id) {
        // Two leaders near each other read as one line between two texts.
        const bool leader_too = s.record == kNoRecord;
        if (out_of_reach(s.span, span, leader_too ? kLabelClearance : kTouchClearance) || own_line(t, id))
            return true;
        if (!segments_meet(s.segment, leader, leader_too ? kLabelClearance : kTouchClearance)) return true;
        // A leader reads only where it crosses a line well across: one that runs along a line, grazes it
        // or ends on it reads as part of that line.
        // (A line through the leader's start on its own line is met there by any leader.)
        const bool at_start =
            segment_meets_box(s.segment, {leader.x1, leader.y1, leader.x1, leader.y1}, kTouchClearance);
        cost.add(s.segment.weight == kHeavyLine || leader_too ||
                         !(at_start || crosses_well(s.segment, leader))
                     ? kUnreadable
                     : kNearALine);
        return cost < limit;
    });
    if (cost < limit) add_leader_text_cost(t, leader, limit, cost);
    return cost;
}

// The texts a leader passes near or strikes.
void LabelPlacement::add_leader_text_cost(const PlacedText& t, const PageSegment& leader, const Cost& limit,
                                          Cost& cost) {
    other_texts(t, span_of(leader), kReach, [&](const PlacedText& o) {
        if (segment_meets_box(leader, o.box, kLabelClearance))
            cost.add(segment_meets_box(leader, o.box, kTouchClearance) ? kUnreadable : kNearAText);
        return cost < limit;
    });
}

// A leader from a point inside a layer's band to its value beside the band: it starts clear of every line
// and crosses only the band's own line, well across; any other line, leader or text it meets, it cannot
// be read.
Cost LabelPlacement::band_leader_cost(const Label& l, const PageSegment& leader, Cost cost,
                                      const Cost& limit) {
    const PageBox& band = l.leeway.band;
    const PageBox start{leader.x1, leader.y1, leader.x1, leader.y1};
    near_segments(span_of(leader), kReach, [&](const Segment& s, std::size_t) {
        const PageSegment& g = s.segment;
        if (out_of_reach(s.span, span_of(leader), kLabelClearance)) return true;
        if (segment_meets_box(g, start, kLabelClearance)) {
            cost.add(kUnreadable);
        } else if (segments_meet(g, leader, s.record == kNoRecord ? kLabelClearance : kTouchClearance)) {
            const bool own =
                level_line(g, s.record) && (g.x1 == band.x1 || g.x1 == band.x2) && crosses_well(g, leader);
            cost.add(own ? kNearALine : kUnreadable);
        }
        return cost < limit;
    });
    if (cost < limit) add_leader_text_cost(l.t, leader, limit, cost);
    return cost;
}

// A layer's value beside its band stands beyond every level line of its rows (on the band's side `side`,
// up to the frame): between two others it would read as their layer's.
void LabelPlacement::add_outside_bands_cost(const PageBox& box, int side, const Cost& limit, Cost& cost) {
    const PageBox beyond = side > 0 ? PageBox{box.x2 + 1, box.y1, kFigureFrame.x2, box.y2}
                                    : PageBox{kFigureFrame.x1, box.y1, box.x1 - 1, box.y2};
    near_segments(beyond, 0, [&](const Segment& s, std::size_t) {
        if (level_line(s.segment, s.record) && !out_of_reach(s.span, beyond, 0) &&
            segment_meets_box(s.segment, beyond, 0))
            cost.add(kUnreadable);
        return cost < limit;
    });
}

// Later labels keep clear of a leader as of any line.
void LabelPlacement::add_leader(const PageSegment& leader) {
    const int id = static_cast<int>(segments_.size());
    segments_.push_back({leader, line_clearance(kLeaderWeight), kNoRecord, span_of(leader)});
    segment_visits_.add();
    segment_grid_.add_segment(leader, line_clearance(kLeaderWeight), id);
}

void LabelPlacement::place_all() {
    // The labels in their order (see rank), each kind in the order drawn.
    std::vector<std::size_t> order;
    for (int r = 0; r < kRanks; ++r)
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i].movable >= 0 && rank(leeway_of(texts_[i])) == r) order.push_back(i);
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    std::size_t last_layer = kNoRecord;  // the layer's value placed last
    for (const std::size_t i : order) {
        PlacedText& t = texts_[i];
        // The same label drawn twice on one place is one label: it follows the first.
        const auto [first, fresh] =
            first_of.try_emplace(std::tuple{std::string_view(t.record->text), t.design_x, t.design_y}, i);
        if (!fresh) {
            const PlacedText& twin = texts_[first->second];
            t.x = twin.x;
            t.y = twin.y;
            t.box = twin.box;
            t.dropped = twin.dropped;
            t.twin = true;
            t.first = first->second;
            continue;
        }
        Label l{t, leeway_of(t)};
        if (l.level()) l.stretch = own_stretch(t);
        if (l.layer()) l.stretch = l.leeway.band;
        place(l);
        if (l.layer() && t.dropped && last_layer != kNoRecord) pair_along_band(last_layer, i);
        if (!t.dropped) text_grid_.add_box(t.box, 0, static_cast<int>(i));
        if (t.led) leader_of_[i] = segments_.size() - 1;
        if (t.led && l.level()) led_levels_.push_back(i);
        if (l.layer()) last_layer = i;
    }
    keep_levels_in_order();
}

// A layer's value that can be read nowhere, where the value placed before it is its band's other value,
// standing in the band's middle along it: the two one after the other along the band. The other value
// moves to the nearest place it can be read from either end of its slide, and this one takes the place
// along the band's middle that costs least; where it has none, the other value goes back.
bool LabelPlacement::pair_along_band(std::size_t other, std::size_t i) {
    PlacedText &o = texts_[other], &t = texts_[i];
    const LabelLeeway &lo = leeway_of(o), &lt = leeway_of(t);
    if (o.dropped || o.led || o.twin || lo.across_x == 0 || lt.across_x == 0 || lo.band.empty() ||
        lo.band.x1 != lt.band.x1 || lo.band.x2 != lt.band.x2 || lo.band.y1 != lt.band.y1 ||
        lo.band.y2 != lt.band.y2 || o.x != o.design_x + lo.across_x)
        return false;
    // Its places along the band's middle, beside its line (not beyond the band's end).
    std::vector<Place> middle;
    for (const Place& p : label_places(lt, {}, true, false))
        if (p.dx == lt.across_x && !p.beyond) middle.push_back(p);
    const PlacedText was = o;
    for (const int way : {1, -1}) {
        o.dropped = true;
        if (!end_of_slide(o, way)) continue;
        text_grid_.add_box(o.box, 0, static_cast<int>(other));
        Label l{t, lt};
        l.stretch = lt.band;
        Choice c;
        t.dropped = false;
        choose_on_line(l, c, middle);
        if (c.found && !c.best.unreadable()) {
            t.x = c.x;
            t.y = c.y;
            t.box = box_of(t, c.x, c.y);
            return true;
        }
        t.dropped = true;
        o = was;
    }
    o = was;
    return false;
}

// The text at the place nearest the end of its slide along the band's middle, `way` 1 forward or -1
// back, where it can be read; false where it can be read at none of the ten places nearest that end.
bool LabelPlacement::end_of_slide(PlacedText& t, int way) {
    const LabelLeeway& lw = leeway_of(t);
    Label l{t, lw};
    l.stretch = lw.band;
    const int most = way > 0 ? lw.forward : lw.back;
    for (int s = most; s >= 0 && s > most - 10; --s) {
        const int x = t.design_x + lw.across_x, y = t.design_y + way * s * lw.step_y;
        const PageBox box = box_of(t, x, y);
        if (cost_of(l, box, kFirstUnreadable, false) < kFirstUnreadable) {
            t.x = x;
            t.y = y;
            t.box = box;
            t.dropped = false;
            return true;
        }
    }
    return false;
}

// The levels' texts that stand off their lines read in their levels' order, top to bottom (the higher
// level at the smaller page x): where two of one group of level lines (lines whose stretches share rows)
// read upside down, they exchange places when both can still be read there, with leaders of their own,
// and the group then holds fewer such pairs. Placing them in order from the start would not do: a text
// placed early takes the place that a later one needs, and the later one is forced out of order.
void LabelPlacement::keep_levels_in_order() {
    // In the order of the texts.
    std::vector<std::size_t> led;
    for (const std::size_t i : led_levels_)
        if (!texts_[i].dropped) led.push_back(i);
    std::sort(led.begin(), led.end());
    if (led.size() < 2) return;
    // The groups: texts whose own lines share rows, joined until none is left to join.
    std::vector<PageBox> stretch(texts_.size());
    for (const std::size_t i : led) stretch[i] = own_stretch(texts_[i]);
    std::vector<int> group_of(texts_.size(), -1);
    int groups = 0;
    for (const std::size_t i : led) {
        if (group_of[i] >= 0) continue;
        group_of[i] = groups;
        std::vector<std::size_t> open{i};
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            for (const std::size_t j : led)
                if (group_of[j] < 0 && stretch[j].y1 <= stretch[k].y2 && stretch[k].y1 <= stretch[j].y2) {
                    group_of[j] = groups;
                    open.push_back(j);
                }
        }
        ++groups;
    }
    for (int g = 0; g < groups; ++g) {
        std::vector<std::size_t> group;
        for (const std::size_t i : led)
            if (group_of[i] == g) group.push_back(i);
        // Each exchange leaves fewer pairs upside down: at most as many exchanges as pairs.
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            const int before = inverted_pairs(group);
            for (std::size_t u = 0; u < group.size() && !exchanged && before > 0; ++u)
                for (std::size_t v = 0; v < group.size() && !exchanged; ++v) {
                    const std::size_t a = group[u], b = group[v];
                    const PlacedText &ta = texts_[a], &tb = texts_[b];
                    const int line_a = leeway_of(ta).line_x, line_b = leeway_of(tb).line_x;
                    if (!(line_a < line_b && upside_down(line_a, ta.box, line_b, tb.box))) continue;
                    const PlacedText was_a = ta, was_b = tb;
                    const std::size_t leader_a = leader_of_[a], leader_b = leader_of_[b];
                    if (!exchange_places(a, b)) {
                        // Else either placed again where it keeps the order of the others.
                        in_order_ = &group;
                        const bool moved = place_again_in_order(a) || place_again_in_order(b);
                        in_order_ = nullptr;
                        if (!moved) continue;
                    }
                    if (inverted_pairs(group) < before) {
                        exchanged = true;
                        continue;
                    }
                    // Back to where they stood.
                    segments_[leader_of_[a]].gone = segments_[leader_of_[b]].gone = true;
                    texts_[a] = was_a;
                    texts_[b] = was_b;
                    leader_of_[a] = leader_a;
                    leader_of_[b] = leader_b;
                    segments_[leader_a].gone = segments_[leader_b].gone = false;
                }
        }
    }
    // A label drawn twice follows its first to its new place.
    for (PlacedText& t : texts_)
        if (t.twin) {
            const PlacedText& first = texts_[t.first];
            t.x = first.x;
            t.y = first.y;
            t.box = first.box;
            t.led = first.led;
            t.leader = first.leader;
        }
}

// Whether the text at `box` would read upside down with a text of its group placed so far.
bool LabelPlacement::out_of_order(const PlacedText& t, const PageBox& box,
                                  const std::vector<std::size_t>& group) const {
    const int line_x = leeway_of(t).line_x;
    for (const std::size_t j : group) {
        const PlacedText& o = texts_[j];
        if (&o == &t || o.dropped) continue;
        if (upside_down(leeway_of(o).line_x, o.box, line_x, box)) return true;
    }
    return false;
}

// Whether the text at `box` would read upside down with a level's text that shares its rows.
bool LabelPlacement::out_of_order_beside(const Label& l, const PageBox& box) {
    const int line_x = l.leeway.line_x;
    bool inverted = false;
    other_texts(l.t, {kFigureFrame.x1, box.y1, kFigureFrame.x2, box.y2}, 0, [&](const PlacedText& o) {
        if (o.movable < 0 || !is_level(leeway_of(o).kind) || o.box.y1 > box.y2 || box.y1 > o.box.y2)
            return true;
        if (!o.led) {
            const PageBox stretch = own_stretch(o);
            if (!stretch.empty() && o.box.y1 <= stretch.y2 && stretch.y1 <= o.box.y2) return true;
        }
        inverted = upside_down(leeway_of(o).line_x, o.box, line_x, box);
        return !inverted;
    });
    return inverted;
}

// The text i placed again off its line, where it reads in order with the others of its group (the place
// that costs least, as when it was first placed); false, and it stays, where none can be read.
bool LabelPlacement::place_again_in_order(std::size_t i) {
    PlacedText& t = texts_[i];
    const PlacedText was = t;
    const std::size_t leader = leader_of_[i];
    t.dropped = true;
    t.led = false;
    segments_[leader].gone = true;
    Label l{t, leeway_of(t)};
    l.stretch = own_stretch(t);
    Choice c;
    choose_off_line(l, c);
    if (!t.led) {
        t = was;
        segments_[leader].gone = false;
        return false;
    }
    t.x = c.x;
    t.y = c.y;
    t.box = box_of(t, c.x, c.y);
    t.dropped = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(i));
    leader_of_[i] = segments_.size() - 1;
    return true;
}

// The pairs of the group whose texts read upside down: the higher level's text wholly below the lower's
// (texts whose rows overlap stand side by side, in no order).
int LabelPlacement::inverted_pairs(const std::vector<std::size_t>& group) const {
    int n = 0;
    for (std::size_t u = 0; u < group.size(); ++u)
        for (std::size_t v = u + 1; v < group.size(); ++v) {
            const PlacedText &a = texts_[group[u]], &b = texts_[group[v]];
            if (upside_down(leeway_of(a).line_x, a.box, leeway_of(b).line_x, b.box)) ++n;
        }
    return n;
}

// The two texts exchange places, the rows of their letters' middles kept: a's middle where b's stood and
// b's where a's stood, each with the leader from its own line that costs least. Where either cannot be
// read there, both go back to where they stood, and false.
bool LabelPlacement::exchange_places(std::size_t a, std::size_t b) {
    PlacedText &ta = texts_[a], &tb = texts_[b];
    const PlacedText was_a = ta, was_b = tb;
    const std::size_t leader_a = leader_of_[a], leader_b = leader_of_[b];
    // Both lifted: neither, nor its leader, stands in the way of the other.
    ta.dropped = tb.dropped = true;
    segments_[leader_a].gone = segments_[leader_b].gone = true;
    // The anchor that puts a text's middle where the other's middle stands.
    const auto anchor_at = [](const PlacedText& t, const PlacedText& other) {
        return std::pair{t.x + (other.box.x1 + other.box.x2 - t.box.x1 - t.box.x2) / 2,
                         t.y + (other.box.y1 + other.box.y2 - t.box.y1 - t.box.y2) / 2};
    };
    const auto [ax, ay] = anchor_at(was_a, was_b);
    const auto [bx, by] = anchor_at(was_b, was_a);
    // Each where the other's middle stood; else each on its own rows, at the other's page x.
    for (const bool own_rows : {false, true}) {
        if (take_led_place_at(a, ax, own_rows ? was_a.y : ay)) {
            if (take_led_place_at(b, bx, own_rows ? was_b.y : by)) return true;
            segments_[leader_of_[a]].gone = true;
            ta.dropped = true;
        }
    }
    // Back as they stood.
    ta = was_a;
    tb = was_b;
    leader_of_[a] = leader_a;
    leader_of_[b] = leader_b;
    segments_[leader_a].gone = segments_[leader_b].gone = false;
    return false;
}

// The text i at (x, y) off its line where it can be read there, with the leader of the three ways that
// costs least (as where it was placed); it joins the texts and its leader the lines.
bool LabelPlacement::take_led_place_at(std::size_t i, int x, int y) {
    PlacedText& t = texts_[i];
    Label l{t, leeway_of(t)};
    l.stretch = own_stretch(t);
    const PageBox box = box_of(t, x, y);
    if (l.stretch.empty() || box.empty()) return false;
    const Cost text_cost = cost_of(l, box, kFirstUnreadable, false, true);
    if (!(text_cost < kFirstUnreadable)) return false;
    Cost best = kFirstUnreadable;
    PageSegment leader;
    for (int way = 0; way < 3; ++way) {
        const PageSegment candidate = leader_to(l.stretch, box, way);
        const Cost cost = leader_cost(t, candidate, text_cost, best);
        if (cost < best) {
            best = cost;
            leader = candidate;
        }
    }
    if (!(best < kFirstUnreadable)) return false;
    t.x = x;
    t.y = y;
    t.box = box;
    t.dropped = false;
    t.leader = leader;
    text_grid_.add_box(box, 0, static_cast<int>(i));
    add_leader(leader);
    leader_of_[i] = segments_.size() - 1;
    return true;
}

// Places one label: the places along its line and beyond its end; a letter's places across its block,
// then anywhere around its point; a level's text off its line. A letter, a water level's name and a load's
// value (where it was drawn) are always printed; any other text that can only stand where it cannot be read
// is left out.
void LabelPlacement::place(Label& l) {
    Choice c;
    c.x = l.t.x;
    c.y = l.t.y;
    if (l.leeway.keeps_readable_place) {
        const PageBox drawn = box_of(l.t, l.t.design_x, l.t.design_y);
        const Cost cost = cost_of(l, drawn, Cost::worst(), false);
        if (!cost.unreadable() && cost.count(kTouchingAnOutline) == 0) {
            l.t.x = l.t.design_x;
            l.t.y = l.t.design_y;
            l.t.box = drawn;
            return;
        }
    }
    // A layer's value first beside its usual places alone; where none of them can be read, with its
    // band's other columns and its row beyond the band's end too.
    std::vector<Place> places = label_places(l.leeway, {}, true, !l.layer());
    choose_on_line(l, c, places);
    if (l.layer() && c.best.unreadable() && band_reaches_the_page(l.leeway.band, l.t.record->v[2])) {
        const std::vector<Place> more =
            label_places(l.leeway, band_columns(l.leeway, l.t.design_x, l.t.record->v[2]), false, true);
        choose_on_line(l, c, more);
    }
    if (l.letter() && (!c.found || c.best.unreadable()) && !l.leeway.room.empty()) choose_in_block(l, c);
    // A letter whose block holds no readable place for it (a sliver, a label point beyond its block): the
    // places around its point, wherever they lie.
    if (!c.found || (l.letter() && c.best.unreadable()))
        for (const Place& p : places)
            try_place(l, c, l.t.design_x + p.dx, l.t.design_y + p.dy, false, p.beyond);
    if (l.level() && (!c.found || c.best.unreadable()) && !l.stretch.empty()) choose_off_line(l, c);
    if (l.layer() && (!c.found || c.best.unreadable()) && !l.stretch.empty()) choose_beside_band(l, c);
    if (c.best.unreadable() && l.leeway.kind == LabelKind::kLoadValue) {
        c.x = l.t.design_x;
        c.y = l.t.design_y;
    }
    l.t.x = c.x;
    l.t.y = c.y;
    l.t.box = box_of(l.t, c.x, c.y);
    if (c.best.unreadable() && !always_printed(l.leeway.kind)) l.t.dropped = true;
}

// The place at (x, y), where its cost is less than the best so far; `roomed`: only inside a letter's
// block. A text that is left out where it cannot be read needs no measure of how far a place fails: its
// look stops at the first fault that makes the place unreadable (the place it then takes is never
// printed).
void LabelPlacement::try_place(Label& l, Choice& c, int x, int y, bool roomed, bool beyond) {
    const PageBox box = box_of(l.t, x, y);
    if (roomed && !in_room(l, box)) return;
    Cost limit = c.found ? c.best : Cost::worst();
    if (!always_printed(l.leeway.kind) && kFirstUnreadable < limit) limit = kFirstUnreadable;
    c.offer(x, y, cost_of(l, box, limit, beyond));
}

// The places in their order, until one costs the least a place beside its line (or beyond its end) can.
void LabelPlacement::choose_on_line(Label& l, Choice& c, const std::vector<Place>& places) {
    // A layer's value skips the places of a column where it certainly cannot be read.
    int column = 0;
    bool columned = false;
    std::vector<std::pair<int, int>> struck;
    int low = 0, high = 0;
    if (l.layer() && !places.empty()) {
        low = high = places.front().dy;
        for (const Place& p : places) {
            low = std::min(low, p.dy);
            high = std::max(high, p.dy);
        }
    }
    for (const Place& p : places) {
        if (l.layer()) {
            if (!columned || p.dx != column) {
                column = p.dx;
                columned = true;
                struck = struck_rows(l, l.t.design_x + column, l.t.design_y + low, l.t.design_y + high);
            }
            const int y = l.t.design_y + p.dy;
            if (std::any_of(struck.begin(), struck.end(),
                            [&](const std::pair<int, int>& r) { return r.first <= y && y <= r.second; })) {
                if (!c.found) c.offer(l.t.design_x + p.dx, y, kFirstUnreadable);
                continue;
            }
        }
        try_place(l, c, l.t.design_x + p.dx, l.t.design_y + p.dy, true, p.beyond);
        const Cost least = p.beyond ? kBeyondAndClear : kBesideAndClear;
        if (!c.found) continue;
        if (c.best < least) break;  // a place beside its line that no place beyond its end betters
        if (least < c.best) continue;
        // The least on a coarse slide: the nearest such of the places skipped before it (at most
        // kMostSlides of them).
        const int fine = p.skipped / kMostSlides + 1;
        for (int k = p.skipped; k >= 1; k -= fine) {
            const int x = l.t.design_x + p.dx + k * p.back_x, y = l.t.design_y + p.dy + k * p.back_y;
            const PageBox box = box_of(l.t, x, y);
            if (in_room(l, box) && !(least < cost_of(l, box, first_fault_past(least), p.beyond))) {
                c.x = x;
                c.y = y;
                break;
            }
        }
        break;
    }
}

// The anchor rows, from `from` to `to`, where a layer's value anchored at page x `x` certainly cannot be
// read: its room meets another text, or comes within the touch clearance of an upright or level line
// (every line is another's to a layer's value). Other faults are left to the look at each place.
std::vector<std::pair<int, int>> LabelPlacement::struck_rows(const Label& l, int x, int from, int to) {
    std::vector<std::pair<int, int>> out;
    const PageBox at = box_of(l.t, x, from);
    if (at.empty()) return out;
    // The room at anchor row y spans page y from y + up to y + down.
    const int up = at.y1 - from, down = at.y2 - from;
    const PageBox area{at.x1, from + up, at.x2, to + down};
    other_texts(l.t, area, 0, [&](const PlacedText& o) {
        if (!o.box.empty() && o.box.x1 <= at.x2 && at.x1 <= o.box.x2)
            out.push_back({o.box.y1 - down, o.box.y2 - up});
        return true;
    });
    near_segments(area, kTouchClearance, [&](const Segment& s, std::size_t) {
        const PageSegment& g = s.segment;
        if (g.x1 != g.x2 && g.y1 != g.y2) return true;
        if (s.span.x1 <= at.x2 + kTouchClearance && at.x1 - kTouchClearance <= s.span.x2)
            out.push_back({s.span.y1 - kTouchClearance - down, s.span.y2 + kTouchClearance - up});
        return true;
    });
    return out;
}

// A letter with no clear place around its point: the places across its block, nearest first.
void LabelPlacement::choose_in_block(Label& l, Choice& c) {
    const std::vector<PageSegment>& room = l.leeway.room;
    PageBox span{room.front().x1, room.front().y1, room.front().x1, room.front().y1};
    for (const PageSegment& s : room) {
        span.x1 = std::min({span.x1, s.x1, s.x2});
        span.x2 = std::max({span.x2, s.x1, s.x2});
        span.y1 = std::min({span.y1, s.y1, s.y2});
        span.y2 = std::max({span.y2, s.y1, s.y2});
    }
    const PlacedText& t = l.t;
    const PageBox own = t.box;
    const int w = own.x2 - own.x1, h = own.y2 - own.y1;
    const int cell =
        std::max({kLabelStep, (span.x2 - span.x1) / kMostCells + 1, (span.y2 - span.y1) / kMostCells + 1});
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
        try_place(l, c, at.first, at.second, true, false);
        if (c.found && !(kBesideAndClear < c.best)) break;
    }
}

// A level's text that can be read nowhere beside its line or on its row: off its line, on its own side
// (an elevation also on the other), with a thin leader back to the line, at the nearest place where it
// can be read: the one whose leader is shortest, beside the line or beyond its end alike, or one whose
// leader is longer by at most kMoreColumns column steps and costs less (crosses fewer lines; beside the
// line rather than beyond its end). Only a readable place is taken: a look stops at its first fault that
// cannot be read.
void LabelPlacement::choose_off_line(Label& l, Choice& c) {
    OffLinePlaces places(l);
    // The texts off their lines placed so far whose own lines share rows with this one's, whose order it
    // keeps where it can (placed again in order, it keeps its group's order in any case).
    std::vector<std::size_t> placed;
    const std::vector<std::size_t>* const kept = in_order_;
    if (kept == nullptr)
        for (const std::size_t i : led_levels_) {
            const PageBox stretch = own_stretch(texts_[i]);
            if (!texts_[i].dropped && stretch.y1 <= l.stretch.y2 && l.stretch.y1 <= stretch.y2)
                placed.push_back(i);
        }
    const std::vector<std::size_t>* const group = kept != nullptr ? kept : placed.empty() ? nullptr : &placed;
    // The nearest place where the text can be read in that order and in the order of the levels' texts
    // beside it; where there is none, the nearest where it can be read. (Its leader, the dearest to look
    // at, is looked at last.)
    using Place = OffLinePlaces::Place;
    std::vector<Place> seen, out_of_order_places;
    std::uint64_t shortest = 0;
    bool found = false, in_order = false;
    while (!places.empty() && !in_order)
        for (const Place& n : places.next_column()) {
            seen.push_back(n);
            if (in_order) continue;  // the rest of the column, as near: for the look below
            const PageBox box = places.box(n);
            if (!(cost_of(l, box, kFirstUnreadable, places.beyond(n), true) < kFirstUnreadable)) continue;
            // (Placed again, its group's order is in the cost already.)
            if ((kept == nullptr && group != nullptr && out_of_order(l.t, box, *group)) ||
                out_of_order_beside(l, box)) {
                out_of_order_places.push_back(n);
                continue;
            }
            if (!readable_leader(l, box)) continue;
            shortest = n.length;
            found = in_order = true;
        }
    for (std::size_t k = 0; !found && k < out_of_order_places.size(); ++k) {
        const Place& n = out_of_order_places[k];
        if (readable_leader(l, places.box(n))) {
            shortest = n.length;
            found = true;
        }
    }
    if (found) {
        // Of the places as near, or a little farther, the one that costs least, in the order of the columns.
        const std::uint64_t reach =
            std::llround(std::sqrt(static_cast<double>(shortest))) + kMoreColumns * kColumnStep;
        std::vector<Place> near;
        for (const Place& n : seen)
            if (n.length >= shortest && n.length <= reach * reach) near.push_back(n);
        while (!places.empty() && places.next_length() <= reach * reach)
            for (const Place& n : places.next_column()) near.push_back(n);
        std::sort(near.begin(), near.end(), [](const Place& a, const Place& b) {
            return std::pair{a.column, a.start} < std::pair{b.column, b.start};
        });
        if (in_order) {
            in_order_ = group;
            keep_order_beside_ = true;
        }
        Cost off_best = kFirstUnreadable;
        for (const Place& n : near) try_off_line(l, c, off_best, places.x(n), places.y(n), places.beyond(n));
    }
    in_order_ = kept;
    keep_order_beside_ = false;
    if (l.t.led) add_leader(l.t.leader);
}

// Whether a leader of one of the three ways to the text at `box` off its line can be read.
bool LabelPlacement::readable_leader(Label& l, const PageBox& box) {
    for (int way = 0; way < 3; ++way)
        if (leader_cost(l.t, leader_to(l.stretch, box, way), Cost{}, kFirstUnreadable) < kFirstUnreadable)
            return true;
    return false;
}

// The place at (x, y) off the line with its leader's way that costs least (the first where it adds
// nothing), where the two cost less than the best so far.
void LabelPlacement::try_off_line(Label& l, Choice& c, Cost& off_best, int x, int y, bool beyond) {
    const PageBox box = box_of(l.t, x, y);
    const Cost text_cost = cost_of(l, box, off_best, beyond, true);
    if (!(text_cost < off_best)) return;
    take_led_place(l, c, off_best, x, y, text_cost,
                   {leader_to(l.stretch, box, 0), leader_to(l.stretch, box, 1), leader_to(l.stretch, box, 2)},
                   [&](const PageSegment& leader, const Cost& cost, const Cost& limit) {
                       return leader_cost(l.t, leader, cost, limit);
                   });
}

// Whether a level line runs beyond the band on its side `side` all along the band: then no text beside the
// band on that side stands beyond every level line of its rows (a quick look before the walk).
bool LabelPlacement::band_closed_on(const PageBox& band, int side) {
    const PageBox beyond = side > 0 ? PageBox{band.x2 + 1, band.y1, kFigureFrame.x2, band.y2}
                                    : PageBox{kFigureFrame.x1, band.y1, band.x1 - 1, band.y2};
    bool closed = false;
    near_segments(beyond, 0, [&](const Segment& s, std::size_t) {
        closed = level_line(s.segment, s.record) && s.segment.x1 >= beyond.x1 && s.segment.x1 <= beyond.x2 &&
                 s.span.y1 <= band.y1 && s.span.y2 >= band.y2;
        return !closed;
    });
    return closed;
}

// A layer's value with no readable place in its band or on its row, where the band is not thinner than its
// letters: just outside the band on either side, in the nearest columns away from it that hold a readable
// place, along the band, with a thin leader straight across into the band from a point clear of its lines
// (its middle, or a quarter of the way across). Only a readable place is taken.
void LabelPlacement::choose_beside_band(Label& l, Choice& c) {
    const PageBox& band = l.leeway.band;
    const int height = l.t.box.x2 - l.t.box.x1;
    if (band.x2 - band.x1 < height + 2 * kTouchClearance) return;
    // A side open only where the letters fit between the band and the frame.
    const bool open_right = band.x2 + kColumnStep + height <= kFigureTextRoom.x2 && !band_closed_on(band, 1);
    const bool open_left = band.x1 - kColumnStep - height >= kFigureTextRoom.x1 && !band_closed_on(band, -1);
    if (!open_right && !open_left) return;
    // Column by column away from the band; once a column holds a readable place, kMoreColumns more.
    Cost off_best = kFirstUnreadable;
    for (int column = 1, last = kMostColumns; column <= last; ++column) {
        // The anchors of a text whose letters stand this far beyond the band's line on each side.
        const int gap = kLeaderGap + column * kColumnStep;
        const int right = band.x2 + gap + height + (l.t.design_x - l.t.box.x2);
        const int left = band.x1 - gap + (l.t.design_x - l.t.box.x2);
        for (int d = 0; d <= band.y2 - band.y1; d += kAlongStep)
            for (const int y : {l.t.design_y + d, l.t.design_y - d}) {
                if (open_right) try_beside_band(l, c, off_best, right, y, 1);
                if (open_left) try_beside_band(l, c, off_best, left, y, -1);
                if (d == 0) break;
            }
        if (l.t.led && last == kMostColumns) last = std::min(kMostColumns, column + kMoreColumns);
    }
    if (l.t.led) add_leader(l.t.leader);
}

// The place at (x, y) on the band's side `side` with the leader that costs least, where the two cost less
// than the best so far.
void LabelPlacement::try_beside_band(Label& l, Choice& c, Cost& off_best, int x, int y, int side) {
    const PageBox& band = l.leeway.band;
    const PageBox box = box_of(l.t, x, y);
    // The leader runs along page x at the middle of the rows the text and the band share.
    const int lo = std::max(box.y1, band.y1 + kLabelClearance),
              hi = std::min(box.y2, band.y2 - kLabelClearance);
    if (box.empty() || lo > hi) return;
    Cost text_cost = cost_of(l, box, off_best, false);
    if (text_cost < off_best) add_outside_bands_cost(box, side, off_best, text_cost);
    if (!(text_cost < off_best)) return;
    const int ly = (lo + hi) / 2, end = side > 0 ? box.x1 - kLeaderGap : box.x2 + kLeaderGap;
    // From the band's middle, or a quarter of the way across from either line.
    const auto from = [&](int quarter) {
        return PageSegment{band.x1 + (band.x2 - band.x1) * quarter / 4, ly, end, ly, kLeaderWeight};
    };
    take_led_place(l, c, off_best, x, y, text_cost, {from(2), from(1), from(3)},
                   [&](const PageSegment& leader, const Cost& cost, const Cost& limit) {
                       return band_leader_cost(l, leader, cost, limit);
                   });
}

void LabelPlacement::write(std::FILE* out, DrawingWriter writer,
                           const std::vector<std::string_view>& lines) const {
    const PlacedText* title = nullptr;
    for (const PlacedText& t : texts_)
        if (title == nullptr && is_title(t)) title = &t;
    // What was left out, by kind, with what lies beyond the frame (the title stands in its own band); a
    // text drawn twice at one place counts once.
    std::array<int, kLeftOutKinds> left_out{};
    std::vector<bool> dropped(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const PlacedText& t = texts_[i];
        if (&t == title) continue;
        dropped[i] = t.dropped || (!t.box.empty() && !inside(t.box, kFigureTextRoom));
        if (dropped[i] && !t.twin)
            ++left_out[t.movable >= 0 ? left_out_slot(leeway_of(t).kind) : kOtherTexts];
    }
    DrawingFile file(out, writer);
    std::size_t next_line = 0;  // index of the next line to copy
    for (std::size_t k = 0; k < figure_.records.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(figure_.records[k].line - 1);
        for (; next_line < at; ++next_line) kova::write_line(out, lines[next_line]);
        const std::size_t i = text_of_record_[k];
        if (i == kNoRecord) continue;
        const PlacedText& t = texts_[i];
        if (dropped[i]) {
            next_line = at + 2;  // the record and its text line
        } else if (t.x != t.design_x || t.y != t.design_y) {
            const DrawingRecord& r = figure_.records[k];
            file.text(t.x, t.y, r.v[2], r.v[3], r.v[4], r.v[5], r.text);
            next_line = at + 2;
            if (t.led && !t.twin)
                file.line(t.leader.x1, t.leader.y1, t.leader.x2, t.leader.y2, 0, t.leader.weight);
        }
    }
    for (; next_line < lines.size(); ++next_line) kova::write_line(out, lines[next_line]);
    const std::string note = left_out_note(left_out);
    if (note.empty()) return;
    // Beyond the title in its band, in the size of the labels where the band holds it.
    const int end = title == nullptr ? kFigureTextRoom.y2 : title->box.y1 - kNoteGap;
    const int length = static_cast<int>(note.size()) * kNoteSize / 2;
    const int size = end - length >= kFigureTextRoom.y1 ? kNoteSize : kFigureNoteSmallSize;
    file.text(kNoteX, end, size, size, 90, 2, note);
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
    LabelPlacement placement(figure, movable_);
    placement.place_all();
    placement.write(out, writer, lines);
}

void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway) {
    put_figure_text(file, x, y, size, text);
    if (page.labels != nullptr) page.labels->last_text_moves(file, leeway);
}

void put_piece_label(DrawingFile& file, const FigurePage& page, double x, double y, int number,
                     std::vector<PageSegment> room) {
    const std::string text = data_text("%d", number);
    const int n = page.number_size;
    // Where no line crosses or touches it, it stays; else, like a block letter, the nearest place around its
    // point, inside its piece, where it meets no line.
    LabelLeeway around;
    around.kind = LabelKind::kLetter;
    around.ring = n / 4;
    around.rings = 12;
    around.room = std::move(room);
    around.keeps_readable_place = true;
    const PiecePoint at = piece_number_anchor(page, x, y, text);
    put_figure_label(file, page, at.x, at.y, n, text.c_str(), around);
}

}  // namespace kova::engine
