#pragma once
// The placement of a figure's labels: the figure's lines, cut into segments, and its texts, each kept in
// a grid of buckets; the labels placed one by one, each where it costs least.
//
// The cost of the placement, with S segments, T texts and K <= 1 + 4 * 100 + 1 + 8 * 12 places a label
// may take (a block letter with none clear on its rings at most kMostCells squared more): O(S * b + T * K
// * d), b the number of buckets along a segment (at most the grid's columns and rows) and d the number
// of segments and placed texts in the few buckets around one place, a count that each look stops early
// once the place costs as much as the best one found; a level's text that can be read nowhere on its
// line looks at up to 2 * kMostColumns times as many places off it, the nearest first (a heap of its
// places' next columns), each with the buckets along its leader. No label is tried against all others.
//
// Its parts, each in a file of its own: the costs of a place and of a leader (figure_label_costs.cpp),
// the choice of a place along a line and in a block (figure_label_placement.cpp), off a level's line
// (figure_off_line.cpp), the layer values' bands (figure_layer_bands.cpp), the order of the levels' texts
// off their lines (figure_level_order.cpp), and the figure written with the labels at their places
// (figure_labels.cpp).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/common/figure_label_cost.h"
#include "engines/common/figure_label_places.h"
#include "engines/common/figure_labels.h"
#include "engines/common/figure_off_line_places.h"
#include "engines/common/figure_page_grid.h"
#include "report_records/drawing_file.h"
#include "report_records/drawing_records.h"

namespace kova::engine::label_placement {

inline bool inside(const PageBox& box, const PageBox& room) {
    return !box.empty() && box.x1 >= room.x1 && box.x2 <= room.x2 && box.y1 >= room.y1 && box.y2 <= room.y2;
}

// The letter's room wholly inside the outline: its corners inside and no edge of the outline across it.
bool inside_outline(const PageBox& box, const std::vector<PageSegment>& outline);

// Marks a text or a leader that belongs to no record.
inline constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// Whether a segment of the figure (of `record`, kNoRecord for a leader) may be a level's line: a thin
// line of constant page x, not a leader.
inline bool level_line(const PageSegment& s, std::size_t record) {
    return record != kNoRecord && s.weight != kHeavyLine && s.x1 == s.x2;
}

// How far around a place the buckets are looked into: the widest clearance of a line or a text.
inline constexpr int kReach = 64;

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

inline PageBox box_of(const PlacedText& t, int x, int y) {
    const DrawingRecord& r = *t.record;
    return text_box(x, y, r.v[2], r.v[3], r.v[4], r.text);
}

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

// Of a text's leaders, the one that costs least with the text, where that is below a limit.
struct LeaderChoice {
    Cost cost;
    PageSegment leader;
    bool found = false;
};

// Of a text's leaders, way(0) to way(kLeaderWays - 1), the first that costs least with the text
// (text_cost), where it costs less than the limit; leader_cost(way, leader, text_cost, limit) counts what a
// leader adds, up to the limit. One that costs no more than `enough` ends the look (one that adds
// nothing to the text's cost does).
template <class W, class F>
LeaderChoice cheapest_leader(W&& way, const Cost& text_cost, const Cost& limit, const Cost& enough,
                             F&& leader_cost) {
    LeaderChoice best{limit, {}, false};
    for (int k = 0; k < kLeaderWays; ++k) {
        const PageSegment leader = way(k);
        const Cost cost = leader_cost(k, leader, text_cost, best.cost);
        if (cost < best.cost) best = {cost, leader, true};
        if (best.found && !(enough < best.cost)) break;
    }
    return best;
}

// Whether the two segments cross each other, each passing the other by more than the touch clearance
// at both ends, at an angle of at least 30 degrees.
bool crosses_well(const PageSegment& a, const PageSegment& b);

// Ends the run: a label's record is not where the figure wrote it.
[[noreturn]] void lost_label();

// The part of the page beyond the box on its side `side` (1: toward larger page x), up to the frame.
PageBox beyond_on_side(const PageBox& box, int side);

// Whether the two boxes share rows of the page (page y).
inline bool share_rows(const PageBox& a, const PageBox& b) {
    return a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Whether two levels' texts, each with the page x of its level's line, read upside down: the text of the
// higher level (the line at the smaller page x) stands wholly below the other.
inline bool upside_down(int line_a, const PageBox& a, int line_b, const PageBox& b) {
    return (line_a < line_b && a.x1 > b.x2) || (line_b < line_a && b.x1 > a.x2);
}

// Where a level's text reads in the order of the texts of its group: not wholly above the text of a higher
// level (its letters reaching at least to where the lowest of those begins, down_to), nor wholly below the
// text of a lower one (beginning no lower than where the highest of those ends, up_to).
struct InOrder {
    int down_to = std::numeric_limits<int>::min(), up_to = std::numeric_limits<int>::max();
    bool holds(const PageBox& box) const { return box.x2 >= down_to && box.x1 <= up_to; }
    // Whether no place farther from the line on its side `away` (1: toward larger page x) holds.
    bool lost_beyond(const PageBox& box, int away) const {
        return away > 0 ? box.x1 > up_to : box.x2 < down_to;
    }
    // Where both hold.
    InOrder within(const InOrder& o) const {
        return {down_to > o.down_to ? down_to : o.down_to, up_to < o.up_to ? up_to : o.up_to};
    }
};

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
    // A level's own lines: the line records drawn right before its text.
    bool own_line(const PlacedText& t, std::size_t segment) const {
        const std::size_t k = segments_[segment].record;
        return k < t.record_index && k + static_cast<std::size_t>(leeway_of(t).own_lines) >= t.record_index;
    }
    PageBox own_stretch(const PlacedText& t) const;
    // The label of a text that may move: a level's with its own line's stretch, a layer's value with its
    // band.
    Label label_of(PlacedText& t) const {
        Label l{t, leeway_of(t)};
        if (l.level()) l.stretch = own_stretch(t);
        if (l.layer()) l.stretch = l.leeway.band;
        return l;
    }
    // Calls f with each segment (of the figure, or a leader) kept in a bucket that the area, grown by the
    // margin, covers, once each, with its number, until f returns false.
    template <class F>
    void near_segments(const PageBox& area, int margin, F&& f) {
        segment_visits_.next();
        segment_grid_.visit(area, margin, [&](int id) {
            const std::size_t g = static_cast<std::size_t>(id);
            return !segment_visits_.first(id) || segments_[g].gone || f(segments_[g], g);
        });
    }
    // Calls f with each text placed so far or staying (not t, none left out) kept in a bucket that the
    // area, grown by the margin, covers, once each, until f returns false.
    template <class F>
    void other_texts(const PlacedText& t, const PageBox& area, int margin, F&& f) {
        text_visits_.next();
        text_grid_.visit(area, margin, [&](int id) {
            if (!text_visits_.first(id)) return true;
            const PlacedText& o = texts_[static_cast<std::size_t>(id)];
            return &o == &t || o.dropped || f(o);
        });
    }

    // The costs of a place (figure_label_costs.cpp).
    // An unreadable fault, from a line of the figure or a text that stays (`fixed`: one that no later
    // placement takes away) or not.
    void add_unreadable(Cost& cost, CostTier tier, bool fixed) {
        cost.add(tier);
        if (fixed) fixed_fault_ = true;
    }
    // Whether a cost counted since it was last cleared met such a fixed fault.
    bool fixed_fault_ = false;
    // A place off a level's line among the places of its text (whose level lines on its rows are found
    // once for all its columns).
    struct OffLinePlace {
        OffLinePlaces& places;
        const OffLinePlaces::Place& place;
    };
    Cost cost_of(const Label& l, const PageBox& box, const Cost& limit, bool beyond, bool led = false,
                 const OffLinePlace* off_line = nullptr);
    void add_line_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_gap_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_text_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_row_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_other_level_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost,
                              const OffLinePlace* off_line);
    const std::vector<int>& level_lines_on_rows(const Label& l, OffLinePlaces& places,
                                                const OffLinePlaces::Place& n);
    // The leader of a text off its line.
    Cost leader_cost(const PlacedText& t, const PageSegment& leader, Cost cost, const Cost& limit);
    LeaderChoice cheapest_leader_to(const Label& l, const PageBox& box, const Cost& text_cost,
                                    const Cost& limit, const Cost& enough, std::uint8_t* faults = nullptr);
    void add_leader_text_cost(const PlacedText& t, const PageSegment& leader, const Cost& limit, Cost& cost);
    void add_leader(const PageSegment& leader);

    // The choice of a place (figure_label_placement.cpp).
    void place(Label& l);
    bool keep_readable_place(Label& l);
    bool in_room(const Label& l, const PageBox& box) const {
        return l.leeway.room.empty() || inside_outline(box, l.leeway.room);
    }
    void try_place(Label& l, Choice& c, int x, int y, bool roomed, bool beyond);
    void choose_on_line(Label& l, Choice& c, const std::vector<Place>& places);
    void take_nearest_skipped(Label& l, Choice& c, const Place& p, const Cost& least);
    std::vector<std::pair<int, int>> struck_rows(const Label& l, int x, int from, int to);
    void choose_in_block(Label& l, Choice& c);

    // Off a level's line (figure_off_line.cpp).
    void choose_off_line(Label& l, Choice& c);
    bool look_off_line(Label& l, Choice& c, const InOrder* kept, const InOrder& must);
    OffLinePlaces& off_line_places_of(const Label& l);
    std::vector<std::size_t> placed_on_rows(const Label& l);
    // The nearest readable place off the line: its leader's length squared, whether one was found and
    // whether it keeps the order.
    struct Nearest {
        std::uint64_t length = 0;
        bool found = false, in_order = false;
    };
    Nearest nearest_readable(Label& l, OffLinePlaces& places, const InOrder* order,
                             std::vector<OffLinePlaces::Place>& seen);
    void choose_near(Label& l, Choice& c, OffLinePlaces& places,
                     const std::vector<OffLinePlaces::Place>& seen, std::uint64_t shortest);
    bool readable_leader(Label& l, const PageBox& box, std::uint8_t& faults);
    void try_off_line(Label& l, Choice& c, Cost& off_best, OffLinePlaces& places,
                      const OffLinePlaces::Place& n);
    void take_led_place(Label& l, Choice& c, Cost& off_best, int x, int y, const LeaderChoice& leader);

    // The layer values' bands (figure_layer_bands.cpp): a layer's two values one after the other along
    // its band, a value beside its band.
    bool pair_along_band(std::size_t other, std::size_t i);
    bool end_of_slide(PlacedText& t, int way);
    void choose_beside_band(Label& l, Choice& c);
    void try_beside_band(Label& l, Choice& c, Cost& off_best, int x, int y, int side);
    bool band_closed_on(const PageBox& band, int side);
    Cost band_leader_cost(const Label& l, const PageSegment& leader, Cost cost, const Cost& limit);
    void add_outside_bands_cost(const PageBox& box, int side, const Cost& limit, Cost& cost);

    // The order of the texts off their lines (figure_level_order.cpp).
    void keep_levels_in_order();
    std::vector<std::vector<std::size_t>> led_groups() const;
    void keep_group_in_order(const std::vector<std::size_t>& group);
    bool put_in_order(const std::vector<std::size_t>& group, std::size_t a, std::size_t b, int before);
    void follow_firsts();
    int inverted_pairs(const std::vector<std::size_t>& group) const;
    bool exchange_places(std::size_t a, std::size_t b);
    bool take_led_place_at(std::size_t i, int x, int y);
    void stand_off_line(std::size_t i, int x, int y);
    InOrder in_order_of(const PlacedText& t, const std::vector<std::size_t>& group) const;
    void find_stack_ends();
    void keep_stack_ends(const std::vector<std::size_t>& group);
    InOrder within_stack(std::size_t i) const;
    // Each level's text's stack, the level lines that share rows with its own: the text of its highest level
    // or of its lowest, whichever lies farther from its own level (kNoRecord for the other, and where it is
    // that level itself).
    struct StackEnds {
        std::size_t top = kNoRecord, bottom = kNoRecord;
    };
    std::vector<StackEnds> stack_ends_;
    bool out_of_order_beside(const Label& l, const PageBox& box);
    bool place_again_in_order(std::size_t i, const std::vector<std::size_t>& group);
    // A text off its line as it stood, with its leader, to be put back.
    struct LedText {
        PlacedText text;
        std::size_t leader;
    };
    LedText lift(std::size_t i);
    void put_back(std::size_t i, const LedText& was);
    std::vector<std::size_t> leader_of_;   // each text's leader among the segments, kNoRecord for none
    std::vector<std::size_t> led_levels_;  // the levels' texts placed off their lines, in the order placed
    // Each level's text's places off its line, once it looked at them (what the figure's own lines and the
    // texts that stay make of each is kept for its next look).
    std::vector<std::unique_ptr<OffLinePlaces>> off_line_places_;
    // While a text off its line looks first for a place in the order of the levels' texts beside it.
    bool keep_order_beside_ = false;
    // While a text off its line is placed: where it must stand, in its stack (and where it is placed again,
    // in the order of its group); whether that kept it from a place it looked at.
    const InOrder* in_order_ = nullptr;
    bool held_back_ = false;

    const DrawingRecords& figure_;
    const std::vector<FigureLabels::Movable>& movable_;
    std::vector<Segment> segments_;
    std::vector<std::size_t> segment_begin_;  // each record's first segment, and the end
    std::vector<PlacedText> texts_;
    std::vector<std::size_t> level_lines_;     // the figure's segments that may be a level's line
    std::vector<std::size_t> leaders_;         // the leaders among the segments (some taken back: gone)
    std::vector<std::size_t> text_of_record_;  // each record's text, kNoRecord for one that is no text
    PageGrid segment_grid_, text_grid_;
    Visits segment_visits_{0}, text_visits_{0};
};

}  // namespace kova::engine::label_placement
