#pragma once
// What a figure's label is and how it may move: the types that the figure's writers hand to its labels
// (figure_labels.h) and that the placement works with (figure_label_placement.h), and the clearances a
// text keeps.

#include <cstddef>
#include <vector>

#include "report_records/drawing_records.h"

namespace kova::engine {

// What a label is, which decides the order of placing and what a figure says it left out.
enum class LabelKind { kLetter, kWater, kElevation, kDimension, kLayerValue, kLoadValue };

// How a level's text moves where its side's ladder cannot hold it at its own place: to another page x (its
// column) with a leader that bends from its level to the column, as the figure bends the leaders of its
// stack of water levels: along the level's line for half a letter, across to the column in the next half
// letter, then along the column beside the text.
struct LadderLeader {
    // A level of its figure's water chain (the water levels, and the levels stacked with them): the chain's
    // own push rule has laid it, so it stands in no ladder, and its lines and symbol stay as drawn; its text
    // only slides along its own line.
    bool chained = false;
    // The text's own lines (the `own_lines` records drawn right before it, running from its level to its
    // column) are its leader and bend to the new column. Else its level's line stays where it is drawn (a
    // layer's boundary) and a thin leader is added: it leaves the level's line at page y bend_row, bends to
    // the column in half a letter and runs along it to end_row.
    bool own_lines_bend = true;
    int bend_row = 0, end_row = 0;
    // A chain's text that can be read neither beside its leader nor off its column: its row beyond its
    // symbol, up to this page y (0: none).
    int last_row_end = 0;
};

// How a label may move: along its line (page y) by steps of step_y, up to `forward` steps that way and
// `back` steps the other way, the nearer place first and forward before back; then the same on the other
// side of its line, its anchor shifted by across_x (a dimension text, whose two columns lie on either
// side of its line; an elevation's text, which may stand on the other side of its own line); then, where
// none of those can be read, `beyond_forward` and `beyond_back` steps more past the ends of its slide,
// along its row beyond its line's end (a level's text beyond its mark or its leader, a dimension number
// beyond its arrow's head). A level's text that none of those places holds is pushed along its side's
// ladder (`ladder`). A block letter, which has no line, tries the rings around its point instead, each
// `ring` units further out, and only places whose letter lies wholly inside its block's outline `room`
// (when given); where none of them is clear, the places inside its block nearest its point.
struct LabelLeeway {
    LabelKind kind = LabelKind::kDimension;
    int step_y = 0;
    int forward = 0, back = 0;
    int across_x = 0;
    int beyond_forward = 0, beyond_back = 0;
    // Where a water chain's text is read nowhere nearer (LadderLeader::last_row_end): the steps beyond.
    int last_beyond_forward = 0, last_beyond_back = 0;
    // A layer's value: its band, between the page x of its two lines and along page y (empty for any other
    // label). Where none of the places above can be read, it tries the other columns across its band where
    // its letters fit between the band's lines, each with its slides, then its row beyond the band's end;
    // where none of those either, it stands just outside the band, beyond every level line of its rows,
    // with a thin leader into the band across its line.
    PageBox band{1, 0, 0, 0};
    int ring = 0, rings = 0;
    std::vector<PageSegment> room;
    // A level's text (a water level, an elevation) stands beside its own line, a line of constant page x
    // at `line_x`: the `own_lines` line records drawn right before the text (its leader with its bend).
    // It may lie on those; no other line may run through it or between it and its own line.
    int line_x = 0;
    int own_lines = 0;
    LadderLeader ladder;
    // Placed with the loads' values, before every other label, and kept where it was drawn wherever it can
    // be read there (no line across it, none within the touch clearance): a piece number, as the block
    // letters around it expect.
    bool keeps_readable_place = false;
};

// A label of a figure: the number of its text record among the figure's records (from 0), and how it may
// move.
struct MovableLabel {
    std::size_t record;
    LabelLeeway leeway;
};

// A block letter and a water level's name are printed where none of their places can be read (at the one
// that meets least), a load's value then where it was drawn; any other text is then left out.
inline bool always_printed(LabelKind k) {
    return k == LabelKind::kLetter || k == LabelKind::kWater || k == LabelKind::kLoadValue;
}

inline bool is_level(LabelKind k) {
    return k == LabelKind::kWater || k == LabelKind::kElevation;
}

// The nearest a text may come to a line it does not belong to: about a quarter of a millimetre on the
// printed page (a unit is about 0.05 mm). Nearer than the preferred clearance below is kept only where
// nothing farther is clear.
inline constexpr int kTouchClearance = 4;
// Clearance preferred between a label's letters and a line, and the step of a slide: about half a
// millimetre. A heavy line (the block outlines, the frame) is drawn twice as wide as the others: its
// letters keep twice as far. Two texts keep at least half a letter apart where they can.
inline constexpr int kLabelClearance = 12;
inline constexpr int kLabelStep = 5;
inline int line_clearance(int weight) {
    return weight == kHeavyLine ? 2 * kLabelClearance : kLabelClearance;
}
// The anchor x of a text of these figures (angle 90, its letters rising toward smaller x from the anchor)
// of this height, mirrored across the line at page x line_x: its letters as far from the line on the
// other side.
inline int mirrored_anchor_x(int x, int height, int line_x) {
    return 2 * line_x - x + height;
}
inline int text_clearance(int width_a, int width_b) {
    const int half_letter = (width_a > width_b ? width_a : width_b) / 4;
    return half_letter > kLabelClearance ? half_letter : kLabelClearance;
}
// Whether two texts of these figures (angle 90: base lines along y) come too near: end to end on a base
// line by less than half a letter, or side by side by less than the clearance.
inline bool texts_meet(const PageBox& a, int width_a, const PageBox& b, int width_b) {
    if (a.empty() || b.empty()) return false;
    const int along = text_clearance(width_a, width_b), across = kLabelClearance;
    return a.x1 - across <= b.x2 && b.x1 <= a.x2 + across && a.y1 - along <= b.y2 && b.y1 <= a.y2 + along;
}
// Whether two texts stand on one row (their letters side by side across the base line) nearer end to end
// than half a letter: they read as one text.
inline bool texts_run_together(const PageBox& a, int width_a, const PageBox& b, int width_b) {
    if (a.empty() || b.empty()) return false;
    const int along = text_clearance(width_a, width_b);
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 - along <= b.y2 && b.y1 <= a.y2 + along;
}

// The note of what a figure left out stands in its title band in the size of the labels, or this size
// where the band cannot hold it so.
inline constexpr int kFigureNoteSmallSize = 50;

}  // namespace kova::engine
