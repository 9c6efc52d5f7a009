// The order of the levels' texts that stand off their lines: top to bottom, as their levels lie.
#include <algorithm>
#include <utility>

#include "engines/common/figure_label_placement.h"
#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

namespace {

// The texts (given in their order) joined into groups whose stretches share rows, until none is left to
// join: each group in the texts' order, the groups in the order of their first texts.
std::vector<std::vector<std::size_t>> groups_sharing_rows(const std::vector<std::size_t>& texts,
                                                          const std::vector<PageBox>& stretch) {
    std::vector<int> group_of(stretch.size(), -1);
    int groups = 0;
    for (const std::size_t i : texts) {
        if (group_of[i] >= 0) continue;
        group_of[i] = groups;
        std::vector<std::size_t> open{i};
        while (!open.empty()) {
            const std::size_t k = open.back();
            open.pop_back();
            for (const std::size_t j : texts)
                if (group_of[j] < 0 && share_rows(stretch[j], stretch[k])) {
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

}  // namespace

// The levels' texts that stand off their lines read in their levels' order, top to bottom (the higher
// level at the smaller page x): where two of one group of level lines (lines whose stretches share rows)
// read upside down, they exchange places when both can still be read there, with leaders of their own,
// and the group then holds fewer such pairs. Placing them in order from the start would not do: a text
// placed early takes the place that a later one needs, and the later one is forced out of order.
void LabelPlacement::keep_levels_in_order() {
    const std::vector<std::vector<std::size_t>> groups = led_groups();
    if (groups.empty()) return;
    for (const std::vector<std::size_t>& group : groups) keep_group_in_order(group);
    follow_firsts();
}

// The groups of the levels' texts off their lines, each in the order of the texts: texts whose own lines
// share rows, joined until none is left to join. None where fewer than two texts stand off their lines.
std::vector<std::vector<std::size_t>> LabelPlacement::led_groups() const {
    std::vector<std::size_t> led;
    for (const std::size_t i : led_levels_)
        if (!texts_[i].dropped) led.push_back(i);
    std::sort(led.begin(), led.end());
    if (led.size() < 2) return {};
    std::vector<PageBox> stretch(texts_.size());
    for (const std::size_t i : led) stretch[i] = own_stretch(texts_[i]);
    return groups_sharing_rows(led, stretch);
}

// The pairs looked at in turn, again while a look put one in order: a pair that cannot be put in order is
// looked at once more only after another pair was (each change leaves fewer pairs upside down: at most as
// many changes as pairs).
void LabelPlacement::keep_group_in_order(const std::vector<std::size_t>& group) {
    for (bool changed = true; changed;) {
        changed = false;
        int before = inverted_pairs(group);
        for (std::size_t u = 0; u < group.size() && before > 0; ++u)
            for (std::size_t v = 0; v < group.size() && before > 0; ++v)
                if (put_in_order(group, group[u], group[v], before)) {
                    changed = true;
                    before = inverted_pairs(group);
                }
    }
}

// Where a (the higher level) reads upside down with b, the two exchange places, or else either is placed
// again where it keeps the order of the others; true where the group then holds fewer pairs upside down
// than `before`, else both go back to where they stood.
bool LabelPlacement::put_in_order(const std::vector<std::size_t>& group, std::size_t a, std::size_t b,
                                  int before) {
    const PlacedText &ta = texts_[a], &tb = texts_[b];
    const int line_a = leeway_of(ta).line_x, line_b = leeway_of(tb).line_x;
    if (!(line_a < line_b && upside_down(line_a, ta.box, line_b, tb.box))) return false;
    const LedText was_a{ta, leader_of_[a]}, was_b{tb, leader_of_[b]};
    if (!exchange_places(a, b)) {
        if (!place_again_in_order(a, group) && !place_again_in_order(b, group)) return false;
    }
    if (inverted_pairs(group) < before) return true;
    put_back(a, was_a);
    put_back(b, was_b);
    return false;
}

// Each level's text's stack, the level lines that share rows with its own (joined until none is left to
// join), and the text at the end of the stack farther from its own level.
void LabelPlacement::find_stack_ends() {
    std::vector<std::size_t> levels;
    std::vector<PageBox> stretch(texts_.size());
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].movable >= 0 && is_level(leeway_of(texts_[i]).kind)) {
            stretch[i] = own_stretch(texts_[i]);
            if (!stretch[i].empty()) levels.push_back(i);
        }
    stack_ends_.assign(texts_.size(), {});
    for (const std::vector<std::size_t>& group : groups_sharing_rows(levels, stretch)) keep_stack_ends(group);
}

// Each text of the group: the text of the group's highest level where its own level lies nearer the lowest,
// else of its lowest (of texts of one level, the first); none where it is that level itself.
void LabelPlacement::keep_stack_ends(const std::vector<std::size_t>& group) {
    std::size_t top = group.front(), bottom = group.front();
    for (const std::size_t j : group) {
        const int line = leeway_of(texts_[j]).line_x;
        if (line < leeway_of(texts_[top]).line_x) top = j;
        if (line > leeway_of(texts_[bottom]).line_x) bottom = j;
    }
    const int highest = leeway_of(texts_[top]).line_x, lowest = leeway_of(texts_[bottom]).line_x;
    for (const std::size_t j : group) {
        const int line = leeway_of(texts_[j]).line_x;
        const bool nearer_top = line - highest < lowest - line;
        stack_ends_[j] = {line > highest && !nearer_top ? top : kNoRecord,
                          line < lowest && nearer_top ? bottom : kNoRecord};
    }
}

// Where the text i stands within its stack: not past the text at its far end (wholly below the lowest
// level's text, or wholly above the highest's), where it would read as that level's.
InOrder LabelPlacement::within_stack(std::size_t i) const {
    InOrder stack;
    const StackEnds& ends = stack_ends_[i];
    const auto standing = [&](std::size_t k) {
        return k != kNoRecord && !texts_[k].dropped && !texts_[k].box.empty();
    };
    if (standing(ends.top)) stack.down_to = texts_[ends.top].box.x1;
    if (standing(ends.bottom)) stack.up_to = texts_[ends.bottom].box.x2;
    return stack;
}

// A label drawn twice follows its first to its new place.
void LabelPlacement::follow_firsts() {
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

// The text i off its line lifted from its place, with its leader: neither stands in the way of another.
LabelPlacement::LedText LabelPlacement::lift(std::size_t i) {
    const LedText was{texts_[i], leader_of_[i]};
    texts_[i].dropped = true;
    segments_[leader_of_[i]].gone = true;
    return was;
}

// The text i back where it stood, with its leader; the leader it has now taken back.
void LabelPlacement::put_back(std::size_t i, const LedText& was) {
    segments_[leader_of_[i]].gone = true;
    texts_[i] = was.text;
    leader_of_[i] = was.leader;
    segments_[was.leader].gone = false;
}

// Where the text reads in the order of the texts of its group placed so far (upside_down with none).
InOrder LabelPlacement::in_order_of(const PlacedText& t, const std::vector<std::size_t>& group) const {
    const int line_x = leeway_of(t).line_x;
    InOrder order;
    for (const std::size_t j : group) {
        const PlacedText& o = texts_[j];
        if (&o == &t || o.dropped) continue;
        const int line = leeway_of(o).line_x;
        if (line < line_x) order.down_to = std::max(order.down_to, o.box.x1);
        if (line > line_x) order.up_to = std::min(order.up_to, o.box.x2);
    }
    return order;
}

// Whether the text at `box` would read upside down with a level's text that shares its rows.
bool LabelPlacement::out_of_order_beside(const Label& l, const PageBox& box) {
    const int line_x = l.leeway.line_x;
    bool inverted = false;
    other_texts(l.t, {kFigureFrame.x1, box.y1, kFigureFrame.x2, box.y2}, 0, [&](const PlacedText& o) {
        if (o.movable < 0 || !is_level(leeway_of(o).kind) || !share_rows(o.box, box)) return true;
        if (!o.led) {
            const PageBox stretch = own_stretch(o);
            if (!stretch.empty() && share_rows(o.box, stretch)) return true;
        }
        inverted = upside_down(leeway_of(o).line_x, o.box, line_x, box);
        return !inverted;
    });
    return inverted;
}

// The text i placed again off its line, where it reads in order with the others of its group (the place
// that costs least, as when it was first placed); false, and it stays, where none can be read.
bool LabelPlacement::place_again_in_order(std::size_t i, const std::vector<std::size_t>& group) {
    PlacedText& t = texts_[i];
    const LedText was = lift(i);
    t.led = false;
    Label l = label_of(t);
    Choice c;
    const InOrder order = in_order_of(t, group);
    in_order_ = &order;
    choose_off_line(l, c);
    in_order_ = nullptr;
    if (!t.led) {
        put_back(i, was);
        return false;
    }
    stand_off_line(i, c.x, c.y);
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
    // Both lifted: neither, nor its leader, stands in the way of the other.
    const LedText was_a = lift(a), was_b = lift(b);
    // The anchor that puts a text's middle where the other's middle stands.
    const auto anchor_at = [](const PlacedText& t, const PlacedText& other) {
        return std::pair{t.x + (other.box.x1 + other.box.x2 - t.box.x1 - t.box.x2) / 2,
                         t.y + (other.box.y1 + other.box.y2 - t.box.y1 - t.box.y2) / 2};
    };
    const auto [ax, ay] = anchor_at(was_a.text, was_b.text);
    const auto [bx, by] = anchor_at(was_b.text, was_a.text);
    // Each where the other's middle stood; else each on its own rows, at the other's page x.
    for (const bool own_rows : {false, true}) {
        if (take_led_place_at(a, ax, own_rows ? was_a.text.y : ay)) {
            if (take_led_place_at(b, bx, own_rows ? was_b.text.y : by)) return true;
            lift(a);
        }
    }
    put_back(a, was_a);
    put_back(b, was_b);
    return false;
}

// The text i at (x, y) off its line where it can be read there, with the leader of the three ways that
// costs least (as where it was placed); it joins the texts and its leader the lines.
bool LabelPlacement::take_led_place_at(std::size_t i, int x, int y) {
    PlacedText& t = texts_[i];
    const Label l = label_of(t);
    const PageBox box = box_of(t, x, y);
    if (l.stretch.empty() || box.empty()) return false;
    const InOrder stack = within_stack(i);
    in_order_ = &stack;
    const Cost text_cost = cost_of(l, box, kFirstUnreadable, false, true);
    in_order_ = nullptr;
    if (!(text_cost < kFirstUnreadable)) return false;
    const LeaderChoice leader = cheapest_leader_to(l, box, text_cost, kFirstUnreadable, text_cost);
    if (!leader.found) return false;
    t.leader = leader.leader;
    add_leader(leader.leader);
    stand_off_line(i, x, y);
    return true;
}

// The text i standing off its line at (x, y) among the texts, its leader the line added last.
void LabelPlacement::stand_off_line(std::size_t i, int x, int y) {
    PlacedText& t = texts_[i];
    t.x = x;
    t.y = y;
    t.box = box_of(t, x, y);
    t.dropped = false;
    text_grid_.add_box(t.box, 0, static_cast<int>(i));
    leader_of_[i] = segments_.size() - 1;
}

}  // namespace kova::engine::label_placement
