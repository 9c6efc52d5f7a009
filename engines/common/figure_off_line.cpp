// A level's text that can be read nowhere beside its line or on its row: off its line, with a thin leader
// back to it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>

#include "engines/common/figure_label_placement.h"

namespace kova::engine::label_placement {

// Off its line, on its own side (an elevation also on the other), at the nearest place where it can be
// read: the one whose leader is shortest, beside the line or beyond its end alike, or one whose leader is
// longer by at most kMoreColumns column steps and costs less (crosses fewer lines; beside the line rather
// than beyond its end). Only a readable place is taken: a look stops at its first fault that cannot be
// read.
void LabelPlacement::choose_off_line(Label& l, Choice& c) {
    // Placed again in order (in_order_), it keeps its group's order in any case, and stays where it stood
    // where it cannot; first placed, it stands past the far end of its stack only where it can be read
    // nowhere else, rather than be left out.
    const InOrder* const kept = in_order_;
    const InOrder stack = within_stack(static_cast<std::size_t>(&l.t - texts_.data()));
    held_back_ = false;
    if (!look_off_line(l, c, kept, kept != nullptr ? kept->within(stack) : stack) && kept == nullptr &&
        held_back_)
        look_off_line(l, c, kept, InOrder{});
    in_order_ = kept;
    if (l.t.led) add_leader(l.t.leader);
}

// The look of choose_off_line at the places where the text reads as `must` asks: true where it found one.
// First placed (kept: none), it keeps the order of the texts of its group placed so far whose own lines
// share rows with its own, and of the levels' texts beside it, where it can within reach.
bool LabelPlacement::look_off_line(Label& l, Choice& c, const InOrder* kept, const InOrder& must) {
    OffLinePlaces& places = off_line_places_of(l);
    places.restart();
    const std::vector<std::size_t> placed = kept == nullptr ? placed_on_rows(l) : std::vector<std::size_t>{};
    const InOrder wished = in_order_of(l.t, placed).within(must);
    in_order_ = &must;
    std::vector<OffLinePlaces::Place> seen;
    const Nearest nearest = nearest_readable(l, places, kept == nullptr ? &wished : nullptr, seen);
    if (nearest.found) {
        if (nearest.in_order) {
            if (kept == nullptr) in_order_ = &wished;
            keep_order_beside_ = true;
        }
        choose_near(l, c, places, seen, nearest.length);
    }
    keep_order_beside_ = false;
    return l.t.led;
}

// The places off its line of the label's text, made at its first look.
OffLinePlaces& LabelPlacement::off_line_places_of(const Label& l) {
    std::unique_ptr<OffLinePlaces>& places = off_line_places_[static_cast<std::size_t>(&l.t - texts_.data())];
    if (places == nullptr)
        places =
            std::make_unique<OffLinePlaces>(l.leeway, *l.t.record, l.t.design_x, l.t.design_y, l.stretch);
    return *places;
}

// The page x of the figure's level lines that run beside the rows of the place n (the label's own line not
// among them), in order: alike for every column of its start, found once.
const std::vector<int>& LabelPlacement::level_lines_on_rows(const Label& l, OffLinePlaces& places,
                                                            const OffLinePlaces::Place& n) {
    std::vector<int>* lines = places.level_lines(n);
    if (lines != nullptr) return *lines;
    const PageBox rows = places.box(n);
    std::vector<int> on_rows;
    for (const std::size_t g : level_lines_) {
        const Segment& s = segments_[g];
        if (share_rows(s.span, rows) && !own_line(l.t, g)) on_rows.push_back(s.segment.x1);
    }
    std::sort(on_rows.begin(), on_rows.end());
    return places.keep_level_lines(n, std::move(on_rows));
}

// The levels' texts off their lines placed so far whose own lines share rows with the label's.
std::vector<std::size_t> LabelPlacement::placed_on_rows(const Label& l) {
    std::vector<std::size_t> placed;
    for (const std::size_t i : led_levels_) {
        const PageBox stretch = own_stretch(texts_[i]);
        if (!texts_[i].dropped && share_rows(stretch, l.stretch)) placed.push_back(i);
    }
    return placed;
}

// The nearest place where the text can be read in the order of its group (`order`; none: its order is in
// the cost already, or there is none) and of the levels' texts beside it, where its leader is at most
// kOrderReach times as long as the nearest place's where it can be read at all; else that nearest place. The
// places looked at are added to `seen`. (Its leader, the dearest to look at, is looked at last.) A sequence
// of places that has left behind for good where it must stand (in_order_) is given up.
LabelPlacement::Nearest LabelPlacement::nearest_readable(Label& l, OffLinePlaces& places,
                                                         const InOrder* order,
                                                         std::vector<OffLinePlaces::Place>& seen) {
    Nearest nearest;
    Nearest readable;  // the nearest readable place, in order or not
    std::uint64_t reach = std::numeric_limits<std::uint64_t>::max();
    while (!places.empty() && !nearest.in_order && places.next_length() <= reach)
        for (const OffLinePlaces::Place& n : places.next_column()) {
            seen.push_back(n);
            if (nearest.in_order) continue;  // the rest of the column, as near: for the look after
            std::uint8_t& faults = places.faults(n);
            if ((faults & OffLinePlaces::kTextFault) != 0) continue;
            const PageBox box = places.box(n);
            if (in_order_ != nullptr && in_order_->lost_beyond(box, places.away(n))) {
                places.give_up(n);
                held_back_ = true;
            }
            fixed_fault_ = false;
            const OffLinePlace place{places, n};
            if (!(cost_of(l, box, kFirstUnreadable, places.beyond(n), true, &place) < kFirstUnreadable)) {
                if (fixed_fault_) faults |= OffLinePlaces::kTextFault;
                continue;
            }
            const bool ordered = (order == nullptr || order->holds(box)) && !out_of_order_beside(l, box);
            if ((!ordered && readable.found) || !readable_leader(l, box, faults)) continue;
            if (ordered) {
                nearest = {n.length, true, true};
            } else {
                readable = {n.length, true, false};
                reach = kOrderReach * kOrderReach * n.length;
            }
        }
    return nearest.found ? nearest : readable;
}

// Of the places as near as the nearest readable one (its leader's length squared `shortest`), or a little
// farther, the one that costs least; of those that cost as little, the one with the shortest leader.
void LabelPlacement::choose_near(Label& l, Choice& c, OffLinePlaces& places,
                                 const std::vector<OffLinePlaces::Place>& seen, std::uint64_t shortest) {
    const std::uint64_t reach =
        std::llround(std::sqrt(static_cast<double>(shortest))) + kMoreColumns * kColumnStep;
    std::vector<OffLinePlaces::Place> near;
    for (const OffLinePlaces::Place& n : seen)
        if (n.length >= shortest && n.length <= reach * reach) near.push_back(n);
    while (!places.empty() && places.next_length() <= reach * reach)
        for (const OffLinePlaces::Place& n : places.next_column()) near.push_back(n);
    std::sort(near.begin(), near.end(), [](const OffLinePlaces::Place& a, const OffLinePlaces::Place& b) {
        return std::tuple{a.length, a.column, a.start} < std::tuple{b.length, b.column, b.start};
    });
    Cost off_best = kFirstUnreadable;
    for (const OffLinePlaces::Place& n : near) try_off_line(l, c, off_best, places, n);
}

// Whether a leader of one of the three ways to the text at `box` off its line can be read (the place's
// faults kept for the next look).
bool LabelPlacement::readable_leader(Label& l, const PageBox& box, std::uint8_t& faults) {
    return cheapest_leader_to(l, box, Cost{}, kFirstUnreadable, Cost::worst(), &faults).found;
}

// The place n off the line with its leader's way that costs least (the first where it adds nothing),
// where the two cost less than the best so far.
void LabelPlacement::try_off_line(Label& l, Choice& c, Cost& off_best, OffLinePlaces& places,
                                  const OffLinePlaces::Place& n) {
    std::uint8_t& faults = places.faults(n);
    if ((faults & OffLinePlaces::kTextFault) != 0) return;
    const int x = places.x(n), y = places.y(n);
    const PageBox box = box_of(l.t, x, y);
    const OffLinePlace place{places, n};
    const Cost text_cost = cost_of(l, box, off_best, places.beyond(n), true, &place);
    if (!(text_cost < off_best)) return;
    take_led_place(l, c, off_best, x, y, cheapest_leader_to(l, box, text_cost, off_best, text_cost, &faults));
}

// Takes the place (x, y) of a text with its leader where the two cost less than the best so far.
void LabelPlacement::take_led_place(Label& l, Choice& c, Cost& off_best, int x, int y,
                                    const LeaderChoice& leader) {
    if (!leader.found) return;
    off_best = leader.cost;
    c.x = x;
    c.y = y;
    c.best = off_best;
    l.t.led = true;
    l.t.leader = leader.leader;
}

}  // namespace kova::engine::label_placement
