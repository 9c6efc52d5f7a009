// The elevations' texts of a figure, each side's as one ladder: the texts of the levels whose lines share
// rows, in the order of their levels, top to bottom. Each stands at its own place where it can be read there
// and reads below the texts of the higher levels. Where any cannot, the whole ladder is laid again by the
// least total displacement: its texts' middles one after the other a pitch apart at least, inside the
// frame, as near their own as that allows (figure_ladder_solve.h), each pushed off its own column with a
// leader that bends from its level to the column (as the figure bends the leaders of its stack of water
// levels). What stands before the ladders are laid (the water chains' texts, lines and symbols, block
// outlines, other levels' lines that stay) holds columns the texts may not take; where the least lay would
// put a text on one, the ladder is laid around them, by the same least displacement and in the same order.
//
// Groups of texts sharing rows are found in one sweep over their rows sorted by where they begin.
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
#include "engines/common/figure_ladder_solve.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// A lay that leaves a text unreadable where it put it (its leader across a line, say) is laid again with
// that place taken, this many times at most; a text still unreadable then stands as any other label does.
constexpr int kRelays = 8;

// The page x that the part of the segment within the rows from y1 to y2 covers; false where none lies there.
inline bool x_within_rows(const PageSegment& s, int y1, int y2, int& lo, int& hi) {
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

PageBox rows_between(int a, int b) {
    return {0, std::min(a, b), 0, std::max(a, b)};
}

// The ranges sorted and joined where they meet (in their own list: each joined range is written no later
// than the first of those it joins).
std::vector<std::pair<int, int>> merged(std::vector<std::pair<int, int>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    std::size_t joined = 0;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const std::pair<int, int> b = ranges[k];
        if (joined > 0 && b.first <= ranges[joined - 1].second + 1)
            ranges[joined - 1].second = std::max(ranges[joined - 1].second, b.second);
        else
            ranges[joined++] = b;
    }
    ranges.resize(joined);
    return ranges;
}

// The middles from `from` to `to` taken from the slot.
void take_middles(LadderSlot& s, int from, int to) {
    s.blocked.push_back({from, to});
    s.blocked = merged(std::move(s.blocked));
}

// A text that cannot be read at the middle m, taken to read no better farther from its own middle that way
// (its leader runs longer across the same lines): m, every middle beyond it that way and those within half a
// pitch of it taken from its slot.
void take_farther(LadderSlot& s, int m, int pitch) {
    take_middles(s, m < s.target ? s.lo : m - pitch / 2, m > s.target ? s.hi : m + pitch / 2);
}

// The ranges with the one value taken out.
std::vector<std::pair<int, int>> without(const std::vector<std::pair<int, int>>& ranges, int v) {
    std::vector<std::pair<int, int>> out;
    out.reserve(ranges.size() + 1);
    for (const auto& [a, b] : ranges) {
        if (v < a || v > b) {
            out.push_back({a, b});
            continue;
        }
        if (a < v) out.push_back({a, v - 1});
        if (v < b) out.push_back({v + 1, b});
    }
    return out;
}

// The lays made so far in this run, by what each was asked (its kind, pitch and slots): one run lays many
// ladders alike (its block and buoyancy figures, or its two shear figures, the same ladders; a relay the
// lay it made before), and a lay depends on nothing else. Forgotten when they grow many.
class RememberedLays {
  public:
    // The lay of the kind of the slots, made by `lay` where it is not known yet.
    template <class Lay>
    std::vector<int> of(char kind, const std::vector<LadderSlot>& slots, int pitch, Lay&& lay) {
        key_.clear();
        key_.push_back(kind);
        key_.push_back(pitch);
        for (const LadderSlot& s : slots) {
            key_.insert(key_.end(), {s.target, s.lo, s.hi, static_cast<int>(s.blocked.size()),
                                     static_cast<int>(s.crossing.size())});
            for (const auto& [a, b] : s.blocked) key_.insert(key_.end(), {a, b});
            for (const auto& [a, b] : s.crossing) key_.insert(key_.end(), {a, b});
        }
        if (const auto known = lays_.find(key_); known != lays_.end()) return known->second;
        std::vector<int> middles = lay();
        if (lays_.size() == kMostKept) lays_.clear();
        lays_.emplace(key_, middles);
        return middles;
    }

  private:
    static constexpr std::size_t kMostKept = 4096;
    std::vector<int> key_;
    std::map<std::vector<int>, std::vector<int>> lays_;
};

RememberedLays& remembered_lays() {
    static RememberedLays lays;
    return lays;
}

}  // namespace

// The segments of the text's own lines (the line records drawn right before it).
std::pair<std::size_t, std::size_t> LabelPlacement::own_segments(const PlacedText& t) const {
    const std::size_t lines = static_cast<std::size_t>(leeway_of(t).own_lines);
    const std::size_t from = t.record_index > lines ? t.record_index - lines : 0;
    return {segment_begin_[from], segment_begin_[t.record_index]};
}

// Each side's elevations' texts: those whose own lines share rows, joined until none is left to join; a text
// drawn a second time at the place of an earlier one is none of them (it follows the first), nor is a water
// chain's. A level's own lines that bend move with its text: they wait for its place before they stand in
// the way.
void LabelPlacement::find_ladders() {
    std::vector<std::size_t> levels;
    std::vector<PageBox> rows(texts_.size(), PageBox{1, 0, 0, 0});
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const PlacedText& t = texts_[i];
        if (t.movable >= 0 && leeway_of(t).ladder.chained && leeway_of(t).own_lines > 0) {
            const PageSegment& first = segments_[own_segments(t).first].segment;
            chain_leaders_.push_back({first.y1, first.x1, leeway_of(t).line_x});
        }
        if (t.movable < 0 || leeway_of(t).kind != LabelKind::kElevation || leeway_of(t).ladder.chained ||
            own_stretch(t).empty() || t.box.empty())
            continue;
        const auto [from, to] = own_segments(t);
        for (std::size_t g = from; g < to; ++g) rows[i] = joined(rows[i], segments_[g].span);
        if (leeway_of(t).ladder.own_lines_bend)
            for (std::size_t g = from; g < to; ++g) segments_[g].owner = i, segments_[g].leads = true;
        if (first_of.try_emplace(twin_key(t), i).second) levels.push_back(i);
    }
    std::vector<std::pair<int, int>> spans(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i) spans[i] = {rows[i].y1, rows[i].y2};
    for (const std::vector<std::size_t>& group : groups_sharing_rows(levels, spans)) {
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
    elevation_ladders_ = ladders_.size();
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
        r.start = first.y1;
        r.end = last.y2;
        r.weight = first.weight;
        // It leaves its level's line past the rows where a stack of water levels bends its leaders and
        // stands its texts (see bend_base).
        r.bend = r.end >= r.start ? 1 : -1;
        r.base = bend_base(r, false);
    } else {
        r.level_x = l.line_x;
        r.start = r.base = l.ladder.bend_row;
        r.end = l.ladder.end_row;
        r.weight = kLeaderWeight;
        r.bend = r.end >= r.base ? 1 : -1;
    }
    r.shown = shown_elevation(t.record->text);
    return r;
}

// What of the leaders of the ladders that are laid again (those not `whole`) no lay moves, to stand in the
// way of the water chains' texts while they are placed: where their own lines leave their levels, and the
// rows across the frame where they bend to their columns. Returns the segments, to be taken back.
std::vector<std::size_t> LabelPlacement::stand_level_stubs(const std::vector<bool>& whole) {
    std::vector<std::size_t> stubs;
    for (std::size_t id = 0; id < whole.size(); ++id) {
        if (whole[id]) continue;
        const Rung* bent = nullptr;
        std::size_t record = kNoRecord;  // the first own line of the last text that bends
        for (const Rung& r : ladders_[id]) {
            if (!leeway_of(texts_[r.text]).ladder.own_lines_bend) continue;
            record = segments_[own_segments(texts_[r.text]).first].record;
            stubs.push_back(add_segment({r.level_x, r.start, r.level_x, r.base, r.weight}, record));
            bent = &r;
        }
        if (bent == nullptr) continue;
        for (const int row : {bent->base, column_start(*bent)})
            stubs.push_back(add_segment({kFigureFrame.x1, row, kFigureFrame.x2, row, kThinLine}, record));
    }
    return stubs;
}

// Every elevation's text at its own place where it reads in order there, in the order drawn (as the
// figure's other labels are placed): whether each ladder's texts all stand so (those of any other are
// taken back).
std::vector<bool> LabelPlacement::lay_ladders_at_own_places() {
    std::vector<std::pair<std::size_t, std::size_t>> at(texts_.size(), {kNoRecord, 0});
    for (std::size_t id = 0; id < elevation_ladders_; ++id)
        for (std::size_t k = 0; k < ladders_[id].size(); ++k) at[ladders_[id][k].text] = {id, k};
    std::vector<bool> whole(elevation_ladders_, true);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const auto [id, k] = at[i];
        if (id == kNoRecord || !whole[id]) continue;
        whole[id] = own_place(ladders_[id][k], order_bounds(ladders_[id], k));
    }
    for (std::size_t id = 0; id < elevation_ladders_; ++id)
        if (!whole[id]) lift_all(ladders_[id]);
    return whole;
}

// Where the text k's letters' middle may lie to read in order: below the middles of the higher levels'
// texts laid, above those of the lower levels' texts laid. The texts laid stand in the order of their
// levels, so the nearest of each bounds it.
LabelPlacement::Bounds LabelPlacement::order_bounds(const std::vector<Rung>& ladder, std::size_t k) const {
    const Rung& r = ladder[k];
    Bounds b{INT_MIN, INT_MAX};
    const std::set<std::size_t>& laid = laid_[r.ladder];
    for (auto at = laid.lower_bound(k); at != laid.begin() && b.middle_from == INT_MIN;) {
        const Rung& o = ladder[*--at];
        if (!texts_[o.text].dropped && o.level_x < r.level_x) b.middle_from = middle(texts_[o.text].box);
    }
    for (auto at = laid.upper_bound(k); at != laid.end() && b.middle_to == INT_MAX; ++at) {
        const Rung& o = ladder[*at];
        if (!texts_[o.text].dropped && o.level_x > r.level_x) b.middle_to = middle(texts_[o.text].box);
    }
    return b;
}

// The text at its own place beside its own line (or on its other side, or on its row beyond the line's
// end), as every other label looks for its place, its letters' middle within the bounds (`past_waiting`:
// the own lines of the texts of its ladder not yet laid not in its way); false where it can be read at
// none.
bool LabelPlacement::own_place(Rung& r, const Bounds& b, bool past_waiting, Choice* look) {
    PlacedText& t = texts_[r.text];
    rung_placed_[r.text] = true;  // its own lines stand in the way from now on
    set_placed(r, true);
    Choice c;
    if (!choose_own_place(r, b, past_waiting, c)) {
        if (look != nullptr) *look = c;
        return unplaced(r);
    }
    stand_at(t, c.x, c.y);
    t.dropped = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
    return true;
}

// The least place of the text by its own line, its middle within the bounds (`past_waiting`: the own lines
// of the texts of its ladder not yet laid not in its way); false where none can be read.
bool LabelPlacement::choose_own_place(Rung& r, const Bounds& b, bool past_waiting, Choice& c) {
    PlacedText& t = texts_[r.text];
    if (own_lines_strike_a_text(t)) return false;
    Label l = label_of(t);
    l.middle_from = b.middle_from;
    l.middle_to = b.middle_to;
    l.past_waiting = past_waiting;
    c.x = t.design_x;
    c.y = t.design_y;
    c.looked = true;
    if (own_look_ && own_look_->first == r.text && b.middle_from == INT_MIN && b.middle_to == INT_MAX &&
        !past_waiting) {
        c = own_look_->second;
        c.looked = true;
        return c.found && !c.best.unreadable();
    }
    // A place out of its ladder's order cannot be read: where the bounds leave it one middle, only the
    // places with that middle are looked at.
    const std::vector<Place>& usual = usual_places(t);
    if (b.middle_from != b.middle_to) {
        choose_on_line(l, c, usual);
    } else {
        // (A text's middle across its rows goes with its anchor's page x alone.)
        std::vector<Place> places = usual;
        int dx = 0;
        bool known = false, kept = false;
        std::erase_if(places, [&](const Place& p) {
            if (!known || p.dx != dx) {
                dx = p.dx;
                known = true;
                kept = l.in_order(box_of(t, t.design_x + dx, t.design_y));
            }
            return !kept;
        });
        choose_on_line(l, c, places);
    }
    return c.found && !c.best.unreadable();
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

// Whether the text's own lines, where they are drawn, strike a text placed before it.
bool LabelPlacement::own_lines_strike_a_text(const PlacedText& t) {
    const auto [from, to] = own_segments(t);
    bool struck = false;
    for (std::size_t g = from; g < to && !struck; ++g) {
        if (segments_[g].owner != index_of(t)) continue;
        const PageSegment& s = segments_[g].segment;
        other_texts(t, segments_[g].span, kReach, [&](const PlacedText& o) {
            struck = segment_meets_box(s, o.box, kTouchClearance);
            return !struck;
        });
    }
    return struck;
}

// The ladder laid by the least displacement of its texts' middles, around what stands in their way, then
// stood top to bottom; a text that cannot be read where the lay puts it takes that place from the next
// lay.
void LabelPlacement::lay_ladder(std::vector<Rung>& ladder, std::size_t id) {
    const int pitch = ladder_pitch(texts_[ladder.front().text].record->v[2]);
    for (const Rung& r : ladder) own_readable_[r.text] = -1;
    std::vector<LadderSlot> slots = slots_of(ladder);
    const std::vector<int> middles = least_lay(ladder, slots, pitch);
    if (const int past = chain_crossings(ladder, slots, middles); past > 0) {
        if (stand_in_chain_rows(ladder, id, past, pitch)) return;
        set_bend(ladder, std::vector<bool>(ladder.size(), false));
    }
    stand_relayed(ladder, id, slots, middles, pitch, true);
}

// Where the leaders bent past the water chains' rows cross `past` of their leaders and some would cross none
// bent in their rows: those bend there (and run beside the chains' leaders in the order of their levels), or
// every one of them does, whichever crosses fewer (the other where that cannot stand), where that crosses
// fewer than `past` and every text of the ladder can then be read. Whether the ladder stands so.
bool LabelPlacement::stand_in_chain_rows(std::vector<Rung>& ladder, std::size_t id, int past, int pitch) {
    const std::vector<bool> all(ladder.size(), true);
    set_bend(ladder, all);
    std::vector<LadderSlot> slots = slots_of(ladder);
    const std::vector<int> laid = least_lay(ladder, slots, pitch);
    if (laid.empty()) return false;
    std::vector<bool> early(ladder.size());
    for (std::size_t k = 0; k < ladder.size(); ++k) early[k] = ladder_crossings(slots[k], laid[k]) == 0;
    const auto crossing_none = static_cast<std::size_t>(std::count(early.begin(), early.end(), true));
    if (crossing_none == 0) return false;
    if (crossing_none == ladder.size()) return stand_crossing_fewer(ladder, id, slots, laid, pitch, past);
    set_bend(ladder, early);
    std::vector<LadderSlot> mixed = slots_of(ladder);
    const std::vector<int> mixed_laid = least_lay(ladder, mixed, pitch);
    const int mixed_crossings = mixed_laid.empty() ? INT_MAX : chain_crossings(ladder, mixed, mixed_laid);
    set_bend(ladder, all);
    const auto stand_bent = [&](const std::vector<bool>& bends, const std::vector<LadderSlot>& s,
                                const std::vector<int>& l) {
        set_bend(ladder, bends);
        return stand_crossing_fewer(ladder, id, s, l, pitch, past);
    };
    // The one that crosses fewer first; those that cross none where they cross no more.
    if (mixed_crossings <= chain_crossings(ladder, slots, laid))
        return stand_bent(early, mixed, mixed_laid) || stand_bent(all, slots, laid);
    return stand_bent(all, slots, laid) || stand_bent(early, mixed, mixed_laid);
}

// The ladder stood at the lay, relayed where a text cannot be read, where the lay that holds them all
// crosses fewer than `past` of the water chains' leaders (counted again where they stood: a relay may
// have moved them); else nothing stands, and false.
bool LabelPlacement::stand_crossing_fewer(std::vector<Rung>& ladder, std::size_t id,
                                          const std::vector<LadderSlot>& slots, const std::vector<int>& laid,
                                          int pitch, int past) {
    std::vector<int> stood;
    if (laid.empty() || chain_crossings(ladder, slots, laid) >= past ||
        !stand_relayed(ladder, id, slots, laid, pitch, false, &stood))
        return false;
    if (chain_crossings(ladder, slots, stood) < past) return true;
    lift_all(ladder);
    return false;
}

// The ladder stood at the middles laid; a text that cannot be read where the lay puts it takes that place
// from the next lay (`stood`: the middles of the lay that held them all). Where no lay holds them all
// (`settle`): each text where it can be read at its own place, else as any other label; else every text
// taken back, and false.
bool LabelPlacement::stand_relayed(std::vector<Rung>& ladder, std::size_t id, std::vector<LadderSlot> slots,
                                   std::vector<int> middles, int pitch, bool settle, std::vector<int>* stood) {
    const auto give_up = [&] {
        lift_all(ladder);
        return false;
    };
    for (int relay = 0;; ++relay) {
        if (middles.empty()) break;
        const std::vector<std::size_t> failed = stand_ladder(ladder, id, slots, middles);
        if (failed.empty()) {
            if (stood != nullptr) *stood = middles;
            return true;
        }
        if (relay == kRelays) {
            if (!settle) return give_up();
            for (const std::size_t k : failed) stand_where_unreadable(ladder[k]);
            return true;
        }
        lift_all(ladder);
        // A text that cannot be read where the lay moved it is taken to read no better farther that way
        // (its leader runs longer across the same lines): the next lay keeps it nearer. Where none can,
        // the elevations each stand at their own places where they can be read there; a water level's
        // name, printed in any case, has only that place and those within half a pitch of it taken.
        std::vector<LadderSlot> near = slots;
        for (const std::size_t k : failed) {
            const int m = middles[k];
            take_farther(near[k], m, pitch);
            take_middles(slots[k], m - pitch / 2, m + pitch / 2);
        }
        middles = lay_around(ladder, near, pitch);
        if (!middles.empty() || id < elevation_ladders_)
            slots = std::move(near);
        else
            middles = lay_around(ladder, slots, pitch);
    }
    if (!settle) return give_up();
    // No lay holds them all: each where it can be read at its own place, else as any other label. Where
    // that leaves elevations out, the lay that holds the most of them instead, where it prints more.
    stand_each(ladder);
    const std::size_t each = printed(ladder);
    if (id >= elevation_ladders_ || each == ladder.size()) return true;
    lift_all(ladder);
    stand_most(ladder, id, std::move(slots), pitch);
    if (printed(ladder) > each) return true;
    lift_all(ladder);
    stand_each(ladder);
    return true;
}

// Each text of the ladder not yet standing where it can be read at its own place, else as any other label
// (where no text of its ladder bounds it, the look at its own places was that label's look).
void LabelPlacement::stand_each(std::vector<Rung>& ladder) {
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        if (ladder[k].placed) continue;
        const Bounds b = order_bounds(ladder, k);
        Choice look;
        if (own_place(ladder[k], b, false, &look)) continue;
        const bool unbounded = b.middle_from == INT_MIN && b.middle_to == INT_MAX;
        stand_where_unreadable(ladder[k], look.looked && unbounded ? &look : nullptr);
    }
}

// The ladder's texts that stand printed.
std::size_t LabelPlacement::printed(const std::vector<Rung>& ladder) const {
    return static_cast<std::size_t>(std::count_if(
        ladder.begin(), ladder.end(), [&](const Rung& r) { return r.placed && !texts_[r.text].dropped; }));
}

// Where no lay holds every text: the lay that holds the most (a text that cannot be read where it puts it
// taken to read no better farther, as in stand_relayed), then each text left out as stand_each stands it.
void LabelPlacement::stand_most(std::vector<Rung>& ladder, std::size_t id, std::vector<LadderSlot> slots,
                                int pitch) {
    std::vector<int> middles = lay_most(ladder, slots, pitch);
    for (int relay = 0;; ++relay) {
        const std::vector<std::size_t> failed = stand_ladder(ladder, id, slots, middles);
        if (failed.empty() || relay == kRelays) break;
        lift_all(ladder);
        for (const std::size_t k : failed) take_farther(slots[k], middles[k], pitch);
        middles = lay_most(ladder, slots, pitch);
    }
    stand_each(ladder);
}

// The lay that holds the most of the slots, none at its own middle where it cannot be read there.
std::vector<int> LabelPlacement::lay_most(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots,
                                          int pitch) {
    const auto most = [&] {
        return remembered_lays().of('m', slots, pitch, [&] { return lay_ladder_middles_most(slots, pitch); });
    };
    std::vector<int> middles = most();
    while (own_middles_unreadable(ladder, slots, middles) != slots.size()) middles = most();
    return middles;
}

// The ladder's slots.
std::vector<LadderSlot> LabelPlacement::slots_of(std::vector<Rung>& ladder) {
    std::vector<LadderSlot> slots;
    for (Rung& r : ladder) slots.push_back(ladder_slot(r));
    return slots;
}

// The slots' least lay: pooled where that puts no text on a blocked middle nor its leader across a water
// chain's, else around those (the fewest crossed).
std::vector<int> LabelPlacement::least_lay(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots,
                                           int pitch) {
    std::vector<int> middles = lay_ladder_middles(slots, pitch);
    bool free = !middles.empty();
    for (std::size_t k = 0; k < middles.size() && free; ++k)
        free = ladder_middle_free(slots[k], middles[k]) && ladder_crossings(slots[k], middles[k]) == 0;
    return free && own_middles_unreadable(ladder, slots, middles) == slots.size()
               ? middles
               : lay_around(ladder, slots, pitch);
}

// The slots' least lay around what is blocked (the fewest crossed). Laid again where it puts a text at its
// own middle where it cannot be read, from that text on.
std::vector<int> LabelPlacement::lay_around(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots,
                                            int pitch) {
    LadderTable table;
    const auto around = [&](std::size_t from) {
        bool made = false;
        std::vector<int> middles = remembered_lays().of('a', slots, pitch, [&] {
            made = true;
            return lay_ladder_middles_around(slots, pitch, table, from);
        });
        if (!made) table.rows = 0;  // it holds no rows of these slots: the next lay makes them all
        return middles;
    };
    std::vector<int> middles = around(0);
    while (!middles.empty()) {
        const std::size_t first = own_middles_unreadable(ladder, slots, middles);
        if (first == slots.size()) break;
        middles = around(first);
    }
    return middles;
}

// The texts the lay puts at their own middles where they cannot be read there: each has that middle taken
// from its slot. A slot holds its own middle free until a lay puts the text there; then whether the text
// reads at its own place is asked, and where it does not, the slots are laid again without that middle. (A
// lay that puts each text only where it can be read is the least of the slots as they would be had every text
// been asked, and the same of those equally least: it is theirs too, and it is the one the lay takes of its
// own.) Returns the first slot whose middle was taken, the slots' count where none was.
std::size_t LabelPlacement::own_middles_unreadable(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots,
                                                   const std::vector<int>& middles) {
    std::size_t taken = slots.size();
    for (std::size_t k = 0; k < ladder.size() && k < middles.size(); ++k) {
        LadderSlot& s = slots[k];
        if (middles[k] != s.target || reads_at_own_middle(ladder[k], s.target)) continue;
        take_middles(s, s.target, s.target);
        taken = std::min(taken, k);
    }
    return taken;
}

// Whether the text can be read at its own place with its middle its own (`target`). (Whether it reads there
// does not change while its ladder is laid: nothing else is placed meanwhile.)
bool LabelPlacement::reads_at_own_middle(Rung& r, int target) {
    signed char& readable = own_readable_[r.text];
    if (readable < 0) {
        Choice c;
        c.any_readable = true;
        readable = choose_own_place(r, {target, target}, true, c) ? 1 : 0;
    }
    return readable == 1;
}

// Whether the text's own lines start on the rows a water chain's leader starts on (its side of the figure).
bool LabelPlacement::sharing_chain_rows(const Rung& r, const ChainLeader& c) const {
    return leeway_of(texts_[r.text]).ladder.own_lines_bend && c.start == r.start;
}

// The row where the text's own lines leave its level's line: in the rows where the water chains bend
// theirs, half a letter from where the line starts (`with_chains`); else two letters on, past the rows
// where a stack of water levels bends its leaders and stands its texts, so that it runs across their
// leaders and by none of their letters. (The second is laid first; the first where it crosses fewer of
// the chains' leaders: see lay_ladder.)
int LabelPlacement::bend_base(const Rung& r, bool with_chains) const {
    const int letter = texts_[r.text].record->v[2];
    return r.start + (with_chains ? letter / 2 : 2 * letter) * r.bend;
}

// Whether the text's own lines bend in the rows where the water chains bend theirs.
bool LabelPlacement::bends_with_chains(const Rung& r) const {
    return r.base == bend_base(r, true);
}

// The ladder's own lines each bent in the water chains' rows or past them.
void LabelPlacement::set_bend(std::vector<Rung>& ladder, const std::vector<bool>& with_chains) {
    for (std::size_t k = 0; k < ladder.size(); ++k) ladder[k].base = bend_base(ladder[k], with_chains[k]);
}

// The water chains' leaders the ladder's leaders cross where laid at the middles (none where no lay), with
// those that cross a level's line that stays where it is (bent past the chains' rows, a level between a
// chain's level and its column).
int LabelPlacement::chain_crossings(const std::vector<Rung>& ladder, const std::vector<LadderSlot>& slots,
                                    const std::vector<int>& middles) const {
    if (middles.empty()) return 0;
    int n = 0;
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        const Rung& r = ladder[k];
        n += ladder_crossings(slots[k], middles[k]);
        if (bends_with_chains(r)) continue;
        for (const ChainLeader& c : chain_leaders_)
            if (sharing_chain_rows(r, c) && (c.level_x - r.level_x) * (c.column - r.level_x) < 0) ++n;
    }
    return n;
}

// The text's slot in its ladder's lay, by its letters' middle: its own, those inside the frame, and those
// that what stands before the ladder is laid holds (its letters on a line or a text, its leader's column
// along one); its own middle free where it can be read at its own place, those within a clearance of it
// taken (no leader bends for a step too small to see).
LadderSlot LabelPlacement::ladder_slot(Rung& r) {
    const PageBox shape = pushed_box(r, 0);
    const int offset = middle(shape);
    LadderSlot s;
    s.target = r.own_x + offset;
    s.lo = std::max(kFigureTextRoom.x1 - shape.x1 + offset, r.middle_lo);
    s.hi = std::min(kFigureTextRoom.x2 - shape.x2 + offset, r.middle_hi);
    const std::vector<std::pair<int, int>>& fixed = blocked_columns(r, shape);
    s.blocked.reserve(fixed.size() + 2);
    for (const auto& [a, b] : fixed) s.blocked.push_back({a + offset, b + offset});
    s.blocked.push_back({s.target - kLabelClearance, s.target + kLabelClearance});
    // The water chains' leaders its leader crosses, by its column: where it bends in their rows, those
    // that stand in the other order than their levels (the two run side by side where the orders agree);
    // where it bends past them, those whose column it passes to reach its own (a chain's leader that
    // crosses its level's line there crosses it wherever its text goes).
    for (const ChainLeader& c : chain_leaders_) {
        if (!sharing_chain_rows(r, c)) continue;
        const int reference = bends_with_chains(r) ? c.level_x : c.column;
        if (reference == r.level_x) continue;
        const int at = s.target + (c.column - r.own_x);
        if (reference < r.level_x)
            s.crossing.push_back({s.lo, at - 1});
        else
            s.crossing.push_back({at + 1, s.hi});
    }
    // (Free until a lay puts it there and it is found not to read there: see own_middles_unreadable.)
    if (own_readable_[r.text] != 0) {
        s.blocked = without(merged(std::move(s.blocked)), s.target);
    } else {
        s.blocked = merged(std::move(s.blocked));
    }
    return s;
}

// The ladder's texts at the middles laid, top to bottom: each at its own place where its middle is its
// own, else pushed to its column with its leader. Returns those that cannot be read there (taken back).
std::vector<std::size_t> LabelPlacement::stand_ladder(std::vector<Rung>& ladder, std::size_t id,
                                                      const std::vector<LadderSlot>& slots,
                                                      const std::vector<int>& middles) {
    std::vector<std::size_t> failed;
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        if (middles[k] == kLeftOutMiddle) continue;
        Rung& r = ladder[k];
        const int column = r.own_x + (middles[k] - slots[k].target);
        // The texts below it in the lay stand a pitch below it, their own lines farther: those not yet laid
        // are not in its way.
        const bool stands = column == r.own_x ? own_place(r, {middles[k], middles[k]}, true)
                                              : can_stand_at_column(r, id, column);
        if (stands) {
            if (column != r.own_x) take_column(r, id, column, leader_to_column(r, column));
            continue;
        }
        failed.push_back(k);
    }
    return failed;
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
    const int bend_end = column_start(r);
    const int lo = std::min(r.start, bend_end) - kLabelClearance,
              hi = std::max(r.start, bend_end) + kLabelClearance;
    if (!box.empty() && box.y1 <= hi && box.y2 >= lo) y += r.bend > 0 ? hi + 1 - box.y1 : lo - 1 - box.y2;
    return {x, y};
}

// The columns where the text pushed (its letters `shape` beside column 0) cannot stand: where a line or a
// text meets its letters (another level's line nearer than kOtherLevelGap), or where its leader's column
// would run along a line or a text, or across a slanted or heavy line. Sorted, and joined where they meet.
// A ladder is laid with none of its texts standing, so what stands in its way (a water chain's pushed
// text's leader among it) is looked for once a text.
const std::vector<std::pair<int, int>>& LabelPlacement::blocked_columns(const Rung& r, const PageBox& shape) {
    const std::size_t band = bends_with_chains(r) ? 1 : 0;
    std::vector<std::pair<int, int>>& blocked = fixed_blocked_[band][r.text];
    if (fixed_known_[band][r.text]) return blocked;
    fixed_known_[band][r.text] = true;
    const PageBox column = rows_between(column_start(r), r.end);
    const PageBox area{kFigureFrame.x1, std::min(shape.y1, column.y1), kFigureFrame.x2,
                       std::max(shape.y2, column.y2)};
    near_segments(area, kReach, [&](const Segment& s, std::size_t) {
        // A line of no ladder's text, or of a water chain's text laid before the ladders.
        if (s.owner == kNoRecord || !in_ladder_[s.owner]) block_by_line(s, shape, column, blocked);
        return true;
    });
    other_texts(texts_[r.text], area, 0, [&](const PlacedText& o) {
        if (!in_ladder_[index_of(o)]) block_by_text(o.box, shape, column, blocked);
        return true;
    });
    blocked = merged(std::move(blocked));
    return blocked;
}

// The columns a line blocks: where it meets the letters (another level's line nearer than kOtherLevelGap),
// or where the leader's column would run along it, across it at a slant (a thin line across the rows
// crosses it square) or across it where it is heavy.
void LabelPlacement::block_by_line(const Segment& s, const PageBox& shape, const PageBox& column,
                                   std::vector<std::pair<int, int>>& out) const {
    const PageSegment& g = s.segment;
    const bool level = g.x1 == g.x2 && (level_line(g, s.record) || s.ladder != kNoRecord);
    const int gap = level ? kOtherLevelGap : s.clearance;
    int lo = 0, hi = 0;
    if (x_within_rows(g, shape.y1 - s.clearance, shape.y2 + s.clearance, lo, hi))
        out.push_back({lo - gap - shape.x2, hi + gap - shape.x1});
    if ((g.y1 != g.y2 || g.weight == kHeavyLine) && x_within_rows(g, column.y1, column.y2, lo, hi))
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
    return r.base + half * r.bend;
}

// Whether the text can stand at the column: its letters and its leader can be read there. (Of its leader,
// the part across to the column is looked at: the part along its level's line runs where its own line ran,
// and the column's rows are kept clear by the columns blocked.)
bool LabelPlacement::can_stand_at_column(const Rung& r, std::size_t id, int column) {
    PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    const PageBox box = box_of(t, x, y);
    if (!inside(box, kFigureTextRoom)) return false;
    Label l = label_of(t);
    l.off_own_line = !leeway_of(t).ladder.own_lines_bend;
    l.past_waiting = true;
    if (!(cost_of(l, box, kFirstUnreadable, false, true) < kFirstUnreadable)) return false;
    const std::vector<PageSegment> leader = leader_to_column(r, column);
    const PageSegment& across = leader[leader.size() == 3 ? 1 : 0];
    return leader.size() == 1 || leader_cost(t, across, Cost{}, kFirstUnreadable, id) < kFirstUnreadable;
}

// The leader from the text's level to the column: its own lines bent (along its level's line for two letters,
// across to the column in the next half, then along the column to their end; one line where the column is
// its level's), or a thin leader from its level's line, across in half a letter, then along the column.
std::vector<PageSegment> LabelPlacement::leader_to_column(const Rung& r, int column) const {
    const int a = r.level_x, w = r.weight, bent = column_start(r);
    if (!leeway_of(texts_[r.text]).ladder.own_lines_bend)
        return {{a, r.base, column, bent, w}, {column, bent, column, r.end, w}};
    if (column == a) return {{a, r.start, a, r.end, w}};
    return {{a, r.start, a, r.base, w}, {a, r.base, column, bent, w}, {column, bent, column, r.end, w}};
}

// The text pushed to the column with its leader: its own lines bent in place of those drawn (or its thin
// leader added).
void LabelPlacement::take_column(Rung& r, std::size_t id, int column,
                                 const std::vector<PageSegment>& leader) {
    PlacedText& t = texts_[r.text];
    const auto [x, y] = pushed_anchor(r, column);
    stand_at(t, x, y);
    t.dropped = false;
    t.pushed = true;
    t.ladder_leader = leader;
    rung_placed_[r.text] = true;
    set_placed(r, true);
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
        segment_grid_.add_segment(s, g.clearance, {static_cast<int>(r.slots[slot]), g.span, g.clearance});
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
    for (const std::size_t g : r.added) take_out(g);
    r.added.clear();
    if (t.pushed && leeway_of(t).ladder.own_lines_bend) {
        const auto [from, to] = own_segments(t);
        for (std::size_t g = from; g < to; ++g) segments_[g].gone = false;
    }
    if (!t.dropped) text_grid_.remove_box(t.box, 0, static_cast<int>(r.text));
    t.pushed = false;
    t.led = false;
    t.ladder_leader.clear();
    t.dropped = true;
    stand_at(t, t.design_x, t.design_y);
    unplaced(r);
}

// Every text of the ladder that stands taken back.
void LabelPlacement::lift_all(std::vector<Rung>& ladder) {
    for (Rung& r : ladder)
        if (r.placed) lift(r);
}

// The text that no column holds where it can be read: at its own place as any other label (a water level's
// name printed where it meets least, an elevation left out); `looked`: that label's look, already taken.
void LabelPlacement::stand_where_unreadable(Rung& r, const Choice* looked) {
    PlacedText& t = texts_[r.text];
    rung_placed_[r.text] = true;
    set_placed(r, true);
    Label l = label_of(t);
    Choice c;
    if (looked != nullptr) {
        c = *looked;
    } else {
        c.x = t.design_x;
        c.y = t.design_y;
        choose_on_line(l, c, usual_places(t));
    }
    stand_at(t, c.x, c.y);
    t.dropped = !always_printed(l.leeway.kind);
    left_out_ = left_out_ || t.dropped;
    if (!t.dropped) text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
}

}  // namespace kova::engine::label_placement
