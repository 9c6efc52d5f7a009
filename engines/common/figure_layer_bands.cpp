// The layer values' bands: a layer's two values one after the other along a band too thin for them side by
// side, and a value with no readable place in its band standing beside it with a thin leader into it.
#include <algorithm>

#include "engines/common/figure_label_placement.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// Takes the place (x, y) of a text with its leader where the two cost less than the best so far.
void take_led_place(Label& l, Choice& c, Cost& off_best, int x, int y, const LeaderChoice& leader) {
    if (!leader.found) return;
    off_best = leader.cost;
    c.x = x;
    c.y = y;
    c.best = off_best;
    l.t.led = true;
    l.t.leader = leader.leader;
}

}  // namespace

PageBox beyond_on_side(const PageBox& box, int side) {
    return side > 0 ? PageBox{box.x2 + 1, box.y1, kFigureFrame.x2, box.y2}
                    : PageBox{kFigureFrame.x1, box.y1, box.x1 - 1, box.y2};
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
        Label l = label_of(t);
        Choice c;
        t.dropped = false;
        choose_on_line(l, c, middle);
        if (c.found && !c.best.unreadable()) {
            stand_at(t, c.x, c.y);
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
    const Label l = label_of(t);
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
    const auto from = [&](int way) {
        const int quarter = way == 0 ? 2 : way;
        return PageSegment{band.x1 + (band.x2 - band.x1) * quarter / 4, ly, end, ly, kLeaderWeight};
    };
    take_led_place(l, c, off_best, x, y,
                   cheapest_leader(from, text_cost, off_best, text_cost,
                                   [&](int, const PageSegment& leader, const Cost& cost, const Cost& most) {
                                       return band_leader_cost(l, leader, cost, most);
                                   }));
}

// Whether a level line runs beyond the band on its side `side` all along the band: then no text beside the
// band on that side stands beyond every level line of its rows (a quick look before the walk).
inline bool LabelPlacement::band_closed_on(const PageBox& band, int side) {
    const PageBox beyond = beyond_on_side(band, side);
    bool closed = false;
    near_segments(beyond, 0, [&](const Segment& s, std::size_t) {
        closed = level_line(s.segment, s.record) && s.segment.x1 >= beyond.x1 && s.segment.x1 <= beyond.x2 &&
                 s.span.y1 <= band.y1 && s.span.y2 >= band.y2;
        return !closed;
    });
    return closed;
}

// A leader from a point inside a layer's band to its value beside the band: it starts clear of every line
// and crosses only the band's own line, well across; any other line, leader or text it meets, it cannot
// be read.
inline Cost LabelPlacement::band_leader_cost(const Label& l, const PageSegment& leader, Cost cost,
                                             const Cost& limit) {
    const PageBox& band = l.leeway.band;
    const PageBox start{leader.x1, leader.y1, leader.x1, leader.y1};
    near_segments_within<kLabelClearance>(span_of(leader), kReach, [&](const Segment& s, std::size_t) {
        const PageSegment& g = s.segment;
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
inline void LabelPlacement::add_outside_bands_cost(const PageBox& box, int side, const Cost& limit,
                                                   Cost& cost) {
    const PageBox beyond = beyond_on_side(box, side);
    near_segments_within<0>(beyond, 0, [&](const Segment& s, std::size_t) {
        if (level_line(s.segment, s.record) && segment_meets_box(s.segment, beyond, 0))
            cost.add(kUnreadable);
        return cost < limit;
    });
}

}  // namespace kova::engine::label_placement
