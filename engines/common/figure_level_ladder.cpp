// The levels' texts of a figure, each side's as one ladder: the texts of the levels whose lines share rows,
// in the order of their levels, top to bottom. Each stands at its own place where it can be read there and
// reads below the texts of the higher levels; any other is pushed to the nearest column, either way, where it
// can be read, at least the stack's pitch beyond the text before it in its rows, with a leader that bends
// from its level to the column (as the figure bends the leaders of its stack of water levels). A run of
// pushed texts is then centred on its levels: laid again once from a higher first column, moved up by the
// mean of its texts' shifts from their own columns, where the texts above and the frame allow; where a text
// above holds it, that text's block (the texts laid with it) joins the run and the run is laid again; where
// what stands below holds it, it is laid from below, its last text up from where it would have stood.
//
// Groups of texts sharing rows are found in one sweep over their rows sorted by where they begin, and the
// laid texts of a ladder are kept in order of their places, so that a text looks only at its few neighbours.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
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
// No column found; the text stands at its own place instead.
constexpr int kNoColumn = INT_MIN, kOwnPlace = INT_MIN + 1;
// A run of pushed texts moved up stands centred where its texts stand no farther from their own columns,
// one way more than the other, than this on the mean (a quarter of a pitch).
constexpr int kCentred = 28;
// A pushed text keeps the pitch from the few texts before it, the nearest first.
constexpr std::size_t kPitchLook = 4;

// The texts (given in their order) joined into groups whose rows share rows, until none is left to join:
// each group in the texts' order, the groups in the order of their first texts. Sorted by where their rows
// begin, a group runs on while the next begins within the rows it has reached.
std::vector<std::vector<std::size_t>> groups_sharing_rows(const std::vector<std::size_t>& texts,
                                                          const std::vector<PageBox>& rows) {
    std::vector<std::size_t> by_start(texts);
    std::sort(by_start.begin(), by_start.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(rows[a].y1, a) < std::tie(rows[b].y1, b);
    });
    std::vector<std::size_t> group_of(rows.size(), 0);
    std::size_t groups = 0;
    int reach = 0;
    for (std::size_t k = 0; k < by_start.size(); ++k) {
        const PageBox& r = rows[by_start[k]];
        if (k == 0 || r.y1 > reach) ++groups, reach = r.y2;
        reach = std::max(reach, r.y2);
        group_of[by_start[k]] = groups - 1;
    }
    // Numbered again in the order of their first texts.
    std::vector<std::size_t> number(groups, groups);
    std::vector<std::vector<std::size_t>> grouped;
    for (const std::size_t i : texts) {
        std::size_t& n = number[group_of[i]];
        if (n == groups) n = grouped.size(), grouped.emplace_back();
        grouped[n].push_back(i);
    }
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

// The segment moved along page x by dx.
PageSegment moved_by(PageSegment s, int dx) {
    s.x1 += dx;
    s.x2 += dx;
    return s;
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
        if (first_of.try_emplace(twin_key(t), i).second) levels.push_back(i);
    }
    for (const std::vector<std::size_t>& group : groups_sharing_rows(levels, rows)) {
        std::vector<Rung> ladder;
        for (const std::size_t i : group) {
            // A level beyond the frame has no place for its text (it is left out, as any text there).
            const Rung r = rung_of(i);
            if (r.level_x < kFigureTextRoom.x1 || r.level_x > kFigureTextRoom.x2) continue;
            ladder.push_back(r);
            in_ladder_[i] = true;
        }
        // Levels drawn at one page x in the order of the elevations their texts give (the higher first).
        std::stable_sort(ladder.begin(), ladder.end(), [](const Rung& a, const Rung& b) {
            return a.level_x < b.level_x || (a.level_x == b.level_x && a.shown > b.shown);
        });
        for (std::size_t k = 0; k < ladder.size(); ++k)
            ladder[k].index = k, ladder[k].ladder = ladders_.size();
        // The own lines that bend are leaders of the ladder: no other of its leaders crosses them.
        for (const Rung& r : ladder) {
            if (!leeway_of(texts_[r.text]).ladder.own_lines_bend) continue;
            const auto [from, to] = own_segments(texts_[r.text]);
            for (std::size_t g = from; g < to; ++g) segments_[g].ladder = ladders_.size();
        }
        ladders_.push_back(std::move(ladder));
        laid_.emplace_back();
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
    set_placed(r, true);
    if (own_lines_strike_a_text(t)) return unplaced(r);
    Label l = label_of(t);
    l.middle_from = b.middle_from;
    l.middle_to = b.middle_to;
    Choice c;
    c.x = t.design_x;
    c.y = t.design_y;
    if (r.looked) {
        // Laid again with its run: where it stood at its own place before, if it still can be read there.
        if (!r.stood) return unplaced(r);
        c.x = r.own_at_x;
        c.y = r.own_at_y;
        c.offer(c.x, c.y, cost_of(l, box_of(t, c.x, c.y), kFirstUnreadable, false));
    } else {
        choose_on_line(l, c, label_places(l.leeway));
        r.looked = true;
        r.stood = c.found && !c.best.unreadable();
        r.own_at_x = c.x;
        r.own_at_y = c.y;
    }
    if (!c.found || c.best.unreadable()) return unplaced(r);
    stand_at(t, c.x, c.y);
    t.dropped = false;
    r.failed = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
    return true;
}

// The text has no place yet: its own lines wait again.
bool LabelPlacement::unplaced(Rung& r) {
    rung_placed_[r.text] = false;
    set_placed(r, false);
    return false;
}

// The rung laid or taken back, among the laid of its ladder.
void LabelPlacement::set_placed(Rung& r, bool placed) {
    r.placed = placed;
    if (placed)
        laid_[r.ladder].insert(r.index);
    else
        laid_[r.ladder].erase(r.index);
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
// levels' texts already laid. The texts laid stand in the order of their levels, so the nearest of each kind
// bounds it: a few texts are looked at, not all.
LabelPlacement::Bounds LabelPlacement::bounds_of(const std::vector<Rung>& ladder, std::size_t k,
                                                 int from) const {
    const Rung& r = ladder[k];
    Bounds b{from, INT_MIN, INT_MAX, kNoRecord};
    const PageBox shape = pushed_box(r, 0);
    const int letter = texts_[r.text].record->v[2], offset = middle_offset(r);
    const auto bound = [&](int column, std::size_t j) {
        if (column > b.column_from) b.column_from = column, b.holder = j;
    };
    const std::set<std::size_t>& laid = laid_[r.ladder];
    std::size_t looked = 0;
    for (auto at = laid.lower_bound(k);
         at != laid.begin() && (looked < kPitchLook || b.middle_from == INT_MIN);) {
        const std::size_t j = *--at;
        const PlacedText& o = texts_[ladder[j].text];
        if (o.dropped) continue;
        if (b.middle_from == INT_MIN && ladder[j].level_x < r.level_x) {
            b.middle_from = middle(o.box);
            bound(b.middle_from - offset, j);
        }
        // The pitch between two texts of the stack leaves this much between their letters.
        if (looked++ < kPitchLook && share_rows(o.box, shape))
            bound(o.box.x2 + pitch(letter) - letter - shape.x1, j);
    }
    for (auto at = laid.upper_bound(k); at != laid.end() && b.middle_to == INT_MAX; ++at)
        if (!texts_[ladder[*at].text].dropped && ladder[*at].level_x > r.level_x)
            b.middle_to = middle(texts_[ladder[*at].text].box);
    return b;
}

// The column the rung's text stands at: its leader's column where pushed, else its own.
int LabelPlacement::column_of(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    return t.pushed ? r.own_x + (t.x - t.design_x) : r.own_x;
}

// How far its column stands below its own (above: less than 0).
int LabelPlacement::shift_of(const Rung& r) const {
    return column_of(r) - r.own_x;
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
    const int lo = std::min(r.base, bend_end) - kLabelClearance,
              hi = std::max(r.base, bend_end) + kLabelClearance;
    if (!box.empty() && box.y1 <= hi && box.y2 >= lo) y += r.bend > 0 ? hi + 1 - box.y1 : lo - 1 - box.y2;
    return {x, y};
}

// The text k pushed to the nearest column from `from` on (and below the texts above it) where it can be read
// with its leader, or at its own place where the search comes within a clearance of it (so that no leader
// bends for a step too small to see); `either_way`, its own place already looked at: the nearest column
// below it or above it, in order with the texts above it (the lower where they are as near). False where no
// column inside the frame holds it.
bool LabelPlacement::push(std::vector<Rung>& ladder, std::size_t k, std::size_t id, int from,
                          bool either_way) {
    Rung& r = ladder[k];
    const Bounds b = bounds_of(ladder, k, either_way ? INT_MIN : from);
    r.bound = b.holder != kNoRecord && b.column_from > from;
    const PageBox shape = pushed_box(r, 0);
    if (shape.empty()) return false;
    const std::vector<std::pair<int, int>> blocked = blocked_columns(ladder, r, shape);
    const auto [start, last] = column_range(r, b, shape);
    int c = kNoColumn;
    if (either_way) {
        const int down = nearest_column(r, id, b, blocked, std::max(start, from), last, 1);
        const int up = nearest_column(r, id, b, blocked, r.own_x - 1, start, -1);
        c = up == kNoColumn || (down != kNoColumn && down - r.own_x <= r.own_x - up) ? down : up;
    } else {
        c = nearest_column(r, id, b, blocked, start, last, 1, r.own_x >= start);
        if (c == kOwnPlace) return true;
    }
    if (c == kNoColumn) return false;
    take_column(r, id, c, leader_to_column(r, c));
    return true;
}

// The columns the text may stand at, from the first to the last: its letters inside the frame, below the
// texts above it (`b`), their middle above those of the lower levels' texts laid.
std::pair<int, int> LabelPlacement::column_range(const Rung& r, const Bounds& b, const PageBox& shape) const {
    int last = kFigureTextRoom.x2 - shape.x2;
    if (b.middle_to != INT_MAX) last = std::min(last, b.middle_to - middle_offset(r));
    return {std::max(b.column_from, kFigureTextRoom.x1 - shape.x1), last};
}

// The first column from `from` on, `way` (1: toward larger page x, -1: toward smaller) as far as `to`, where
// the text can stand with its leader, passing over the blocked columns (sorted and joined); kNoColumn where
// none. With `own`, the text's own place is looked at first where the walk comes within a clearance of its
// own column (so that no leader bends for a step too small to see): kOwnPlace where it stands there.
int LabelPlacement::nearest_column(Rung& r, std::size_t id, const Bounds& b,
                                   const std::vector<std::pair<int, int>>& blocked, int from, int to, int way,
                                   bool own) {
    std::size_t next = way > 0 ? 0 : blocked.size();  // the blocked columns not yet passed
    for (int c = from; way > 0 ? c <= to : c >= to;) {
        if (own && c + kLabelClearance >= r.own_x) {
            own = false;
            if (own_place(r, b)) return kOwnPlace;
        }
        if (way > 0) {
            while (next < blocked.size() && blocked[next].second < c) ++next;
            if (next < blocked.size() && blocked[next].first <= c) {
                c = blocked[next].second + 1;
                continue;
            }
        } else {
            while (next > 0 && blocked[next - 1].first > c) --next;
            if (next > 0 && blocked[next - 1].second >= c) {
                c = blocked[next - 1].first - 1;
                continue;
            }
        }
        if (c != r.own_x && can_stand_at_column(r, id, c, b)) return c;
        c += way * kLabelStep;
    }
    return kNoColumn;
}

// The columns where the text pushed (its letters `shape` beside column 0) cannot stand: where a line or a
// text meets its letters (another level's line nearer than kOtherLevelGap), or where its leader's column
// would run along a line or a text or across a heavy line. Sorted, and joined where they meet. What stands
// before the ladders are laid is looked for once a text; the ladder's own texts and lines each time.
std::vector<std::pair<int, int>> LabelPlacement::blocked_columns(const std::vector<Rung>& ladder,
                                                                 const Rung& r, const PageBox& shape) {
    const PageBox column = rows_between(column_start(r), r.end);
    std::vector<std::pair<int, int>>& fixed = fixed_blocked_[r.text];
    if (!fixed_known_[r.text]) {
        fixed_known_[r.text] = true;
        const PageBox area{kFigureFrame.x1, std::min(shape.y1, column.y1), kFigureFrame.x2,
                           std::max(shape.y2, column.y2)};
        near_segments(area, kReach, [&](const Segment& s, std::size_t) {
            if (s.owner == kNoRecord) block_by_line(s, shape, column, fixed);
            return true;
        });
        other_texts(texts_[r.text], area, 0, [&](const PlacedText& o) {
            if (!in_ladder_[index_of(o)]) block_by_text(o.box, shape, column, fixed);
            return true;
        });
    }
    std::vector<std::pair<int, int>> out = fixed;
    for (const Rung& o : ladder) {
        if (&o == &r || !o.placed) continue;
        const PlacedText& t = texts_[o.text];
        if (!t.dropped) block_by_text(t.box, shape, column, out);
        const auto block_by_lines = [&](std::size_t from, std::size_t to) {
            for (std::size_t g = from; g < to; ++g)
                if (segments_[g].owner == o.text && !segments_[g].gone)
                    block_by_line(segments_[g], shape, column, out);
        };
        const auto [own_from, own_to] = own_segments(t);
        const auto [mark_from, mark_to] = mark_segments(t);
        block_by_lines(own_from, own_to);
        block_by_lines(mark_from, mark_to);
        for (const std::size_t g : o.added)
            if (!segments_[g].gone) block_by_line(segments_[g], shape, column, out);
    }
    std::sort(out.begin(), out.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& b : out)
        if (!merged.empty() && b.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, b.second);
        else
            merged.push_back(b);
    return merged;
}

// The columns a line blocks: where it meets the letters (another level's line nearer than kOtherLevelGap),
// or where the leader's column would run along it or across it where it is heavy.
void LabelPlacement::block_by_line(const Segment& s, const PageBox& shape, const PageBox& column,
                                   std::vector<std::pair<int, int>>& out) const {
    const PageSegment& g = s.segment;
    const bool level = g.x1 == g.x2 && (level_line(g, s.record) || s.ladder != kNoRecord);
    const int gap = level ? kOtherLevelGap : s.clearance;
    int lo = 0, hi = 0;
    if (x_within_rows(g, shape.y1 - s.clearance, shape.y2 + s.clearance, lo, hi))
        out.push_back({lo - gap - shape.x2, hi + gap - shape.x1});
    if ((g.x1 == g.x2 || g.weight == kHeavyLine) && x_within_rows(g, column.y1, column.y2, lo, hi))
        out.push_back({lo - s.clearance, hi + s.clearance});
}

// The columns a text blocks: where it meets the letters, or where the leader's column would strike it.
void LabelPlacement::block_by_text(const PageBox& box, const PageBox& shape, const PageBox& column,
                                   std::vector<std::pair<int, int>>& out) const {
    if (box.empty()) return;
    if (box.y1 <= shape.y2 + kLabelClearance && box.y2 >= shape.y1 - kLabelClearance)
        out.push_back({box.x1 - kLabelClearance - shape.x2, box.x2 + kLabelClearance - shape.x1});
    if (share_rows(box, column)) out.push_back({box.x1 - kLabelClearance, box.x2 + kLabelClearance});
}

// The row the leader's column starts at, past its bend.
int LabelPlacement::column_start(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    const int half = t.record->v[2] / 2;
    return r.base + (leeway_of(t).ladder.own_lines_bend ? 2 * half : half) * r.bend;
}

// Whether the text can stand at the column: its letters and its leader can be read there. (Of its leader,
// the part across to the column is looked at: the part along its level's line runs where its own line ran,
// and the column's rows are kept clear by the columns blocked.)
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
    if (!marks_clear(r, column - r.own_x, box)) return false;
    const std::vector<PageSegment> leader = leader_to_column(r, column);
    const PageSegment& across = leader[leader.size() == 3 ? 1 : 0];
    return leader.size() == 1 || leader_cost(t, across, Cost{}, kFirstUnreadable, id) < kFirstUnreadable;
}

// Whether the text's symbol, moved `dx` with its column, keeps off its letters (`box`).
bool LabelPlacement::marks_clear(const Rung& r, int dx, const PageBox& box) const {
    const auto [first, end] = mark_segments(texts_[r.text]);
    for (std::size_t g = first; g < end; ++g) {
        if (segments_[g].owner == r.text &&
            segment_meets_box(moved_by(segments_[g].segment, dx), box, kTouchClearance))
            return false;
    }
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
void LabelPlacement::take_column(Rung& r, std::size_t id, int column,
                                 const std::vector<PageSegment>& leader) {
    PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    stand_at(t, x, y);
    t.dropped = false;
    t.pushed = true;
    t.ladder_leader = leader;
    t.marks_dx = column - r.own_x;
    rung_placed_[r.text] = true;
    set_placed(r, true);
    r.failed = false;
    r.added.clear();
    const auto [from, to] = own_segments(t);
    const bool bend = leeway_of(t).ladder.own_lines_bend;
    if (bend)
        for (std::size_t g = from; g < to; ++g) segments_[g].gone = true;
    std::size_t slot = 0;
    for (const PageSegment& s : leader) {
        const std::size_t g = lay_segment(r, slot++, s, bend ? segments_[from].record : kNoRecord, !bend);
        segments_[g].leads = true;
        segments_[g].ladder = id;
    }
    const auto [first_mark, marks_end] = mark_segments(t);
    for (std::size_t g = first_mark; g < marks_end; ++g) {
        if (segments_[g].owner != r.text) continue;
        segments_[g].gone = true;
        lay_segment(r, slot++, moved_by(segments_[g].segment, t.marks_dx), segments_[g].record, false);
    }
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
}

// The rung's segment in its slot (a new one where it has none yet), kept in the grid where it lies now.
std::size_t LabelPlacement::lay_segment(Rung& r, std::size_t slot, const PageSegment& s, std::size_t record,
                                        bool leader) {
    if (slot == r.slots.size()) {
        r.slots.push_back(leader ? add_leader(s, r.text) : add_segment(s, record));
    } else {
        Segment& g = segments_[r.slots[slot]];
        g.segment = s;
        g.span = span_of(s);
        g.record = record;
        g.gone = false;
        segment_grid_.add_segment(s, g.clearance, static_cast<int>(r.slots[slot]));
    }
    Segment& g = segments_[r.slots[slot]];
    g.owner = r.text;
    g.leads = false;
    g.ladder = kNoRecord;
    r.added.push_back(r.slots[slot]);
    return r.slots[slot];
}

// The text taken back from its place: its lines as drawn, waiting for its place again.
void LabelPlacement::lift(Rung& r) {
    PlacedText& t = texts_[r.text];
    for (const std::size_t g : r.added) {
        segment_grid_.remove_segment(segments_[g].segment, segments_[g].clearance, static_cast<int>(g));
        segments_[g].gone = true;
    }
    r.added.clear();
    if (t.pushed) {
        const auto [from, to] = own_segments(t);
        const auto [first_mark, marks_end] = mark_segments(t);
        if (leeway_of(t).ladder.own_lines_bend)
            for (std::size_t g = from; g < to; ++g) segments_[g].gone = false;
        for (std::size_t g = first_mark; g < marks_end; ++g)
            if (segments_[g].owner == r.text) segments_[g].gone = false;
    }
    if (!t.dropped) text_grid_.remove_box(t.box, 0, static_cast<int>(r.text));
    t.pushed = false;
    t.ladder_leader.clear();
    t.marks_dx = 0;
    t.dropped = true;
    stand_at(t, t.design_x, t.design_y);
    unplaced(r);
}

// The text that no column holds where it can be read: at its own place as any other label (a water level's
// name printed where it meets least, an elevation left out).
void LabelPlacement::stand_where_unreadable(Rung& r) {
    PlacedText& t = texts_[r.text];
    rung_placed_[r.text] = true;
    set_placed(r, true);
    Label l = label_of(t);
    Choice c;
    c.x = t.design_x;
    c.y = t.design_y;
    choose_on_line(l, c, label_places(l.leeway));
    stand_at(t, c.x, c.y);
    t.dropped = !always_printed(l.leeway.kind);
    if (!t.dropped) text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
}

// Each run of pushed texts (those pushed by the texts above them, after the first, with the text that pushed
// the first where there is one) centred in turn, top to bottom. The texts laid together stay a block: a run
// held by a text of a block takes the whole block in.
void LabelPlacement::centre_runs(std::vector<Rung>& ladder, std::size_t id) {
    const auto moved = [&](const Rung& r) { return texts_[r.text].pushed || r.failed; };
    std::vector<std::size_t> block(ladder.size());
    for (std::size_t k = 0; k < ladder.size(); ++k) block[k] = k;
    for (std::size_t k = 0; k < ladder.size();) {
        if (!moved(ladder[k])) {
            ++k;
            continue;
        }
        std::size_t first = k, last = k;
        while (last + 1 < ladder.size() && moved(ladder[last + 1]) && ladder[last + 1].bound) ++last;
        if (ladder[first].bound && first > 0) first = block[first - 1];
        first = centre_run(ladder, id, first, last, block);
        for (std::size_t j = first; j <= last; ++j) block[j] = first;
        k = last + 1;
    }
}

// The run from `first` to `last` laid again from a higher first column, moved up by the mean of its texts'
// shifts from their own columns: where nothing stands in its way, its texts then stand as far above their
// own columns as below them, summed. Where the texts above hold it there while it would go higher, the block
// of the text that holds it joins the run; where that lay holds not all its texts, the run is laid from
// below, its last text up from where that lay would have stood it, and failing that from the highest column
// the frame allows; where no lay holds them, or one leaves them farther from their own columns than they
// stood, it stays as it stood. Returns the run's first text.
std::size_t LabelPlacement::centre_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                       std::size_t last, const std::vector<std::size_t>& block) {
    for (;;) {
        // The texts above that the run, moved up by its mean shift, would reach join it at once.
        if (const std::size_t joined = reach_of_run(ladder, first, last, block); joined != first) {
            first = joined;
            continue;
        }
        const RunState kept = save_run(ladder, first, last);
        long long shift = 0;
        bool whole = true;  // every text of the run laid as it stands
        for (std::size_t j = first; j <= last; ++j) {
            shift += shift_of(ladder[j]);
            whole = whole && ladder[j].placed;
        }
        const long long count = static_cast<long long>(last - first + 1);
        const int low = column_of(ladder[first]), high = column_top(ladder[first]);
        const int centred = static_cast<int>(std::max<long long>(high, low - shift / count));
        lift_run(ladder, first, last);
        Lay lay = lay_run(ladder, id, first, last, centred);
        if ((!lay.laid || lay.shift > count * kCentred) && lay.holder != kNoRecord) {
            restore_run(ladder, id, first, last, kept);
            first = block[lay.holder];
            continue;
        }
        if (!lay.laid) {
            // From below: its last text up from where the centred lay would have stood it.
            const int letter = texts_[ladder[first].text].record->v[2];
            lift_run(ladder, first, last);
            lay = lay_run_up(ladder, id, first, last, centred + static_cast<int>(count - 1) * pitch(letter));
        }
        if (!lay.laid) {
            lift_run(ladder, first, last);
            lay = lay_run(ladder, id, first, last, high);
            if (!lay.laid && lay.holder != kNoRecord) {
                restore_run(ladder, id, first, last, kept);
                first = block[lay.holder];
                continue;
            }
        }
        if (!lay.laid || (whole && std::llabs(lay.shift) >= std::llabs(shift)))
            restore_run(ladder, id, first, last, kept);
        return first;
    }
}

// The first text of the run together with the blocks above it that the run, moved up by the mean of its
// texts' shifts from their own columns, would come within a pitch of (their texts counted in the mean).
std::size_t LabelPlacement::reach_of_run(const std::vector<Rung>& ladder, std::size_t first, std::size_t last,
                                         const std::vector<std::size_t>& block) const {
    long long shift = 0;
    for (std::size_t j = first; j <= last; ++j) shift += shift_of(ladder[j]);
    if (shift <= 0) return first;
    const int letter = texts_[ladder[first].text].record->v[2];
    for (std::size_t f = first; f > 0;) {
        const std::size_t above = f - 1;
        const long long count = static_cast<long long>(last - f + 1);
        const long long top = column_of(ladder[f]) - shift / count;
        if (!ladder[above].placed || column_of(ladder[above]) + pitch(letter) <= top) return f;
        const std::size_t b = block[above];
        for (std::size_t j = b; j <= above; ++j) shift += shift_of(ladder[j]);
        f = b;
        if (f == 0 || shift <= 0) return f;
    }
    return first;
}

// The run's texts laid in turn, the first from the column `top` on: whether all were laid, how far below
// their own columns they stand, summed, and whether the texts above held the first.
LabelPlacement::Lay LabelPlacement::lay_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                            std::size_t last, int top) {
    Lay lay;
    lay.holder = bounds_of(ladder, first, top).holder;
    for (std::size_t j = first; j <= last; ++j) {
        if (!push(ladder, j, id, j == first ? top : INT_MIN)) return lay;
        lay.shift += shift_of(ladder[j]);
    }
    lay.laid = true;
    return lay;
}

// The run's texts laid in turn from the last up, the last from the column `bottom` up and each other from a
// pitch before the text after it where they share rows (at its own place where the search comes within a
// clearance of it): whether all were laid, and how far below their own columns they stand, summed.
LabelPlacement::Lay LabelPlacement::lay_run_up(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                               std::size_t last, int bottom) {
    Lay lay;
    for (std::size_t j = last + 1; j-- > first;) {
        Rung& r = ladder[j];
        const Bounds b = bounds_of(ladder, j, INT_MIN);
        const PageBox shape = pushed_box(r, 0);
        if (shape.empty()) return lay;
        auto [start, from] = column_range(r, b, shape);
        if (j == last) from = std::min(from, bottom);
        const PlacedText& below = texts_[ladder[std::min(j + 1, last)].text];
        const int letter = texts_[r.text].record->v[2];
        if (j < last && share_rows(below.box, shape))
            from = std::min(from, below.box.x1 - pitch(letter) + letter - shape.x2);
        const int c = nearest_column(r, id, b, blocked_columns(ladder, r, shape), from, start, -1);
        const bool own =
            r.own_x >= start && r.own_x <= from && (c == kNoColumn || c - kLabelClearance <= r.own_x);
        if (own && own_place(r, b)) continue;
        if (c == kNoColumn) return lay;
        take_column(r, id, c, leader_to_column(r, c));
        lay.shift += shift_of(r);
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

void LabelPlacement::restore_run(std::vector<Rung>& ladder, std::size_t id, std::size_t first,
                                 std::size_t last, const RunState& s) {
    lift_run(ladder, first, last);
    for (std::size_t j = first; j <= last; ++j) {
        Rung& r = ladder[j];
        r = s.rungs[j - first];
        r.added.clear();
        set_placed(r, r.placed);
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
