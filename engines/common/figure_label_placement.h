#pragma once
// The placement of a figure's labels: the figure's lines, cut into segments, and its texts, each kept in
// a grid of buckets; the loads' values, piece numbers and block letters placed one by one, each where it
// costs least, then the levels' texts laid as one ladder a side, then the lesser labels as the first.
//
// The cost of the placement, with S segments, T texts and K <= 1 + 4 * 100 + 1 + 8 * 12 places a label
// may take (a block letter with none clear on its rings at most kMostCells squared more): O(S * b + T * K
// * d), b the number of buckets along a segment (at most the grid's columns and rows) and d the number
// of segments and placed texts in the few buckets around one place, a count that each look stops early
// once the place costs as much as the best one found. A side's ladder of n texts sorts them once (O(n log
// n)); where it is laid again, each text's blocked columns are found in one sweep over what stands in its
// rows (O(d log d)), the least lay is pooled in O(n), and where it meets a blocked column or crosses a water
// chain's leader laid around them in O(n * W), W the frame's width in page units (a constant), at most a
// few times over (twice more where bending in the chains' rows is tried; from a text on again where it
// turns out unreadable at its own middle, at most once a text).
// No label is tried against all others.
//
// Its parts, each in a file of its own: the costs of a place and of a leader (figure_label_costs.cpp),
// the choice of a place along a line and in a block (figure_label_placement.cpp), the ladders of the levels'
// texts (figure_level_ladder.cpp), the layer values' bands (figure_layer_bands.cpp), and the figure
// written with the labels at their places (figure_labels.cpp).

#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engines/common/figure_ladder_solve.h"
#include "engines/common/figure_label_cost.h"
#include "engines/common/figure_label_places.h"
#include "engines/common/figure_label_types.h"
#include "engines/common/figure_page_grid.h"
#include "report_records/drawing_file.h"
#include "report_records/drawing_records.h"

namespace kova::engine::label_placement {

inline bool inside(const PageBox& box, const PageBox& room) {
    return !box.empty() && box.x1 >= room.x1 && box.x2 <= room.x2 && box.y1 >= room.y1 && box.y2 <= room.y2;
}

// The letter's room wholly inside the outline: its corners inside and no edge of the outline across it.
bool inside_outline(const PageBox& box, const std::vector<PageSegment>& outline);

// Marks a text or a leader that belongs to no record, and a segment or a text of no ladder.
inline constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// Whether a segment of the figure (of `record`, kNoRecord for a leader) may be a level's line: a thin
// line of constant page x, not a leader.
inline bool level_line(const PageSegment& s, std::size_t record) {
    return record != kNoRecord && s.weight != kHeavyLine && s.x1 == s.x2;
}

// How far around a place the buckets are looked into: the widest clearance of a line or a text.
inline constexpr int kReach = 64;

// A level's text pushed along its ladder or off its line keeps this far from another level's line beside
// it, so that it reads as its own leader's (which runs a fifth of a letter from its letters).
inline constexpr int kOtherLevelGap = 2 * kLabelClearance;

struct PlacedText {
    const DrawingRecord* record = nullptr;
    std::size_t record_index = 0;
    bool dropped = false;
    int design_x = 0, design_y = 0;
    int x = 0, y = 0;
    PageBox box;
    int movable = -1;       // index among the labels that may move, -1 for a text that stays
    bool twin = false;      // drawn a second time at the place of an earlier label
    bool led = false;       // with a thin leader: a layer's value beside its band, an elevation off its line
    PageSegment leader;
    // A level's text pushed along its ladder: the lines that lead to it from its level (its own lines bent,
    // or a thin leader from its level's line).
    bool pushed = false;
    std::vector<PageSegment> ladder_leader;
};

// The page x of the middle of the letters.
inline int middle(const PageBox& b) {
    return (b.x1 + b.x2) / 2;
}

inline PageBox box_of(const PlacedText& t, int x, int y) {
    const DrawingRecord& r = *t.record;
    return text_box(x, y, r.v[2], r.v[3], r.v[4], r.text);
}

// The text standing with its anchor at (x, y).
inline void stand_at(PlacedText& t, int x, int y) {
    t.x = x;
    t.y = y;
    t.box = box_of(t, x, y);
}

// What makes a text drawn a second time at one place the same label as the first: its text and anchor.
inline std::tuple<std::string_view, int, int> twin_key(const PlacedText& t) {
    return {std::string_view(t.record->text), t.design_x, t.design_y};
}

// The label being placed: its text, its leeway and, for a level, the stretch of page y along which its
// own line runs at its page x (empty where none runs there), for a layer's value its band (empty for any
// other label). A level's text in a ladder reads below the texts of the higher levels: its letters' middle
// lies no higher than `middle_from` (page x) and no lower than `middle_to`.
struct Label {
    PlacedText& t;
    const LabelLeeway& leeway;
    PageBox stretch{1, 0, 0, 0};
    int middle_from = -(1 << 30), middle_to = 1 << 30;
    // Pushed off its own line to a column of its ladder, with a thin leader: its own line is another's now.
    bool off_own_line = false;
    // Pushed along its ladder: the own lines of the levels not yet laid (which bend where those are pushed)
    // do not stand in its way.
    bool past_waiting = false;
    bool level() const { return is_level(leeway.kind); }
    bool letter() const { return leeway.kind == LabelKind::kLetter; }
    bool layer() const { return leeway.kind == LabelKind::kLayerValue; }
    bool in_order(const PageBox& box) const {
        const int m = middle(box);
        return m >= middle_from && m <= middle_to;
    }
};

// The place a label takes, the best found so far.
struct Choice {
    bool looked = false;  // its places were looked at (a level's text whose lines strike a text looks at none)
    // Whether it can be read anywhere is all that is asked: the look ends at the first place it can.
    bool any_readable = false;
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

// The ways a layer's value beside its band may take its leader into the band.
inline constexpr int kLeaderWays = 3;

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
// Whether the two segments cross each other at a point inside both, not at an end of either.
bool cross_inside(const PageSegment& a, const PageSegment& b);

// Ends the run: a label's record is not where the figure wrote it.
[[noreturn]] void lost_label();

// The part of the page beyond the box on its side `side` (1: toward larger page x), up to the frame.
PageBox beyond_on_side(const PageBox& box, int side);

// Whether the two boxes share rows of the page (page y).
inline bool share_rows(const PageBox& a, const PageBox& b) {
    return a.y1 <= b.y2 && b.y1 <= a.y2;
}

// A level's text in its side's ladder, in the order of the levels.
struct Rung {
    std::size_t text = 0;               // among the figure's texts
    std::size_t ladder = 0, index = 0;  // its ladder, and its place there
    int level_x = 0;                    // page x of its level, where its leader leaves the level's line
    int own_x = 0;                      // its own column: the page x of its own line beside it
    int start = 0;           // where its level's line starts
    int base = 0, bend = 1;  // where its leader leaves its level's line, and toward larger page y (1) or not
    int end = 0;             // the row its column ends at
    int weight = kNormalLine;
    double shown = 0;  // the elevation its text gives
    bool placed = false;
    int middle_lo = INT_MIN, middle_hi = INT_MAX;  // where its letters' middle may lie at all
    std::vector<std::size_t> added;  // the segments of its leader where pushed
    std::vector<std::size_t> slots;  // the segments kept for them, laid again in place
};

class LabelPlacement {
  public:
    LabelPlacement(const DrawingRecords& figure, const std::vector<MovableLabel>& movable);
    void place_all();
    // Copies the figure's lines, the moved labels and their leaders in their place, then the note.
    void write(std::FILE* out, DrawingWriter writer, const std::vector<std::string_view>& lines) const;

  private:
    // What becomes of a record where a level's text was pushed along its ladder.
    struct Rewrite {
        enum Kind { kKeep, kLeader, kDrop, kMove } kind = kKeep;
        std::size_t text = 0;
    };
    std::vector<Rewrite> ladder_rewrites() const;
    void write_records(std::FILE* out, DrawingFile& file, const std::vector<std::string_view>& lines,
                       const std::vector<bool>& dropped) const;

    struct Segment {
        PageSegment segment;
        int clearance;
        std::size_t record;  // the record it belongs to; a leader: kNoRecord
        PageBox span;        // the extent of the segment, for a quick look whether it can meet a box
        bool gone = false;   // taken back: no look meets it
        // A line of a level's text in a ladder that moves with the text's column (its own line that bends,
        // its thin leader, its water level's symbol): the text, and its ladder; kNoRecord for any other.
        // `leads`: a line that leads to the text (not its symbol), which the text may lie on.
        std::size_t owner = kNoRecord;
        std::size_t ladder = kNoRecord;
        bool leads = false;
    };

    // The figure.
    std::size_t add_segment(const PageSegment& s, std::size_t record);
    // The segment taken out of the figure: no look meets it.
    void take_out(std::size_t g);
    const LabelLeeway& leeway_of(const PlacedText& t) const {
        return movable_[static_cast<std::size_t>(t.movable)].leeway;
    }
    std::size_t index_of(const PlacedText& t) const { return static_cast<std::size_t>(&t - texts_.data()); }
    // A text's own lines: the line records drawn right before it (bent, the lines that replace them), and
    // a pushed text's thin leader.
    bool own_line(const PlacedText& t, std::size_t segment) const {
        const Segment& s = segments_[segment];
        if (s.owner != kNoRecord) return s.leads && s.owner == index_of(t);
        const std::size_t k = s.record;
        if (k == kNoRecord || t.movable < 0) return false;
        return k < t.record_index && k + static_cast<std::size_t>(leeway_of(t).own_lines) >= t.record_index;
    }
    // A level's own line that bends to its text's column, while that text is not yet laid in its ladder: it
    // stands in no pushed text's way until then.
    bool waiting(std::size_t segment) const {
        const std::size_t owner = segments_[segment].owner;
        return owner != kNoRecord && !segments_[segment].gone && !rung_placed_[owner];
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
    // margin, covers, once each, with its number, until f returns false; `past_waiting`: but the levels'
    // own lines waiting for their texts' places in their ladders.
    template <class F>
    void near_segments(const PageBox& area, int margin, F&& f, bool past_waiting = false) {
        near_segments_within<kAnyReach>(area, margin, f, past_waiting);
    }
    // The same, but only the segments that come within `Reach` of the area by their extents (kOwnClearance:
    // each within its own clearance): f is not called with one farther off.
    static constexpr int kAnyReach = -1, kOwnClearance = -2;
    template <int Reach, class F>
    void near_segments_within(const PageBox& area, int margin, F&& f, bool past_waiting = false) {
        if (past_waiting)
            visit_segments<true, Reach>(area, margin, f);
        else
            visit_segments<false, Reach>(area, margin, f);
    }
    template <bool kPastWaiting, int Reach, class F>
    void visit_segments(const PageBox& area, int margin, F& f) {
        segment_visits_.next();
        segment_grid_.visit(area, margin, [&](const GridSegment& e) {
            // (Whether a segment comes within reach does not depend on the bucket it is met in.)
            if constexpr (Reach == kOwnClearance) {
                if (out_of_reach(e.reach, area, 0)) return true;
            } else if constexpr (Reach != kAnyReach) {
                if (out_of_reach(e.span, area, Reach)) return true;
            }
            const std::size_t g = static_cast<std::size_t>(e.id);
            const Segment& s = segments_[g];
            return !segment_visits_.first(e.id) || s.gone || (kPastWaiting && waiting(g)) || f(s, g);
        });
    }
    // Calls f with each text placed so far or staying (not t, none left out) kept in a bucket that the
    // area, grown by the margin, covers, once each, until f returns false.
    template <class F>
    void other_texts(const PlacedText& t, const PageBox& area, int margin, F&& f) {
        text_visits_.next();
        text_grid_.visit(area, margin, [&](const GridText& e) {
            if (!text_visits_.first(e.id)) return true;
            const PlacedText& o = texts_[static_cast<std::size_t>(e.id)];
            return &o == &t || o.dropped || f(o);
        });
    }

    // The costs of a place (figure_label_costs.cpp).
    Cost cost_of(const Label& l, const PageBox& box, const Cost& limit, bool beyond, bool led = false);
    void add_line_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_gap_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    void add_text_costs(const Label& l, const PageBox& box, const Cost& limit, Cost& cost, bool led);
    void add_row_cost(const Label& l, const PageBox& box, const Cost& limit, Cost& cost);
    // A leader from a text's own line to its letters; one of a ladder (`ladder`) may run near the other
    // leaders of its ladder, which start near it on the levels' lines, but never crosses one.
    Cost leader_cost(const PlacedText& t, const PageSegment& leader, Cost cost, const Cost& limit,
                     std::size_t ladder = kNoRecord);
    void add_leader_text_cost(const PlacedText& t, const PageSegment& leader, const Cost& limit, Cost& cost);
    std::size_t add_leader(const PageSegment& leader, std::size_t owner = kNoRecord,
                           std::size_t ladder = kNoRecord);

    // The choice of a place (figure_label_placement.cpp).
    void place_one(std::size_t i, std::map<std::tuple<std::string_view, int, int>, std::size_t>& first_of,
                   std::size_t& last_layer, bool crowded);
    bool place(Label& l, Choice* first_look = nullptr);
    void push_off_its_column(std::size_t i, const Choice* own_look);
    bool looks_as_its_ladder(const Label& l, const Choice& look);
    void take_back(PlacedText& t, std::size_t i);
    bool keep_readable_place(Label& l);
    bool in_room(const Label& l, const PageBox& box) const {
        return l.leeway.room.empty() || inside_outline(box, l.leeway.room);
    }
    void try_place(Label& l, Choice& c, int x, int y, bool roomed, bool beyond);
    void choose_on_line(Label& l, Choice& c, const std::vector<Place>& places);
    void take_nearest_skipped(Label& l, Choice& c, const Place& p, const Cost& least);
    std::vector<std::pair<int, int>> struck_rows(const Label& l, int x, int from, int to);
    void choose_in_block(Label& l, Choice& c);
    void place_twin(PlacedText& t, std::size_t first);

    // The ladders of the elevations' texts (figure_level_ladder.cpp).
    std::pair<std::size_t, std::size_t> own_segments(const PlacedText& t) const;
    std::vector<bool> lay_ladders_at_own_places();
    void find_ladders();
    std::vector<std::size_t> stand_level_stubs(const std::vector<bool>& whole);
    Rung rung_of(std::size_t i) const;
    struct Bounds {
        int middle_from, middle_to;
    };
    Bounds order_bounds(const std::vector<Rung>& ladder, std::size_t k) const;
    bool own_place(Rung& r, const Bounds& b, bool past_waiting = false, Choice* look = nullptr);
    bool choose_own_place(Rung& r, const Bounds& b, bool past_waiting, Choice& c);
    bool unplaced(Rung& r);
    void set_placed(Rung& r, bool placed);
    bool own_lines_strike_a_text(const PlacedText& t);
    void lay_ladder(std::vector<Rung>& ladder, std::size_t id);
    bool stand_relayed(std::vector<Rung>& ladder, std::size_t id, std::vector<LadderSlot> slots,
                       std::vector<int> middles, int pitch, bool settle, std::vector<int>* stood = nullptr);
    struct ChainLeader;
    bool stand_in_chain_rows(std::vector<Rung>& ladder, std::size_t id, int past, int pitch);
    bool stand_crossing_fewer(std::vector<Rung>& ladder, std::size_t id, const std::vector<LadderSlot>& slots,
                              const std::vector<int>& laid, int pitch, int past);
    std::vector<LadderSlot> slots_of(std::vector<Rung>& ladder);
    std::vector<int> least_lay(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots, int pitch);
    std::vector<int> lay_around(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots, int pitch);
    std::size_t own_middles_unreadable(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots,
                                       const std::vector<int>& middles);
    bool reads_at_own_middle(Rung& r, int target);
    bool sharing_chain_rows(const Rung& r, const ChainLeader& c) const;
    int bend_base(const Rung& r, bool with_chains) const;
    bool bends_with_chains(const Rung& r) const;
    void set_bend(std::vector<Rung>& ladder, const std::vector<bool>& with_chains);
    int chain_crossings(const std::vector<Rung>& ladder, const std::vector<LadderSlot>& slots,
                        const std::vector<int>& middles) const;
    LadderSlot ladder_slot(Rung& r);
    void stand_each(std::vector<Rung>& ladder);
    std::size_t printed(const std::vector<Rung>& ladder) const;
    void stand_most(std::vector<Rung>& ladder, std::size_t id, std::vector<LadderSlot> slots, int pitch);
    std::vector<int> lay_most(std::vector<Rung>& ladder, std::vector<LadderSlot>& slots, int pitch);
    std::vector<std::size_t> stand_ladder(std::vector<Rung>& ladder, std::size_t id,
                                          const std::vector<LadderSlot>& slots,
                                          const std::vector<int>& middles);
    const std::vector<std::pair<int, int>>& blocked_columns(const Rung& r, const PageBox& shape);
    void block_by_line(const Segment& s, const PageBox& shape, const PageBox& column,
                       std::vector<std::pair<int, int>>& out) const;
    void block_by_text(const PageBox& box, const PageBox& shape, const PageBox& column,
                       std::vector<std::pair<int, int>>& out) const;
    int column_start(const Rung& r) const;
    bool can_stand_at_column(const Rung& r, std::size_t id, int column);
    std::vector<PageSegment> leader_to_column(const Rung& r, int column) const;
    std::pair<int, int> pushed_anchor(const Rung& r, int column) const;
    PageBox pushed_box(const Rung& r, int column) const;
    void take_column(Rung& r, std::size_t id, int column, const std::vector<PageSegment>& leader);
    std::size_t lay_segment(Rung& r, std::size_t slot, const PageSegment& s, std::size_t record, bool leader);
    void lift(Rung& r);
    void lift_all(std::vector<Rung>& ladder);
    void stand_where_unreadable(Rung& r, const Choice* looked = nullptr);

    // An elevation's text off its line (figure_level_off_line.cpp).
    // What the look for a place of a text off its line depends on but the figure.
    struct OffLineLook {
        int x, y;                                                     // where the text is drawn
        int box_x1, box_y1, box_x2, box_y2;                           // its letters' room from there
        int size, width;                                              // its letters
        int line_x, line_from, line_to;                               // its own line
        int forward, back, across_x, step_y, rings, ring, own_lines;  // its places along the line
        bool own_lines_bend;
        int middle_from, middle_to;  // its bounds in its ladder
        bool operator==(const OffLineLook&) const = default;
    };
    void stand_left_out_off_line(std::vector<Rung>& ladder);
    // A segment drawn as a water chain's own line, as a water level's symbol, or neither.
    enum WaterLine : unsigned char { kNotWater, kChainLine, kWaterMark };
    void mark_water_lines();
    WaterLine water_line(std::size_t segment) const {
        return segment < water_lines_.size() ? water_lines_[segment] : kNotWater;
    }
    OffLineLook off_line_look(const Rung& r) const;
    bool stand_off_line(Rung& r, const OffLineLook& look);
    void add_other_levels_cost(const PlacedText& t, const PageBox& box, const Cost& limit, Cost& cost);
    bool leader_blocked(const PlacedText& t, const PageSegment& leader);

    // The layer values' bands (figure_layer_bands.cpp): a layer's two values one after the other along
    // its band, a value beside its band.
    bool pair_along_band(std::size_t other, std::size_t i);
    bool end_of_slide(PlacedText& t, int way);
    void choose_beside_band(Label& l, Choice& c);
    void try_beside_band(Label& l, Choice& c, Cost& off_best, int x, int y, int side);
    bool band_closed_on(const PageBox& band, int side);
    Cost band_leader_cost(const Label& l, const PageSegment& leader, Cost cost, const Cost& limit);
    void add_outside_bands_cost(const PageBox& box, int side, const Cost& limit, Cost& cost);

    const DrawingRecords& figure_;
    const std::vector<MovableLabel>& movable_;
    std::vector<Segment> segments_;
    std::vector<std::size_t> segment_begin_;  // each record's first segment, and the end
    std::vector<PlacedText> texts_;
    std::vector<std::size_t> leaders_;         // the leaders among the segments (some taken back: gone)
    std::vector<std::size_t> text_of_record_;  // each record's text, kNoRecord for one that is no text
    std::vector<std::vector<Rung>> ladders_;   // each side's levels' texts, in the order of their levels
    std::size_t elevation_ladders_ = 0;        // the sides' ladders, before those of the chains' texts
    std::vector<std::set<std::size_t>> laid_;  // each ladder's texts laid, by their places there
    std::vector<bool> in_ladder_;              // each text: a level's text in a ladder
    // Each level's text: the columns blocked by what stood before the ladders were laid, once looked for,
    // for its leader bent past the water chains' rows [0] and in them [1]; and whether it can be read at its
    // own place then (-1: not looked at yet).
    std::array<std::vector<std::vector<std::pair<int, int>>>, 2> fixed_blocked_;
    std::array<std::vector<bool>, 2> fixed_known_;
    std::vector<signed char> own_readable_;
    // A text's look at its own places, taken already with nothing in its way changed since but the text
    // itself (its own ladder being laid): choose_own_place takes it where it would look the same again.
    std::optional<std::pair<std::size_t, Choice>> own_look_;
    // Each text that may move: its usual places along its line (label_places of its leeway), once made
    // (never empty: its own place is the first).
    std::vector<std::vector<Place>> usual_places_;
    const std::vector<Place>& usual_places(const PlacedText& t);
    std::vector<bool> rung_placed_;  // each text: a level's text laid in its ladder
    // The water chains' leaders, which stay as their rule laid them: where each starts (its row) and its
    // level's and its column's page x.
    struct ChainLeader {
        int start, level_x, column;
    };
    std::vector<ChainLeader> chain_leaders_;
    // The segments drawn as a water level's lines, marked where a text is first looked for off its line
    // (mark_water_lines; empty before).
    std::vector<WaterLine> water_lines_;
    bool left_out_ = false;  // an elevation of a ladder was left out (stand_where_unreadable)
    PageGrid<GridSegment> segment_grid_;
    PageGrid<GridText> text_grid_;
    Visits segment_visits_{0}, text_visits_{0};
};

}  // namespace kova::engine::label_placement
