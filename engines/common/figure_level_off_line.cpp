// An elevation's text that its ladder cannot hold and that can be read nowhere by its own line: off its line,
// with a thin leader straight across to it, rather than left out.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engines/common/figure_label_placement.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

// Each elevation's text its ladder left out, top to bottom, off its line where it can be read there (the
// texts that stand keep their places; a figure that left none out looks at none). A text drawn where one
// that found no place was drawn, its letters as many and as large, its own line and its bounds the same,
// finds none either while nothing stands anew (the levels a section squeezed to a line draws at one page
// x): it is not looked for again.
void LabelPlacement::stand_left_out_off_line(std::vector<Rung>& ladder) {
    if (!left_out_) return;
    std::vector<OffLineLook> failed;  // since the last text stood
    for (Rung& r : ladder) {
        if (!r.placed || !texts_[r.text].dropped) continue;
        mark_water_lines();
        const OffLineLook look = off_line_look(r);
        if (std::find(failed.begin(), failed.end(), look) != failed.end()) continue;
        if (stand_off_line(r, look))
            failed.clear();
        else
            failed.push_back(look);
    }
}

// The water levels' own lines as drawn (a chain's) and their symbols (the lines drawn right after a water
// level's text), which no leader off a line comes near: marked once, where a text is first looked for.
void LabelPlacement::mark_water_lines() {
    if (!water_lines_.empty()) return;
    water_lines_.assign(segments_.size(), kNotWater);
    for (const PlacedText& t : texts_) {
        if (t.movable < 0) continue;
        const LabelLeeway& lw = leeway_of(t);
        if (lw.ladder.chained && lw.own_lines > 0) {
            const auto [from, to] = own_segments(t);
            for (std::size_t g = from; g < to; ++g) water_lines_[g] = kChainLine;
        }
        if (lw.kind == LabelKind::kWater) {
            const std::size_t end = std::min(t.record_index + 1 + kWaterMarkLines, figure_.records.size());
            for (std::size_t g = segment_begin_[t.record_index + 1]; g < segment_begin_[end]; ++g)
                water_lines_[g] = kWaterMark;
        }
    }
}

// The look for a place of the text off its line, but the figure: where the text and its own line are
// drawn, its letters, its places along the line and its bounds.
LabelPlacement::OffLineLook LabelPlacement::off_line_look(const Rung& r) const {
    const PlacedText& t = texts_[r.text];
    const LabelLeeway& lw = leeway_of(t);
    const PageBox stretch = own_stretch(t);
    const Bounds b = order_bounds(ladders_[r.ladder], r.index);
    return {.x = t.design_x,
            .y = t.design_y,
            .box_x1 = t.box.x1 - t.design_x,
            .box_y1 = t.box.y1 - t.design_y,
            .box_x2 = t.box.x2 - t.design_x,
            .box_y2 = t.box.y2 - t.design_y,
            .size = t.record->v[2],
            .width = t.record->v[3],
            .line_x = lw.line_x,
            .line_from = stretch.y1,
            .line_to = stretch.y2,
            .forward = lw.forward,
            .back = lw.back,
            .across_x = lw.across_x,
            .step_y = lw.step_y,
            .rings = lw.rings,
            .ring = lw.ring,
            .own_lines = lw.own_lines,
            .own_lines_bend = lw.ladder.own_lines_bend,
            .middle_from = b.middle_from,
            .middle_to = b.middle_to};
}

// Off its line, its letters' middle between those of the texts of its ladder standing above and below it
// (the bounds its look found): at its places along its line on either side (as any label slides along its
// line; not beyond the line's end), moved away from the line column by column, half a letter a column (at
// least kColumnStep) and as far as a layer's value beside its band may stand, with a thin leader from its
// line straight across to the letters at the middle of the rows the two share. The nearest column that
// holds a place where it can be read, or one at most kMoreColumns farther whose place costs less (the
// nearer and the nearer along the line where two cost alike). Only a text whose own line stays where it is
// drawn (it does not bend to a column) is stood so; false where none can be read.
bool LabelPlacement::stand_off_line(Rung& r, const OffLineLook& look) {
    PlacedText& t = texts_[r.text];
    const LabelLeeway& lw = leeway_of(t);
    Label l = label_of(t);
    const PageBox& stretch = l.stretch;  // its own line
    if (lw.ladder.own_lines_bend || stretch.empty() || t.box.empty()) return false;
    l.middle_from = look.middle_from;
    l.middle_to = look.middle_to;
    const int line_x = lw.line_x, step = std::max(kColumnStep, t.record->v[2] / 2);
    // Its rows, each with the side of the line it lies on.
    struct Row {
        int dx, dy, side;
        bool closed = false;  // no place farther that way can be read
    };
    std::vector<Row> rows;
    for (const Place& p : label_places(lw, {}, true, false)) {
        const PageBox box = box_of(t, t.design_x + p.dx, t.design_y + p.dy);
        if (box.x2 < line_x) rows.push_back({p.dx, p.dy, -1});
        if (box.x1 > line_x) rows.push_back({p.dx, p.dy, 1});
    }
    Choice c;
    PageSegment chosen{};
    const int most = kMostColumns * kColumnStep / step;
    for (int column = 1, last = most; column <= last; ++column) {
        for (Row& row : rows) {
            if (row.closed) continue;
            const int x = t.design_x + row.dx + row.side * column * step, y = t.design_y + row.dy;
            const PageBox box = box_of(t, x, y);
            const int lo = std::max(box.y1, stretch.y1), hi = std::min(box.y2, stretch.y2);
            // Beyond the frame, or its middle past the bounds the way it moves, it stays so farther on.
            const int m = middle(box);
            row.closed = lo > hi || (row.side > 0 ? box.x2 > kFigureTextRoom.x2 || m > l.middle_to
                                                  : box.x1 < kFigureTextRoom.x1 || m < l.middle_from);
            if (row.closed || !l.in_order(box)) continue;
            const int ly = (lo + hi) / 2;
            const PageSegment leader{line_x, ly, row.side > 0 ? box.x1 - kLeaderGap : box.x2 + kLeaderGap, ly,
                                     kLeaderWeight};
            const Cost limit = c.found ? c.best : kFirstUnreadable;
            Cost cost = cost_of(l, box, limit, false, true);
            if (cost < limit) add_other_levels_cost(t, box, limit, cost);
            if (!(cost < limit)) continue;
            // A leader that meets what it cannot cross meets it however far it runs on.
            row.closed = leader_blocked(t, leader);
            if (row.closed) continue;
            cost = leader_cost(t, leader, cost, limit);
            if (!(cost < limit)) continue;
            c.offer(x, y, cost);
            chosen = leader;
        }
        if (c.found && last == most) last = std::min(most, column + kMoreColumns);
    }
    if (!c.found) return false;
    stand_at(t, c.x, c.y);
    t.dropped = false;
    t.led = true;
    t.leader = chosen;
    r.added.push_back(add_leader(chosen, r.text, r.ladder));
    text_grid_.add_box(t.box, 0, static_cast<int>(r.text));
    return true;
}

// Another level's line within kOtherLevelGap of the letters: the text would read as that level's.
void LabelPlacement::add_other_levels_cost(const PlacedText& t, const PageBox& box, const Cost& limit,
                                           Cost& cost) {
    const PageBox near{box.x1 - kOtherLevelGap, box.y1, box.x2 + kOtherLevelGap, box.y2};
    near_segments_within<0>(near, kReach, [&](const Segment& s, std::size_t id) {
        if (level_line(s.segment, s.record) && !own_line(t, id) && segment_meets_box(s.segment, near, 0))
            cost.add(kUnreadable);
        return cost < limit;
    });
}

// Whether the leader of a text off its line (straight along page x) meets what no leader may: another
// leader (within a clearance), a line that leads to another level's text (its own line bent to a column)
// or a water chain's line, a heavy line, a text, a water level's symbol (within a clearance), or a line or a
// leader that runs along page x nearer than a letter (an arrow of a load, say): it would read as one of
// those. Each of these it meets however far it runs on from its start. (Where it starts on its level's
// line, any line across page x through that point meets it: the levels drawn at one page x.)
bool LabelPlacement::leader_blocked(const PlacedText& t, const PageSegment& leader) {
    const PageBox span = span_of(leader), start{leader.x1, leader.y1, leader.x1, leader.y1};
    const int letter = t.record->v[2];
    const PageBox along{span.x1, span.y1 - letter, span.x2, span.y2 + letter};
    const auto runs_along = [&](const PageSegment& g) {
        return 2 * std::abs(g.y2 - g.y1) < std::abs(g.x2 - g.x1) && segment_meets_box(g, along, 0);
    };
    for (const std::size_t g : leaders_) {
        const Segment& s = segments_[g];
        if (!s.gone && !own_line(t, g) && !out_of_reach(s.span, along, 0) &&
            (runs_along(s.segment) || segments_meet(s.segment, leader, kLabelClearance)))
            return true;
    }
    bool blocked = false;
    near_segments(along, kReach, [&](const Segment& s, std::size_t id) {
        if (s.record == kNoRecord || own_line(t, id)) return true;
        if (runs_along(s.segment))
            blocked = true;
        else if (water_line(id) == kWaterMark)
            blocked = segments_meet(s.segment, leader, kLabelClearance);
        else if (s.owner != kNoRecord || water_line(id) == kChainLine)
            blocked = segments_meet(s.segment, leader, 0) && !segment_meets_box(s.segment, start, 0);
        else if (s.segment.weight == kHeavyLine)
            blocked = segments_meet(s.segment, leader, kTouchClearance) &&
                      !segment_meets_box(s.segment, start, kTouchClearance);
        return !blocked;
    });
    if (blocked) return true;
    other_texts(t, span, kReach, [&](const PlacedText& o) {
        blocked = segment_meets_box(leader, o.box, kTouchClearance);
        return !blocked;
    });
    return blocked;
}

}  // namespace kova::engine::label_placement
