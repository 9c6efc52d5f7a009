#pragma once
// Labels of the cross-section figures that keep clear of the figure's lines. A figure is drawn whole into
// memory first, since a label drawn early may meet a line drawn later (a water level's text and the wall
// outline, a block letter and the improvement lines of a later slot). When the figure is complete, the labels
// are placed by their kind: the loads' values first (which keep their place where it is clear), block
// letters, the water chains' texts (the water levels and the levels stacked with them, whose lines and
// symbols their stack's own rule laid and nothing moves: each text beside its leader, or off it with a thin
// leader back to it), then the elevations' texts, each side's as one ladder (figure_level_ladder.cpp): the
// texts of the levels whose lines share rows (its layers' tops, the shear plane's crossings), in the order
// of their levels. Each stands at its own place, beside its own line (or on its other side, or on its row
// beyond the line's end) where it can be read there and does not read above the text of a higher level;
// where any cannot, the whole ladder is laid by the least total displacement of its texts, a pitch apart,
// inside the frame and around what stands before it (the chains' texts, leaders and symbols among them),
// each text off its own column with a leader that bends from its level to the column (its own lines bent,
// as the figure bends its stack of water levels, or a thin leader from a level line that stays). The lesser
// texts (dimension numbers, layer values) are placed last, around the ladders, each kind in the order drawn. A
// label takes the place of its leeway that costs least, the nearest first: a place costs by tiers that a
// count of lesser faults never outweighs (figure_label_cost.h; the placement, by its parts,
// figure_label_placement.h). Only texts move, and the lines that lead to the levels' texts; every other
// record keeps its place and its bytes, and every level's line still starts at its level. A text may come
// near a line it does not belong to (kTouchClearance, about a quarter of a millimetre on the printed page)
// but never touches or crosses one, nor another text. A layer's value too thin a band leaves side by side
// with its other value stands in the band's middle, along it (where the middle holds the value placed
// first but not both, that one moves to an end of its slide to make room for the other); where its band
// holds no readable place, elsewhere across the band, on its row beyond the band's end, or just outside the
// band with a thin leader into it. A water level's name and a block letter are always printed (where none
// can be read, at the place that meets least), a load's value where it was drawn; any other text that has
// no readable place is left out, as is any text beyond the frame, and the figure names what it left out,
// by kind, in its title band.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engines/common/figure_label_types.h"
#include "engines/common/figure_page.h"
#include "report_records/drawing_file.h"
#include "report_records/drawing_records.h"

namespace kova::engine {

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

  private:
    std::FILE* memory_ = nullptr;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::vector<MovableLabel> movable_;
};

// A text of these figures (put_figure_text) that keeps clear of lines when the page collects its labels.
void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway);
// A piece number (put_piece_number) that a line strikes where it was drawn moves inside its piece, whose
// outline on the page is `room`, as a block letter does inside its block.
void put_piece_label(DrawingFile& file, const FigurePage& page, double x, double y, int number,
                     std::vector<PageSegment> room);

}  // namespace kova::engine
