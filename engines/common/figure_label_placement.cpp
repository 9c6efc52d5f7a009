// The figure's lines and texts gathered for the placement, and the choice of a label's place along its
// line, on its row, around its point and across its block.
#include "engines/common/figure_label_placement.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// Where the segment crosses the row py (it runs across it).
double crossing_x(const PageSegment& s, double py) {
    return s.x1 + (py - s.y1) * (static_cast<double>(s.x2) - s.x1) / (static_cast<double>(s.y2) - s.y1);
}

// Whether the point lies inside the closed outline (a ray toward larger x crosses it an odd number of
// times).
bool inside_outline(double px, double py, const std::vector<PageSegment>& outline) {
    bool in = false;
    for (const PageSegment& s : outline) {
        if ((s.y1 > py) == (s.y2 > py)) continue;
        if (crossing_x(s, py) > px) in = !in;
    }
    return in;
}

// Where the outline crosses the row py, sorted: a point of the row lies inside where an odd number of these
// lie beyond it (as inside_outline counts).
std::vector<double> row_crossings(const std::vector<PageSegment>& outline, int py) {
    std::vector<double> xs;
    for (const PageSegment& s : outline)
        if ((s.y1 > py) != (s.y2 > py)) xs.push_back(crossing_x(s, py));
    std::sort(xs.begin(), xs.end());
    return xs;
}

bool inside_row(const std::vector<double>& crossings, int px) {
    const auto first_beyond = std::upper_bound(crossings.begin(), crossings.end(), static_cast<double>(px));
    return (crossings.end() - first_beyond) % 2 == 1;
}

// Whether a line of the outline meets the box (so that the box, its corners inside, is not wholly inside).
bool outline_meets_box(const PageBox& box, const std::vector<PageSegment>& outline) {
    return std::any_of(outline.begin(), outline.end(),
                       [&](const PageSegment& s) { return segment_meets_box(s, box, 0); });
}

constexpr int kChainRank = 2, kLadderRank = 3;

// The order of placing: the loads' values and the piece numbers (which keep their place where it is clear,
// as the figure drew them), block letters, the water chains' texts, elevations, the lesser texts.
int rank(const LabelLeeway& l) {
    if (l.keeps_readable_place) return 0;
    if (l.ladder.chained) return kChainRank;
    switch (l.kind) {
        case LabelKind::kLoadValue:
            return 0;
        case LabelKind::kLetter:
            return 1;
        case LabelKind::kWater:
            return kChainRank;
        case LabelKind::kElevation:
            return kLadderRank;
        default:
            return 4;
    }
}
constexpr int kRanks = 5;

}  // namespace

bool inside_outline(const PageBox& box, const std::vector<PageSegment>& outline) {
    for (const auto& [x, y] :
         {std::pair{box.x1, box.y1}, {box.x2, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}})
        if (!inside_outline(x, y, outline)) return false;
    return !outline_meets_box(box, outline);
}

LabelPlacement::LabelPlacement(const DrawingRecords& figure, const std::vector<MovableLabel>& movable)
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
    rung_placed_.assign(texts_.size(), false);
    in_ladder_.assign(texts_.size(), false);
    for (std::size_t band = 0; band < 2; ++band) {
        fixed_blocked_[band].resize(texts_.size());
        fixed_known_[band].assign(texts_.size(), false);
    }
    own_readable_.assign(texts_.size(), -1);
    usual_places_.resize(texts_.size());
    // The texts that stay count from the start.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].movable < 0) text_grid_.add_box(texts_[i].box, 0, static_cast<int>(i));
}

void LabelPlacement::take_out(std::size_t g) {
    segment_grid_.remove_segment(segments_[g].segment, segments_[g].clearance, static_cast<int>(g));
    segments_[g].gone = true;
}

std::size_t LabelPlacement::add_segment(const PageSegment& s, std::size_t record) {
    const int clearance = line_clearance(s.weight);
    const std::size_t id = segments_.size();
    segment_grid_.add_segment(s, clearance, {static_cast<int>(id), span_of(s), clearance});
    segments_.push_back({s, clearance, record, span_of(s)});
    segment_visits_.add();
    return id;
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

// (A text's leeway stays as the figure gave it: its places are made once.)
const std::vector<Place>& LabelPlacement::usual_places(const PlacedText& t) {
    std::vector<Place>& places = usual_places_[index_of(t)];
    if (places.empty()) places = label_places(leeway_of(t));
    return places;
}

void LabelPlacement::place_all() {
    // In their order (see rank), each kind in the order drawn; the elevations' texts each side's as one
    // ladder, after the loads' values, the piece numbers, the block letters (which keep the places the
    // figure drew them at where they are clear) and the water chains' texts, and before the lesser texts,
    // which are placed around them.
    find_ladders();
    std::vector<std::size_t> order;
    for (int r = 0; r < kRanks; ++r)
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i].movable >= 0 && !in_ladder_[i] && rank(leeway_of(texts_[i])) == r)
                order.push_back(i);
    const auto from_rank = [&](int r) {
        return std::find_if(order.begin(), order.end(),
                            [&](std::size_t i) { return rank(leeway_of(texts_[i])) >= r; });
    };
    const auto chains = from_rank(kChainRank), ladders = from_rank(kLadderRank);
    std::map<std::tuple<std::string_view, int, int>, std::size_t> first_of;
    std::size_t last_layer = kNoRecord;  // the layer's value placed last
    for (auto at = order.begin(); at != ladders; ++at) place_one(*at, first_of, last_layer, false);
    const std::size_t side_ladders = elevation_ladders_;
    // Where a ladder's texts cannot all stand at their own places, the chains' texts are placed again clear
    // of the rows where its leaders will bend, and then the ladders laid.
    const std::vector<bool> whole = lay_ladders_at_own_places();
    if (std::find(whole.begin(), whole.end(), false) != whole.end()) {
        // The texts of the ladders that stood whole at their own places stand there again after: their own
        // lines stay in the chains' way, as when the chains were placed first.
        for (std::size_t id = 0; id < ladders_.size(); ++id)
            for (Rung& r : ladders_[id]) {
                if (r.placed) lift(r);
                if (id < side_ladders && whole[id]) rung_placed_[r.text] = true;
            }
        // The chains' texts pushed off their columns are placed again too.
        ladders_.resize(side_ladders);
        laid_.resize(side_ladders);
        for (auto at = chains; at != ladders; ++at) take_back(texts_[*at], *at);
        const std::vector<std::size_t> stubs = stand_level_stubs(whole);
        for (auto at = chains; at != ladders; ++at) place_one(*at, first_of, last_layer, true);
        for (const std::size_t g : stubs) take_out(g);
        const std::vector<bool> again = lay_ladders_at_own_places();
        for (std::size_t id = 0; id < side_ladders; ++id) {
            if (again[id]) continue;
            lay_ladder(ladders_[id], id);
            stand_left_out_off_line(ladders_[id]);
        }
    }
    for (const auto& ladder : ladders_)
        for (const Rung& r : ladder) first_of.try_emplace(twin_key(texts_[r.text]), r.text);
    for (auto at = ladders; at != order.end(); ++at) place_one(*at, first_of, last_layer, false);
}

// Places the text i by its label; the same label drawn twice on one place is one label: it follows the
// first. `crowded`: a water chain's text keeps clear of the elevations' lines only where they leave their
// levels, which stand in its way as drawn (the rest of them bends away where it would strike it).
void LabelPlacement::place_one(std::size_t i,
                               std::map<std::tuple<std::string_view, int, int>, std::size_t>& first_of,
                               std::size_t& last_layer, bool crowded) {
    PlacedText& t = texts_[i];
    const auto [first, fresh] = first_of.try_emplace(twin_key(t), i);
    if (!fresh && first->second != i) {
        place_twin(t, first->second);
        return;
    }
    Label l = label_of(t);
    l.past_waiting = crowded && l.leeway.ladder.chained;
    Choice look;
    const bool readable = place(l, &look);
    if (l.layer() && t.dropped && last_layer != kNoRecord) pair_along_band(last_layer, i);
    if (!t.dropped) text_grid_.add_box(t.box, 0, static_cast<int>(i));
    if (l.layer()) last_layer = i;
    if (!readable && l.leeway.ladder.chained && !l.leeway.ladder.own_lines_bend)
        push_off_its_column(i, looks_as_its_ladder(l, look) ? &look : nullptr);
}

// A water chain's text that can be read nowhere beside its leader: a ladder of its own, laid off the
// leader's column by the least displacement, with a thin leader from the column (which, with its symbol,
// stays where the chain's rule laid it). `own_look`: the look just taken at its usual places, where it is
// the one its ladder would take (see looks_as_its_ladder): while its ladder is laid nothing but the text
// itself moves, so its ladder takes it.
void LabelPlacement::push_off_its_column(std::size_t i, const Choice* own_look) {
    PlacedText& t = texts_[i];
    if (!t.dropped) text_grid_.remove_box(t.box, 0, static_cast<int>(i));
    stand_at(t, t.design_x, t.design_y);
    t.dropped = true;
    Rung r = rung_of(i);
    // It reads between the texts of its chain's levels above and below it (the one above placed, the one
    // below where it was drawn).
    const auto start = [&](const PlacedText& o) { return segments_[own_segments(o).first].segment.y1; };
    const auto chained = [&](const PlacedText& o) {
        return o.movable >= 0 && leeway_of(o).ladder.chained && start(o) == start(t);
    };
    int above = INT_MIN, below = INT_MAX;
    for (const PlacedText& o : texts_) {
        if (&o == &t || !chained(o)) continue;
        const int x = leeway_of(o).line_x;
        if (x < r.own_x && x > above) {
            above = x;
            r.middle_lo = o.dropped ? INT_MIN : middle(o.box) + 1;
        }
        if (x > r.own_x && x < below) {
            below = x;
            r.middle_hi = middle(box_of(o, o.design_x, o.design_y)) - 1;
        }
    }
    r.ladder = ladders_.size();
    ladders_.push_back({r});
    laid_.emplace_back();
    if (own_look != nullptr) own_look_.emplace(i, *own_look);
    lay_ladder(ladders_.back(), r.ladder);
    own_look_.reset();
    const LabelLeeway& leeway = leeway_of(t);
    if (t.pushed || (leeway.last_beyond_forward == 0 && leeway.last_beyond_back == 0)) return;
    // No column holds it: its row beyond its symbol.
    LabelLeeway last = leeway;
    last.beyond_forward = leeway.last_beyond_forward;
    last.beyond_back = leeway.last_beyond_back;
    Label l{t, last};
    l.stretch = own_stretch(t);
    Choice c;
    c.x = t.design_x;
    c.y = t.design_y;
    choose_on_line(l, c, label_places(last));
    // Where it meets less there than where it stands (a name too long for its leader's rows).
    if (!c.found || !(c.best < cost_of(l, t.box, Cost::worst(), false))) return;
    if (!t.dropped) text_grid_.remove_box(t.box, 0, static_cast<int>(i));
    stand_at(t, c.x, c.y);
    t.dropped = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(i));
}

// Whether the look at the label's usual places is the one its own ladder would take, with no bounds of
// order and nothing passed by: it found a place, every place (its slides included) puts the letters' middle
// where any bounds would let it be, and where the look passed by the lines that wait (see waiting), none
// of them comes within reach of the places or of the rows between them and the label's line.
bool LabelPlacement::looks_as_its_ladder(const Label& l, const Choice& look) {
    if (!look.found) return false;
    const PlacedText& t = l.t;
    const std::vector<Place>& places = usual_places(t);
    const Label unbounded{l.t, l.leeway};
    PageBox area{l.leeway.line_x, t.design_y, l.leeway.line_x, t.design_y};
    for (const Place& p : places) {
        const int x = t.design_x + p.dx, y = t.design_y + p.dy;
        const int far_x = x + p.skipped * p.back_x, far_y = y + p.skipped * p.back_y;
        for (const PageBox& box : {box_of(t, x, y), box_of(t, far_x, far_y)}) {
            if (!unbounded.in_order(box)) return false;
            area = joined(area, box);
        }
    }
    if (!l.past_waiting) return true;
    for (std::size_t g = 0; g < segments_.size(); ++g)
        if (waiting(g) && !out_of_reach(segments_[g].span, area, kReach)) return false;
    return true;
}

// The text taken back to where it was drawn, to be placed again.
void LabelPlacement::take_back(PlacedText& t, std::size_t i) {
    if (!t.dropped && !t.twin) text_grid_.remove_box(t.box, 0, static_cast<int>(i));
    stand_at(t, t.design_x, t.design_y);
    t.dropped = false;
    t.twin = false;
    t.pushed = false;
    t.ladder_leader.clear();
}

// A text drawn a second time at the place of an earlier one stands where that one stands, its lines bent
// alike.
void LabelPlacement::place_twin(PlacedText& t, std::size_t first) {
    const PlacedText& twin = texts_[first];
    t.x = twin.x;
    t.y = twin.y;
    t.box = twin.box;
    t.dropped = twin.dropped;
    t.pushed = twin.pushed;
    t.ladder_leader = twin.ladder_leader;
    t.twin = true;
}

// Places one label: the places along its line and beyond its end; a letter's places across its block,
// then anywhere around its point; a layer's value beside its band. A letter, a water level's name and a
// load's value (where it was drawn) are always printed; any other text that can only stand where it cannot
// be read is left out.
bool LabelPlacement::place(Label& l, Choice* first_look) {
    if (l.leeway.keeps_readable_place && keep_readable_place(l)) return true;
    Choice c;
    c.x = l.t.x;
    c.y = l.t.y;
    // A layer's value first beside its usual places alone; where none of them can be read, with its
    // band's other columns and its row beyond the band's end too.
    // (A label placed here is its text's own: its usual places are the text's, kept; a layer's value
    // looks at none beyond its band's end yet.)
    assert(&l.leeway == &leeway_of(l.t));
    const std::vector<Place> layer_places = l.layer() ? label_places(l.leeway, {}, true, false)
                                                      : std::vector<Place>{};
    const std::vector<Place>& places = l.layer() ? layer_places : usual_places(l.t);
    choose_on_line(l, c, places);
    if (first_look != nullptr) *first_look = c;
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
    if (l.layer() && (!c.found || c.best.unreadable()) && !l.stretch.empty()) choose_beside_band(l, c);
    if (c.best.unreadable() && l.leeway.kind == LabelKind::kLoadValue) {
        c.x = l.t.design_x;
        c.y = l.t.design_y;
    }
    stand_at(l.t, c.x, c.y);
    if (c.best.unreadable() && !always_printed(l.leeway.kind)) l.t.dropped = true;
    return !c.best.unreadable();
}

// A label that keeps the place where it was drawn wherever it can be read there (no line across it, none
// within the touch clearance): true where it keeps it.
bool LabelPlacement::keep_readable_place(Label& l) {
    const PageBox drawn = box_of(l.t, l.t.design_x, l.t.design_y);
    const Cost cost = cost_of(l, drawn, Cost::worst(), false);
    if (cost.unreadable() || cost.count(kTouchingAnOutline) != 0) return false;
    l.t.x = l.t.design_x;
    l.t.y = l.t.design_y;
    l.t.box = drawn;
    return true;
}

// The place at (x, y), where its cost is less than the best so far; `roomed`: only inside a letter's
// block. A text that is left out where it cannot be read needs no measure of how far a place fails: its
// look stops at the first fault that makes the place unreadable (the place it then takes is never
// printed).
void LabelPlacement::try_place(Label& l, Choice& c, int x, int y, bool roomed, bool beyond) {
    const PageBox box = box_of(l.t, x, y);
    if (roomed && !in_room(l, box)) return;
    Cost limit = c.found ? c.best : Cost::worst();
    if ((!always_printed(l.leeway.kind) || c.any_readable) && kFirstUnreadable < limit)
        limit = kFirstUnreadable;
    c.offer(x, y, cost_of(l, box, limit, beyond));
}

// The places in their order, until one costs the least a place beside its line (or beyond its end) can.
void LabelPlacement::choose_on_line(Label& l, Choice& c, const std::vector<Place>& places) {
    // A layer's value, or an elevation, skips the places of a column where it certainly cannot be read (a
    // water level's name, printed where none can be read, looks at each for the one that meets least).
    const bool skips = l.layer() || (l.level() && !always_printed(l.leeway.kind));
    int column = 0;
    bool columned = false;
    std::vector<std::pair<int, int>> struck;
    int low = 0, high = 0;
    if (skips && !places.empty()) {
        low = high = places.front().dy;
        for (const Place& p : places) {
            low = std::min(low, p.dy);
            high = std::max(high, p.dy);
        }
    }
    for (const Place& p : places) {
        if (skips) {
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
        if (c.best < least || (c.any_readable && !c.best.unreadable()))
            break;  // a place beside its line that no place beyond its end betters
        if (least < c.best) continue;
        take_nearest_skipped(l, c, p, least);
        break;
    }
}

// The least on a coarse slide, at the place p: the nearest such of the places skipped before it (at most
// kMostSlides of them).
void LabelPlacement::take_nearest_skipped(Label& l, Choice& c, const Place& p, const Cost& least) {
    const int fine = p.skipped / kMostSlides + 1;
    for (int k = p.skipped; k >= 1; k -= fine) {
        const int x = l.t.design_x + p.dx + k * p.back_x, y = l.t.design_y + p.dy + k * p.back_y;
        const PageBox box = box_of(l.t, x, y);
        if (in_room(l, box) && !(least < cost_of(l, box, first_fault_past(least), p.beyond))) {
            c.x = x;
            c.y = y;
            return;
        }
    }
}

// The anchor rows, from `from` to `to`, where a layer's value or a level's text anchored at page x `x`
// certainly cannot be read: its room meets another text, or comes within the touch clearance of an upright
// or level line not its own (every line is another's to a layer's value). Other faults are left to the look
// at each place.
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
    near_segments(area, kTouchClearance, [&](const Segment& s, std::size_t id) {
        const PageSegment& g = s.segment;
        if ((g.x1 != g.x2 && g.y1 != g.y2) || (l.level() && own_line(l.t, id))) return true;
        if (s.span.x1 <= at.x2 + kTouchClearance && at.x1 - kTouchClearance <= s.span.x2)
            out.push_back({s.span.y1 - kTouchClearance - down, s.span.y2 + kTouchClearance - up});
        return true;
    }, l.past_waiting);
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
    // The rows of the letter's places, each with where the block's outline crosses the rows of its top and
    // bottom corners: a place with a corner outside the block is passed over at once, as try_place would.
    // (Each row's worked out when a place of it is first looked at.)
    struct Row {
        std::optional<std::vector<double>> top, bottom;
    };
    std::vector<Row> rows;
    std::vector<std::pair<long long, std::pair<int, int>>> cells;
    // Only where the letter can lie wholly inside the block's span.
    for (int y = span.y1 + h / 2 + 1; y + h / 2 < span.y2; y += cell) rows.emplace_back();
    const int first_y = span.y1 + h / 2 + 1;
    for (int x = span.x1 + w / 2 + 1; x + w / 2 < span.x2; x += cell)
        for (int y = first_y; y + h / 2 < span.y2; y += cell) {
            // The letter's middle at (x, y).
            const int ax = x + w / 2 + (t.design_x - own.x2);
            const int ay = y + h / 2 + (t.design_y - own.y2);
            const long long dx = ax - t.design_x, dy = ay - t.design_y;
            cells.push_back({dx * dx + dy * dy, {ax, ay}});
        }
    // Whether the place is inside its block (as inside_outline reads it: its corners inside, the outline
    // meeting none of it) and the letter stands there clear: then the look ends.
    const auto clear_at = [&](const std::pair<long long, std::pair<int, int>>& at) {
        const auto [ax, ay] = at.second;
        const PageBox box = box_of(t, ax, ay);
        Row& r = rows[static_cast<std::size_t>((ay - h / 2 - (t.design_y - own.y2) - first_y) / cell)];
        const auto crossings = [&](std::optional<std::vector<double>>& row,
                                   int py) -> const std::vector<double>& {
            if (!row) row = row_crossings(room, py);
            return *row;
        };
        const bool corners = inside_row(crossings(r.top, box.y1), box.x1) &&
                             inside_row(crossings(r.top, box.y1), box.x2) &&
                             inside_row(crossings(r.bottom, box.y2), box.x1) &&
                             inside_row(crossings(r.bottom, box.y2), box.x2);
        if (!corners || outline_meets_box(box, room)) return false;
        try_place(l, c, ax, ay, false, false);
        return c.found && !(kBesideAndClear < c.best);
    };
    // Nearest first: the first few taken off a heap (most letters stand at one of them), the rest sorted.
    constexpr std::size_t kFirstFew = 32;
    const auto nearer = std::greater<>();
    std::make_heap(cells.begin(), cells.end(), nearer);
    auto heap_end = cells.end();
    for (std::size_t taken = 0; taken < kFirstFew && heap_end != cells.begin(); ++taken) {
        std::pop_heap(cells.begin(), heap_end, nearer);
        if (clear_at(*--heap_end)) return;
    }
    std::sort(cells.begin(), heap_end);
    for (auto at = cells.begin(); at != heap_end; ++at)
        if (clear_at(*at)) return;
}

}  // namespace kova::engine::label_placement
