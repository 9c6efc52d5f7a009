// The levels' texts of a figure, each side's as one ladder: the texts of the levels whose lines share rows,
// in the order of their levels, top to bottom. Each stands at its own place where it can be read there and
// reads below the texts of the higher levels; any other is pushed to the nearest column below where it can
// be read, at least the stack's pitch beyond the text before it in its rows, with a leader that bends from
// its level to the column (as the figure bends the leaders of its stack of water levels). A run of pushed
// texts is then centred on its levels: laid again from a higher first column, as far up as leaves its texts
// as far above their own columns as below them, summed, where the texts above it and the frame allow; where
// they do not, the text above joins the run (the pool-adjacent-violators way).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engines/common/figure_label_placement.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// The stack's pitch: a pushed text stands at least this far beyond the column of the text before it in its
// rows (1.6 letters, as the figure pushes its water levels).
int pitch(int letter) {
    return static_cast<int>(1.6 * letter);
}
// A pushed text keeps this far from another level's line beside it, so that it reads as its own leader's
// (which runs a fifth of a letter from its letters).
constexpr int kOtherLevelGap = 2 * kLabelClearance;
// No column found.
constexpr int kNoColumn = INT_MIN;
// A run of pushed texts is laid again at most this many times while it is centred.
constexpr int kCentringSteps = 14;
// A pushed text keeps the pitch from the few texts before it, the nearest first.
constexpr std::size_t kPitchLook = 4;

// The texts (given in their order) joined into groups whose rows share rows, until none is left to join:
// each group in the texts' order, the groups in the order of their first texts.
std::vector<std::vector<std::size_t>> groups_sharing_rows(const std::vector<std::size_t>& texts,
                                                          const std::vector<PageBox>& rows) {
    std::vector<int> group_of(rows.size(), -1);
    int groups = 0;
    for (const std::size_t i : texts) {
        if (group_of[i] >= 0) continue;
        group_of[i] = groups;
        std::vector<std::size_t> open{i};
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            for (const std::size_t j : texts)
                if (group_of[j] < 0 && share_rows(rows[j], rows[k])) {
                    group_of[j] = groups;
                    open.push_back(j);
                }
        }
        ++groups;
    }
    std::vector<std::vector<std::size_t>> grouped(static_cast<std::size_t>(groups));
    for (const std::size_t i : texts) grouped[static_cast<std::size_t>(group_of[i])].push_back(i);
    return grouped;
}

// The page x that the part of the segment within the rows from y1 to y2 covers; false where none lies there.
bool x_within_rows(const PageSegment& s, int y1, int y2, int& lo, int& hi) {
    const int sy1 = std::min(s.y1, s.y2), sy2 = std::max(s.y1, s.y2);
    if (sy2 < y1 || sy1 > y2) return false;
    if (s.y1 == s.y2) {
        lo = std::min(s.x1, s.x2);
        hi = std::max(s.x1, s.x2);
        return true;
    }
    const auto x_at = [&](int y) {
        const double f = (static_cast<double>(y) - s.y1) / (static_cast<double>(s.y2) - s.y1);
        return s.x1 + f * (static_cast<double>(s.x2) - s.x1);
    };
    const double a = x_at(std::max(y1, sy1)), b = x_at(std::min(y2, sy2));
    lo = static_cast<int>(std::floor(std::min(a, b)));
    hi = static_cast<int>(std::ceil(std::max(a, b)));
    return true;
}

// The elevation a level's text gives: the number after its name ("H.W.L  +1.800", "  -4.000").
double shown_elevation(std::string_view text) {
    const std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos) return 0;
    const std::string number(text.substr(sign));
    return std::strtod(number.c_str(), nullptr);
}

int middle(const PageBox& b) {
    return (b.x1 + b.x2) / 2;
}

PageBox rows_between(int a, int b) {
    return {0, std::min(a, b), 0, std::max(a, b)};
}

PageBox joined(const PageBox& a, const PageBox& b) {
    if (a.empty()) return b;
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

}  // namespace

// The segments of the text's own lines (the line records drawn right before it), and of its marks (the
// line records right after it that stand at its column's end).
std::pair<std::size_t, std::size_t> LabelPlacement::own_segments(const PlacedText& t) const {
    const std::size_t lines = static_cast<std::size_t>(leeway_of(t).own_lines);
    const std::size_t from = t.record_index > lines ? t.record_index - lines : 0;
    return {segment_begin_[from], segment_begin_[t.record_index]};
}

std::pair<std::size_t, std::size_t> LabelPlacement::mark_segments(const PlacedText& t) const {
    const std::size_t after = t.record_index + 1 + static_cast<std::size_t>(leeway_of(t).ladder.marks);
    return {segment_begin_[t.record_index + 1], segment_begin_[std::min(after, figure_.records.size())]};
}

// Each side's levels' texts: those whose own lines share rows, joined until none is left to join; a text
// drawn a second time at the place of an earlier one is none of them (it follows the first). A level's own
// lines that bend and its symbol move with its text: they wait for its place before they stand in the way.
void LabelPlacement::find_ladders() {
    std::vector<std::size_t> levels;
    std::vector<PageBox> rows(texts_.size(), PageBox{1, 0, 0, 0});
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const PlacedText& t = texts_[i];
        if (t.movable < 0 || !is_level(leeway_of(t).kind) || own_stretch(t).empty()) continue;
        const auto [from, to] = own_segments(t);
        for (std::size_t g = from; g < to; ++g) rows[i] = joined(rows[i], segments_[g].span);
        if (leeway_of(t).ladder.own_lines_bend)
            for (std::size_t g = from; g < to; ++g) segments_[g].owner = i, segments_[g].leads = true;
        const auto [first_mark, marks_end] = mark_segments(t);
        for (std::size_t g = first_mark; g < marks_end; ++g) segments_[g].owner = i;
        const auto key = std::tuple{std::string_view(t.record->text), t.design_x, t.design_y};
        if (first_of.try_emplace(key, i).second) levels.push_back(i);
    }
    for (const std::vector<std::size_t>& group : groups_sharing_rows(levels, rows)) {
        std::vector<Rung> ladder;
        for (const std::size_t i : group) {
            ladder.push_back(rung_of(i));
            in_ladder_[i] = true;
        }
        // Levels drawn at one page x in the order of the elevations their texts give (the higher first).
        std::stable_sort(ladder.begin(), ladder.end(), [](const Rung& a, const Rung& b) {
            return a.level_x < b.level_x || (a.level_x == b.level_x && a.shown > b.shown);
        });
        // The own lines that bend are leaders of the ladder: no other of its leaders crosses them.
        for (const Rung& r : ladder) {
            if (!leeway_of(texts_[r.text]).ladder.own_lines_bend) continue;
            const auto [from, to] = own_segments(texts_[r.text]);
            for (std::size_t g = from; g < to; ++g) segments_[g].ladder = ladders_.size();
        }
        ladders_.push_back(std::move(ladder));
    }
}

// The text i's rung: where its level lies and how its leader runs.
Rung LabelPlacement::rung_of(std::size_t i) const {
    const PlacedText& t = texts_[i];
    const LabelLeeway& l = leeway_of(t);
    Rung r;
    r.text = i;
    r.own_x = l.line_x;
    if (l.ladder.own_lines_bend) {
        // From where the first of its own lines starts to where the last ends.
        const auto [from, to] = own_segments(t);
        const PageSegment &first = segments_[from].segment, &last = segments_[to - 1].segment;
        r.level_x = first.x1;
        r.base = first.y1;
        r.end = last.y2;
        r.weight = first.weight;
    } else {
        r.level_x = l.line_x;
        r.base = l.ladder.bend_row;
        r.end = l.ladder.end_row;
        r.weight = kLeaderWeight;
    }
    r.bend = r.end >= r.base ? 1 : -1;
    r.shown = shown_elevation(t.record->text);
    return r;
}

// Every level's text at its own place where it reads in order there, the water levels first, each kind in
// the order drawn (as the figure's other labels are placed); a ladder any of whose texts has no such place is
// laid again, top to bottom.
void LabelPlacement::lay_ladders() {
    std::vector<std::pair<std::size_t, std::size_t>> at(texts_.size(), {kNoRecord, 0});
    for (std::size_t id = 0; id < ladders_.size(); ++id)
        for (std::size_t k = 0; k < ladders_[id].size(); ++k) at[ladders_[id][k].text] = {id, k};
    std::vector<bool> whole(ladders_.size(), true);
    for (const LabelKind kind : {LabelKind::kWater, LabelKind::kElevation})
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const auto [id, k] = at[i];
            if (id == kNoRecord || leeway_of(texts_[i]).kind != kind || !whole[id]) continue;
            whole[id] = stand_at_own_place(ladders_[id], k);
        }
    for (std::size_t id = 0; id < ladders_.size(); ++id) {
        if (whole[id]) continue;
        lift_run(ladders_[id], 0, ladders_[id].size() - 1);
        lay_ladder(ladders_[id], id);
    }
}

// The ladder's texts in turn, each at its own place or pushed; then its runs of pushed texts centred.
void LabelPlacement::lay_ladder(std::vector<Rung>& ladder, std::size_t id) {
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        if (stand_at_own_place(ladder, k)) continue;
        if (!push(ladder, k, id, ladder[k].own_x + 1, true)) ladder[k].failed = true;
    }
    centre_runs(ladder, id);
    for (Rung& r : ladder)
        if (r.failed) stand_where_unreadable(r);
}

// The text at its own place beside its own line (or on its other side, or on its row beyond the line's
// end), as every other label looks for its place, where it reads below the texts above it; false where it
// can be read at none.
bool LabelPlacement::stand_at_own_place(std::vector<Rung>& ladder, std::size_t k) {
    return own_place(ladder[k], bounds_of(ladder, k, INT_MIN));
}

bool LabelPlacement::own_place(Rung& r, const Bounds& b) {
    PlacedText& t = texts_[r.text];
    rung_placed_[r.text] = true;  // its own lines stand in the way from now on
    r.placed = true;
    if (own_lines_strike_a_text(t)) return unplaced(r);
    Label l = label_of(t);
    l.middle_from = b.middle_from;
    l.middle_to = b.middle_to;
    Choice c;
    c.x = t.design_x;
    c.y = t.design_y;
    choose_on_line(l, c, label_places(l.leeway));
    if (!c.found || c.best.unreadable()) return unplaced(r);
    t.x = c.x;
    t.y = c.y;
    t.box = box_of(t, c.x, c.y);
    t.dropped = false;
    r.failed = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
    return true;
}

// The text has no place yet: its own lines wait again.
bool LabelPlacement::unplaced(Rung& r) {
    rung_placed_[r.text] = false;
    r.placed = false;
    return false;
}

// Whether the text's own lines or its symbol, where they are drawn, strike a text placed before it.
bool LabelPlacement::own_lines_strike_a_text(const PlacedText& t) {
    const auto [from, to] = own_segments(t);
    const auto [first_mark, marks_end] = mark_segments(t);
    bool struck = false;
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{first_mark, marks_end}})
        for (std::size_t g = a; g < b && !struck; ++g) {
            if (segments_[g].owner != index_of(t)) continue;
            const PageSegment& s = segments_[g].segment;
            other_texts(t, segments_[g].span, kReach, [&](const PlacedText& o) {
                struck = segment_meets_box(s, o.box, kTouchClearance);
                return !struck;
            });
        }
    return struck;
}

// Where the text k may stand: its column from `from` on, below the texts above it by their pitch where it
// shares their rows, its letters' middle below those of the higher levels' texts and above those of the lower
// levels' texts already laid.
LabelPlacement::Bounds LabelPlacement::bounds_of(const std::vector<Rung>& ladder, std::size_t k,
                                                 int from) const {
    const Rung& r = ladder[k];
    Bounds b{from, INT_MIN, INT_MAX, false};
    const PageBox shape = pushed_box(r, 0);
    const int letter = texts_[r.text].record->v[2];
    std::size_t looked = 0;
    for (std::size_t j = k; j-- > 0;) {
        const PlacedText& o = texts_[ladder[j].text];
        if (!ladder[j].placed || o.dropped) continue;
        if (ladder[j].level_x < r.level_x) b.middle_from = std::max(b.middle_from, middle(o.box));
        // The pitch between two texts of the stack leaves this much between their letters.
        if (looked++ < kPitchLook && share_rows(o.box, shape)) {
            const int c = o.box.x2 + pitch(letter) - letter - shape.x1;
            if (c > b.column_from) b.column_from = c, b.by_texts = true;
        }
    }
    const int offset = middle_offset(r);
    if (b.middle_from != INT_MIN && b.middle_from - offset > b.column_from)
        b.column_from = b.middle_from - offset, b.by_texts = true;
    for (std::size_t j = k + 1; j < ladder.size(); ++j)
        if (ladder[j].placed && !texts_[ladder[j].text].dropped && ladder[j].level_x > r.level_x)
            b.middle_to = std::min(b.middle_to, middle(texts_[ladder[j].text].box));
    return b;
}

// The column the rung's text stands at: its leader's column where pushed, else its own.
int LabelPlacement::column_of(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    return t.pushed ? r.own_x + (t.x - t.design_x) : r.own_x;
}

// Its letters' middle, from the column it stands beside.
int LabelPlacement::middle_offset(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    return middle(box_of(t, t.design_x, t.design_y)) - r.own_x;
}

// The room of the text pushed to the column: beside the column as it stood beside its own, on its rows
// unless they meet its leader's bend; then slid along the column just past it.
PageBox LabelPlacement::pushed_box(const Rung& r, int column) const {
    const PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    return box_of(t, x, y);
}

std::pair<int, int> LabelPlacement::pushed_anchor(const Rung& r, int column) const {
    const PlacedText& t = texts_[r.text];
    const int x = column + (t.design_x - r.own_x);
    int y = t.design_y;
    const PageBox box = box_of(t, x, y);
    const int half = t.record->v[2] / 2;
    const int bend_end = r.base + (leeway_of(t).ladder.own_lines_bend ? 2 * half : half) * r.bend;
    const int lo = std::min(r.base, bend_end) - kLabelClearance, hi = std::max(r.base, bend_end) + kLabelClearance;
    if (!box.empty() && box.y1 <= hi && box.y2 >= lo) y += r.bend > 0 ? hi + 1 - box.y1 : lo - 1 - box.y2;
    return {x, y};
}

// The text k pushed to the nearest column from `from` on (and below the texts above it) where it can be read
// with its leader, or at its own place where the search comes within a clearance of it (so that no leader
// bends for a step too small to see); `either_way`, its own place already looked at: the nearest column
// below it or above it, in order with the texts above it (the lower where they are as near). False where no
// column inside the frame holds it.
bool LabelPlacement::push(std::vector<Rung>& ladder, std::size_t k, std::size_t id, int from, bool either_way) {
    Rung& r = ladder[k];
    const Bounds b = bounds_of(ladder, k, from);
    r.bound = b.by_texts;
    const PageBox shape = pushed_box(r, 0);
    if (shape.empty()) return false;
    const std::vector<std::pair<int, int>> blocked = blocked_columns(r, shape);
    const int last = kFigureTextRoom.x2 - shape.x2;
    const int start = std::max(b.column_from, kFigureTextRoom.x1 - shape.x1);
    if (either_way) {
        const int down = nearest_column(r, id, b, blocked, std::max(start, from), last);
        const int up = nearest_column(r, id, b, blocked, r.own_x - 1, start);
        const int c = up == kNoColumn || (down != kNoColumn && down - r.own_x <= r.own_x - up) ? down : up;
        if (c == kNoColumn) return false;
        take_column(r, id, c, leader_to_column(r, c));
        return true;
    }
    bool own_tried = r.own_x < start;
    std::size_t next = 0;
    for (int c = start; c <= last;) {
        if (!own_tried && c + kLabelClearance >= r.own_x) {
            own_tried = true;
            if (own_place(r, b)) return true;
        }
        while (next < blocked.size() && blocked[next].second < c) ++next;
        if (next < blocked.size() && blocked[next].first <= c) {
            c = blocked[next].second + 1;
            continue;
        }
        if (c != r.own_x && can_stand_at_column(r, id, c, b)) {
            take_column(r, id, c, leader_to_column(r, c));
            return true;
        }
        c += kLabelStep;
    }
    return false;
}

// The first column from `from` toward `to` (either way) where the text can stand with its leader, passing
// over the blocked columns; kNoColumn where none.
int LabelPlacement::nearest_column(const Rung& r, std::size_t id, const Bounds& b,
                                   const std::vector<std::pair<int, int>>& blocked, int from, int to) {
    const int way = to >= from ? 1 : -1;
    for (int c = from; way > 0 ? c <= to : c >= to;) {
        const auto at = std::find_if(blocked.begin(), blocked.end(),
                                     [&](const std::pair<int, int>& q) { return q.first <= c && c <= q.second; });
        if (at != blocked.end()) {
            c = way > 0 ? at->second + 1 : at->first - 1;
            continue;
        }
        if (c != r.own_x && can_stand_at_column(r, id, c, b)) return c;
        c += way * kLabelStep;
    }
    return kNoColumn;
}

// The columns where the text pushed (its letters `shape` beside column 0) cannot stand: where a line or a
// text meets its letters (another level's line nearer than kOtherLevelGap), or where its leader's column
// would run along a line or a text or across a heavy line. Sorted, and joined where they meet.
std::vector<std::pair<int, int>> LabelPlacement::blocked_columns(const Rung& r, const PageBox& shape) {
    std::vector<std::pair<int, int>> out;
    const PlacedText& t = texts_[r.text];
    const PageBox column = rows_between(column_start(r), r.end);
    const PageBox area{kFigureFrame.x1, std::min(shape.y1, column.y1), kFigureFrame.x2,
                       std::max(shape.y2, column.y2)};
    near_segments(area, kReach, [&](const Segment& s, std::size_t) {
        if (s.owner == r.text && s.leads) return true;  // its own lines bend to the column
        const PageSegment& g = s.segment;
        const bool level = g.x1 == g.x2 && (level_line(g, s.record) || s.ladder != kNoRecord);
        const int gap = level ? kOtherLevelGap : s.clearance;
        int lo = 0, hi = 0;
        if (x_within_rows(g, shape.y1 - s.clearance, shape.y2 + s.clearance, lo, hi))
            out.push_back({lo - gap - shape.x2, hi + gap - shape.x1});
        if ((g.x1 == g.x2 || g.weight == kHeavyLine) && x_within_rows(g, column.y1, column.y2, lo, hi))
            out.push_back({lo - s.clearance, hi + s.clearance});
        return true;
    }, true);
    other_texts(t, area, 0, [&](const PlacedText& o) {
        if (o.box.empty()) return true;
        if (o.box.y1 <= shape.y2 + kLabelClearance && o.box.y2 >= shape.y1 - kLabelClearance)
            out.push_back({o.box.x1 - kLabelClearance - shape.x2, o.box.x2 + kLabelClearance - shape.x1});
        if (share_rows(o.box, column))
            out.push_back({o.box.x1 - kLabelClearance, o.box.x2 + kLabelClearance});
        return true;
    });
    std::sort(out.begin(), out.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& b : out)
        if (!merged.empty() && b.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, b.second);
        else
            merged.push_back(b);
    return merged;
}

// The row the leader's column starts at, past its bend.
int LabelPlacement::column_start(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    const int half = t.record->v[2] / 2;
    return r.base + (leeway_of(t).ladder.own_lines_bend ? 2 * half : half) * r.bend;
}

// Whether the text can stand at the column: its letters and its leader can be read there.
bool LabelPlacement::can_stand_at_column(const Rung& r, std::size_t id, int column, const Bounds& b) {
    PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    const PageBox box = box_of(t, x, y);
    if (!inside(box, kFigureTextRoom)) return false;
    Label l = label_of(t);
    l.middle_from = b.middle_from;
    l.middle_to = b.middle_to;
    l.off_own_line = !leeway_of(t).ladder.own_lines_bend;
    l.past_waiting = true;
    if (!(cost_of(l, box, kFirstUnreadable, false, true) < kFirstUnreadable)) return false;
    for (const PageSegment& s : leader_to_column(r, column))
        if (!(leader_cost(t, s, Cost{}, kFirstUnreadable, id) < kFirstUnreadable)) return false;
    return true;
}

// The leader from the text's level to the column: its own lines bent (along its level's line for half a
// letter, across to the column in the next half, then along the column to their end; one line where the
// column is its level's), or a thin leader from its level's line, across in half a letter, then along the
// column.
std::vector<PageSegment> LabelPlacement::leader_to_column(const Rung& r, int column) const {
    const PlacedText& t = texts_[r.text];
    const int half = t.record->v[2] / 2 * r.bend, a = r.level_x, w = r.weight;
    if (!leeway_of(t).ladder.own_lines_bend)
        return {{a, r.base, column, r.base + half, w}, {column, r.base + half, column, r.end, w}};
    if (column == a) return {{a, r.base, a, r.end, w}};
    return {{a, r.base, a, r.base + half, w},
            {a, r.base + half, column, r.base + 2 * half, w},
            {column, r.base + 2 * half, column, r.end, w}};
}

// The text pushed to the column with its leader: its own lines bent in place of those drawn (or its thin
// leader added), its symbol moved with the column.
void LabelPlacement::take_column(Rung& r, std::size_t id, int column, const std::vector<PageSegment>& leader) {
    PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    t.x = x;
    t.y = y;
    t.box = box_of(t, x, y);
    t.dropped = false;
    t.pushed = true;
    t.ladder_leader = leader;
    t.marks_dx = column - r.own_x;
    rung_placed_[r.text] = true;
    r.placed = true;
    r.failed = false;
    r.added.clear();
    const auto [from, to] = own_segments(t);
    if (leeway_of(t).ladder.own_lines_bend) {
        for (std::size_t g = from; g < to; ++g) segments_[g].gone = true;
        for (const PageSegment& s : leader) {
            const std::size_t g = add_segment(s, segments_[from].record);
            segments_[g].owner = r.text;
            segments_[g].leads = true;
            segments_[g].ladder = id;
            r.added.push_back(g);
        }
    } else {
        for (const PageSegment& s : leader) r.added.push_back(add_leader(s, r.text, id));
    }
    const auto [first_mark, marks_end] = mark_segments(t);
    for (std::size_t g = first_mark; g < marks_end; ++g) {
        if (segments_[g].owner != r.text) continue;
        segments_[g].gone = true;
        PageSegment moved = segments_[g].segment;
        moved.x1 += t.marks_dx;
        moved.x2 += t.marks_dx;
        const std::size_t m = add_segment(moved, segments_[g].record);
        segments_[m].owner = r.text;
        r.added.push_back(m);
    }
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
}

// The text taken back from its place: its lines as drawn, waiting for its place again.
void LabelPlacement::lift(Rung& r) {
    PlacedText& t = texts_[r.text];
    for (const std::size_t g : r.added) segments_[g].gone = true;
    r.added.clear();
    if (t.pushed) {
        const auto [from, to] = own_segments(t);
        const auto [first_mark, marks_end] = mark_segments(t);
        if (leeway_of(t).ladder.own_lines_bend)
            for (std::size_t g = from; g < to; ++g) segments_[g].gone = false;
        for (std::size_t g = first_mark; g < marks_end; ++g)
            if (segments_[g].owner == r.text) segments_[g].gone = false;
    }
    t.pushed = false;
    t.ladder_leader.clear();
    t.marks_dx = 0;
    t.dropped = true;
    t.x = t.design_x;
    t.y = t.design_y;
    t.box = box_of(t, t.x, t.y);
    unplaced(r);
}

// The text that no column holds where it can be read: at its own place as any other label (a water level's
// name printed where it meets least, an elevation left out).
void LabelPlacement::stand_where_unreadable(Rung& r) {
    PlacedText& t = texts_[r.text];
    rung_placed_[r.text] = true;
    r.placed = true;
    Label l = label_of(t);
    Choice c;
    c.x = t.design_x;
    c.y = t.design_y;
    choose_on_line(l, c, label_places(l.leeway));
    t.x = c.x;
    t.y = c.y;
    t.box = box_of(t, c.x, c.y);
    t.dropped = !always_printed(l.leeway.kind);
    if (!t.dropped) text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
}

// Each run of pushed texts (those pushed by the texts above them, after the first, with the text that pushed
// the first where there is one) centred in turn, top to bottom.
void LabelPlacement::centre_runs(std::vector<Rung>& ladder, std::size_t id) {
    const auto moved = [&](const Rung& r) { return texts_[r.text].pushed || r.failed; };
    for (std::size_t k = 0; k < ladder.size();) {
        if (!moved(ladder[k])) {
            ++k;
            continue;
        }
        std::size_t first = k, last = k;
        while (last + 1 < ladder.size() && moved(ladder[last + 1]) && ladder[last + 1].bound) ++last;
        if (ladder[first].bound && first > 0) --first;
        k = centre_run(ladder, id, first, last) + 1;
    }
}

// The run from `first` to `last` laid again from the highest first column that leaves its texts no farther
// below their own columns than above them, summed (found by halving the range between the highest column
// the frame allows and where it stands); where even the highest leaves them below and the texts above hold
// it, the text above joins the run. Where no such lay holds all its texts, the run stays as it stood.
std::size_t LabelPlacement::centre_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                       std::size_t last) {
    for (;;) {
        const RunState kept = save_run(ladder, first, last);
        const int low = column_of(ladder[first]), high = column_top(ladder[first]);
        lift_run(ladder, first, last);
        const Lay top = lay_run(ladder, id, first, last, high);
        if (!top.laid || top.shift > 0) {
            if (top.held && first > 0) {
                restore_run(ladder, id, first, last, kept);
                --first;
                continue;
            }
            if (!top.laid) restore_run(ladder, id, first, last, kept);
            return last;
        }
        lift_run(ladder, first, last);
        int lo = high, hi = low;
        for (int step = 0; step < kCentringSteps && hi - lo > 1; ++step) {
            const int mid = lo + (hi - lo) / 2;
            const Lay m = lay_run(ladder, id, first, last, mid);
            lift_run(ladder, first, last);
            (m.laid && m.shift <= 0 ? lo : hi) = mid;
        }
        const Lay below = lay_run(ladder, id, first, last, hi);
        lift_run(ladder, first, last);
        const Lay above = lay_run(ladder, id, first, last, lo);
        if (below.laid && (!above.laid || std::llabs(below.shift) < std::llabs(above.shift))) {
            lift_run(ladder, first, last);
            lay_run(ladder, id, first, last, hi);
        }
        if (!ladder[last].placed) restore_run(ladder, id, first, last, kept);
        return last;
    }
}

// The run's texts laid in turn, the first from the column `top` on: whether all were laid, how far below
// their own columns they stand, summed, and whether the texts above held the first.
LabelPlacement::Lay LabelPlacement::lay_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                            std::size_t last, int top) {
    Lay lay;
    lay.held = bounds_of(ladder, first, top).by_texts;
    for (std::size_t j = first; j <= last; ++j) {
        if (!push(ladder, j, id, j == first ? top : INT_MIN)) return lay;
        lay.shift += column_of(ladder[j]) - ladder[j].own_x;
    }
    lay.laid = true;
    return lay;
}

void LabelPlacement::lift_run(std::vector<Rung>& ladder, std::size_t first, std::size_t last) {
    for (std::size_t j = first; j <= last; ++j)
        if (ladder[j].placed) lift(ladder[j]);
}

// The highest column the text's letters stand inside the frame at.
int LabelPlacement::column_top(const Rung& r) const {
    return kFigureTextRoom.x1 - pushed_box(r, 0).x1;
}

// The run's texts as they stand, to go back to.
LabelPlacement::RunState LabelPlacement::save_run(const std::vector<Rung>& ladder, std::size_t first,
                                                  std::size_t last) const {
    RunState s;
    for (std::size_t j = first; j <= last; ++j) {
        s.rungs.push_back(ladder[j]);
        s.texts.push_back(texts_[ladder[j].text]);
    }
    return s;
}

void LabelPlacement::restore_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first, std::size_t last,
                                 const RunState& s) {
    lift_run(ladder, first, last);
    for (std::size_t j = first; j <= last; ++j) {
        Rung& r = ladder[j];
        r = s.rungs[j - first];
        r.added.clear();
        PlacedText& t = texts_[r.text];
        t = s.texts[j - first];
        if (!r.placed) continue;
        rung_placed_[r.text] = true;
        if (t.pushed)
            take_column(r, id, column_of(r), t.ladder_leader);
        else if (!t.dropped)
            text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
    }
}

}  // namespace kova::engine::label_placement
