#pragma once
// Labels of the cross-section figures that keep clear of the figure's lines. A figure is drawn whole into
// memory first, since a label drawn early may meet a line drawn later (a water level's text and the wall
// outline, a block letter and the improvement lines of a later slot). When the figure is complete, the labels
// are placed one by one by their kind: the loads' values first (which keep their place where it is clear),
// block letters, then the water levels' texts, the elevations, then the lesser texts (dimension numbers,
// layer values), each kind in the order drawn, so that a lesser text never takes a place that a water level's
// name needs. A label takes the place of its leeway that costs least, the nearest first: a place costs by
// tiers that a count of lesser faults never outweighs (figure_label_cost.h; the placement, by its parts,
// figure_label_placement.h). Only text records move; every other record keeps its place and its bytes. A text
// may come near a line it does not belong to (kTouchClearance, about a quarter of a millimetre on the printed
// page) but never touches or crosses one, nor another text. A level's text (a water level, an elevation) that
// can be read nowhere beside its line or on its row stands off its line, beside no other level's line and on
// no row with another level's text nearer than a letter, with a thin leader from the line to its letters that
// crosses other lines only well across, and no heavy line, strikes no text and keeps clear of other leaders:
// a line record added right after the text (with the note, all that a figure gains). It stands past the text
// at the far end of its stack (the level lines that share rows with its own: below the lowest level's text
// for a level nearer the highest, above the highest level's for one nearer the lowest), where it would read
// as that level, only where it can be read nowhere else, rather than be left out. It takes the nearest such
// place, beside its line or on its row beyond the line's end alike (the one with the shortest leader, or one
// whose leader is at most three columns longer and costs less, crossing fewer lines; of places that cost
// alike, the shorter leader), among those that keep the order of the texts of its group already off their
// lines and of the levels' texts on its rows that stand off or beyond their lines, where such a place's
// leader is at most twice as long as the nearest readable place's; else that nearest place. When every label
// is placed, the texts off the lines of one group of level lines read in their levels' order, top to bottom:
// two that read upside down exchange places, or either is placed again where it keeps the others' order,
// where both can still be read (never past the far end of its stack). On its row beyond its line's end a
// level's text has no other text between it and that end; two texts on one row never run together. A layer's
// value too thin a band leaves side by side with its other value stands in the band's middle, along it (where
// the middle holds the value placed first but not both, that one moves to an end of its slide to make room
// for the other); where its band holds no readable place, elsewhere across the band, on its row beyond the
// band's end, or just outside the band with a thin leader into it. A water level's name and a block letter
// are always printed (where none can be read, at the place that meets least), a load's value where it was
// drawn; any other text that has no readable place is left out, as is any text beyond the frame, and the
// figure names what it left out, by kind, in its title band.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/common/figure_page.h"
#include "report_records/drawing_file.h"
#include "report_records/drawing_records.h"

namespace kova::engine {

// What a label is, which decides the order of placing and what a figure says it left out.
enum class LabelKind { kLetter, kWater, kElevation, kDimension, kLayerValue, kLoadValue };

// How a label may move: along its line (page y) by steps of step_y, up to `forward` steps that way and
// `back` steps the other way, the nearer place first and forward before back; then the same on the other
// side of its line, its anchor shifted by across_x (a dimension text, whose two columns lie on either
// side of its line; an elevation's text, which may stand on the other side of its own line); then, where
// none of those can be read, `beyond_forward` and `beyond_back` steps more past the ends of its slide,
// along its row beyond its line's end (a level's text beyond its mark or its leader, a dimension number
// beyond its arrow's head); a level's text then off its line, with a leader (see above). A block letter,
// which has no line, tries the rings around its point instead, each `ring` units further out, and only
// places whose letter lies wholly inside its block's outline `room` (when given); where none of them is
// clear, the places inside its block nearest its point.
struct LabelLeeway {
    LabelKind kind = LabelKind::kDimension;
    int step_y = 0;
    int forward = 0, back = 0;
    int across_x = 0;
    int beyond_forward = 0, beyond_back = 0;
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
    // Placed with the loads' values, before every other label, and kept where it was drawn wherever it can
    // be read there (no line across it, none within the touch clearance): a piece number, as the block
    // letters around it expect.
    bool keeps_readable_place = false;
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

class FigureLabels {
  public:
    FigureLabels();
    ~FigureLabels();
    FigureLabels(const FigureLabels&) = delete;
    FigureLabels& operator=(const FigureLabels&) = delete;

    // The figure is drawn into this stream.
    std::FILE* stream() const { return memory_; }

    // The text record just written through the file (which writes into this stream) is a label that may
    // move by the leeway. The label is known by its record's number, so what is written before or after
    // it cannot take its place.
    void last_text_moves(const DrawingFile& file, const LabelLeeway& leeway);

    // Writes the whole figure into the file, the labels at their places, in the writer's record form.
    void write(std::FILE* out, DrawingWriter writer);

    // A label: the number of its record among the figure's records (from 0), and how it may move.
    struct Movable {
        std::size_t record;
        LabelLeeway leeway;
    };

  private:
    std::FILE* memory_ = nullptr;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::vector<Movable> movable_;
};

// A text of these figures (put_figure_text) that keeps clear of lines when the page collects its labels.
void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway);
// A piece number (put_piece_number) that a line strikes where it was drawn moves inside its piece, whose
// outline on the page is `room`, as a block letter does inside its block.
void put_piece_label(DrawingFile& file, const FigurePage& page, double x, double y, int number,
                     std::vector<PageSegment> room);

}  // namespace kova::engine
