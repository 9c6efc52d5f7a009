// What a place costs a label, and what a leader from a level's line to its text off the line adds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/common/figure_label_placement.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// The gap between the ranges [a1, a2] and [b1, b2] (0 where they overlap).
long long gap(int a1, int a2, int b1, int b2) {
    return std::max({0LL, static_cast<long long>(b1) - a2, static_cast<long long>(a1) - b2});
}

bool upright_or_level(const PageSegment& s) {
    return s.x1 == s.x2 || s.y1 == s.y2;
}

// On which side of the line through `line` the point lies (the sign of the cross product, exact).
int side_of(const PageSegment& line, int px, int py) {
    const long long cross =
        (static_cast<long long>(line.x2) - line.x1) * (static_cast<long long>(py) - line.y1) -
        (static_cast<long long>(line.y2) - line.y1) * (static_cast<long long>(px) - line.x1);
    return (cross > 0) - (cross < 0);
}

// A leader, with what a look at each line near it needs: whether a line comes within a clearance of it is
// the answer of segments_meet, found at once where both are upright or level (each then as far from the
// other as their extents), where the line lies wholly on one side of the leader's, farther than the
// clearance (with room for the rounding of segments_meet), or where the two cross.
class LeaderNear {
  public:
    explicit LeaderNear(const PageSegment& leader)
        : leader_(leader),
          dx_(static_cast<double>(leader.x2) - leader.x1),
          dy_(static_cast<double>(leader.y2) - leader.y1),
          length_(std::sqrt(dx_ * dx_ + dy_ * dy_)),
          upright_or_level_(upright_or_level(leader)) {}

    bool meets(const PageSegment& s, int clearance) const {
        if (upright_or_level_ && upright_or_level(s)) {
            const long long gx = gap(std::min(s.x1, s.x2), std::max(s.x1, s.x2),
                                     std::min(leader_.x1, leader_.x2), std::max(leader_.x1, leader_.x2)),
                            gy = gap(std::min(s.y1, s.y2), std::max(s.y1, s.y2),
                                     std::min(leader_.y1, leader_.y2), std::max(leader_.y1, leader_.y2));
            const long long apart = gx * gx + gy * gy, most = static_cast<long long>(clearance) * clearance;
            if (apart != most) return apart < most;
        }
        if (wholly_beside(s, clearance)) return false;
        if (cross_inside(leader_, s)) return true;
        return segments_meet(s, leader_, clearance);
    }

  private:
    bool wholly_beside(const PageSegment& s, int clearance) const {
        if (length_ == 0) return false;
        const double one =
            dx_ * (static_cast<double>(s.y1) - leader_.y1) - dy_ * (static_cast<double>(s.x1) - leader_.x1);
        const double other =
            dx_ * (static_cast<double>(s.y2) - leader_.y1) - dy_ * (static_cast<double>(s.x2) - leader_.x1);
        const double most = clearance * length_ * (1 + 1e-9) + 1e-6;
        return (one > most && other > most) || (one < -most && other < -most);
    }

    PageSegment leader_;
    double dx_, dy_, length_;
    bool upright_or_level_;
};

}  // namespace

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

// Whether the two segments cross each other at a point inside both, not at an end of either.
bool cross_inside(const PageSegment& a, const PageSegment& b) {
    return side_of(a, b.x1, b.y1) * side_of(a, b.x2, b.y2) < 0 &&
           side_of(b, a.x1, a.y1) * side_of(b, a.x2, a.y2) < 0;
}

// What a place costs the label, counted until it reaches `limit`. A text with a leader (`led`) reads
// with the line its leader ends on: what lies between it and its own line does not count.
Cost LabelPlacement::cost_of(const Label& l, const PageBox& box, const Cost& limit, bool beyond, bool led) {
    Cost cost;
    if (!inside(box, kFigureTextRoom)) cost.add(kOffThePage);
    if (beyond) cost.add(kBeyondItsLine);
    if (!(cost < limit) || box.empty()) return cost;
    // A level's text never reads above a higher level's text of its ladder.
    if (l.level() && !l.in_order(box)) {
        cost.add(kUnreadable);
        return cost;
    }
    add_line_costs(l, box, limit, cost);
    const int line_x = l.leeway.line_x;
    if (l.level() && !led && (box.x2 < line_x - 1 || box.x1 > line_x + 1) && cost < limit)
        add_gap_cost(l, box, limit, cost);
    if (cost < limit) add_text_costs(l, box, limit, cost, led);
    if ((l.level() || l.layer()) && beyond && !led && !l.stretch.empty() && cost < limit &&
        (l.layer() || box.y2 < l.stretch.y1 || box.y1 > l.stretch.y2))
        add_row_cost(l, box, limit, cost);
    return cost;
}

// The lines near the place.
void LabelPlacement::add_line_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    near_segments_within<kOwnClearance>(box, kReach, [&](const Segment& s, std::size_t id) {
        // (An upright or level line that the walk finds within its clearance by its extent meets the box.)
        if (!upright_or_level(s.segment) && !segment_meets_box(s.segment, box, s.clearance)) return true;
        const bool touching = segment_meets_box(s.segment, box, kTouchClearance);
        const bool heavy = s.segment.weight == kHeavyLine;
        if (l.level() && own_line(l.t, id) && !(l.off_own_line && s.owner == kNoRecord)) {
            if (touching) cost.add(kNearALine);
        } else if (l.letter()) {
            // A letter stands within its block's outline, off it however thin the block.
            if (!heavy)
                cost.add(kNearALine);
            else if (segment_meets_box(s.segment, box, 0))
                cost.add(kUnreadable);
            else
                cost.add(touching ? kTouchingAnOutline : kNearAnOutline);
        } else if (touching) {
            cost.add(kUnreadable);
        } else {
            cost.add(heavy ? kNearAnOutline : kNearALine);
        }
        return cost < limit;
    }, l.past_waiting);
}

// Nothing between a level's text and its own line: it would read as that other line's.
void LabelPlacement::add_gap_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost) {
    const int line_x = l.leeway.line_x;
    const PageBox gap = box.x2 < line_x ? PageBox{box.x2 + 1, box.y1, line_x - 1, box.y2}
                                        : PageBox{line_x + 1, box.y1, box.x1 - 1, box.y2};
    // (Each line that meets the gap has a point in it, so the buckets the gap covers hold it; and each adds
    // the same fault, so the order the look meets them in does not change what it counts.)
    near_segments_within<0>(gap, 0, [&](const Segment& s, std::size_t id) {
        if (!own_line(l.t, id) && segment_meets_box(s.segment, gap, 0))
            cost.add(kUnreadable);
        return cost < limit;
    }, l.past_waiting);
}

// The texts near the place: on one, or on its row running into one, it cannot be read; nor can a level's
// text on the row of another level's text, nearer end to end than a letter, where either stands off its
// line with a leader (`led`: this one).
void LabelPlacement::add_text_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost,
                                    bool led) {
    const int width = l.t.record->v[3];
    other_texts(l.t, box, std::max(kReach, width), [&](const PlacedText& o) {
        const bool off_line_row = l.level() && (o.pushed || led) && o.movable >= 0 &&
                                  is_level(leeway_of(o).kind) &&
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

// What a leader from a text's own line to its letters adds to the cost of the text's place: a line it
// crosses, a text it passes near; a heavy line (a block's outline, the frame), another leader or a text
// it would strike. The leaders of one ladder start near one another on their levels' lines and fan out to
// their columns: they may run near each other, but one that crosses another cannot be read.
Cost LabelPlacement::leader_cost(const PlacedText& t, const PageSegment& leader, Cost cost, const Cost& limit,
                                 std::size_t ladder) {
    const PageBox span = span_of(leader);
    const LeaderNear near(leader);
    const auto same_ladder = [&](const Segment& s) { return ladder != kNoRecord && s.ladder == ladder; };
    // Two leaders near each other read as one line between two texts. (The other leaders first: they are
    // few, and the likeliest to stand in the way.)
    for (const std::size_t g : leaders_) {
        const Segment& s = segments_[g];
        if (s.gone || (ladder != kNoRecord && waiting(g)) || own_line(t, g) ||
            out_of_reach(s.span, span, kLabelClearance))
            continue;
        if (same_ladder(s) ? !cross_inside(s.segment, leader) : !near.meets(s.segment, kLabelClearance))
            continue;
        cost.add(kUnreadable);
        if (!(cost < limit)) return cost;
    }
    near_segments_within<kTouchClearance>(span, kReach, [&](const Segment& s, std::size_t id) {
        if (s.record == kNoRecord || own_line(t, id)) return true;
        if (same_ladder(s)) {
            if (cross_inside(s.segment, leader)) cost.add(kUnreadable);
            return cost < limit;
        }
        if (!near.meets(s.segment, kTouchClearance)) return true;
        // A leader reads only where it crosses a line well across: one that runs along a line, grazes it
        // or ends on it reads as part of that line, and none crosses a heavy line.
        // (A line through the leader's start on its level's line is met there by any leader: the block's
        // outline that a stack's leaders start at, too.)
        const bool at_start =
            segment_meets_box(s.segment, {leader.x1, leader.y1, leader.x1, leader.y1}, kTouchClearance);
        if (!at_start && (s.segment.weight == kHeavyLine || !crosses_well(s.segment, leader)))
            cost.add(kUnreadable);
        else
            cost.add(kNearALine);
        return cost < limit;
    }, ladder != kNoRecord);
    if (cost < limit) add_leader_text_cost(t, leader, limit, cost);
    return cost;
}

// The texts a leader passes near or strikes.
void LabelPlacement::add_leader_text_cost(const PlacedText& t, const PageSegment& leader, const Cost& limit,
                                          Cost& cost) {
    other_texts(t, span_of(leader), kReach, [&](const PlacedText& o) {
        if (!segment_meets_box(leader, o.box, kLabelClearance)) return cost < limit;
        if (segment_meets_box(leader, o.box, kTouchClearance))
            cost.add(kUnreadable);
        else
            cost.add(kNearAText);
        return cost < limit;
    });
}

// Later labels keep clear of a leader as of any line.
std::size_t LabelPlacement::add_leader(const PageSegment& leader, std::size_t owner, std::size_t ladder) {
    const std::size_t id = add_segment(leader, kNoRecord);
    leaders_.push_back(id);
    segments_[id].owner = owner;
    segments_[id].ladder = ladder;
    segments_[id].leads = owner != kNoRecord;
    return id;
}

}  // namespace kova::engine::label_placement
