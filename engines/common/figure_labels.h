#pragma once
// Labels of the cross-section figures that keep clear of the figure's lines. A figure is drawn whole into
// memory first, since a label drawn early may meet a line drawn later (a water level's text and the wall
// outline, a block letter and the improvement lines of a later slot). When the figure is complete, each
// label whose text meets a line, or a text placed before it, moves by its leeway to the first place where
// it meets none; every other record keeps its place and its bytes. A label that finds no such place
// keeps its own.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "report_records/drawing_file.h"

namespace kova::engine {

// How a label may move: along its line (a leader or a dimension line) by steps of (step_x, step_y), up
// to `forward` steps that way and `back` steps the other way, the nearer place first and forward before
// back; then the same on the other side of its line, its anchor shifted by (across_x, across_y). A block
// letter, which has no line, tries the rings around its point instead, each `ring` units further out.
struct LabelLeeway {
    int step_x = 0, step_y = 0;
    int forward = 0, back = 0;
    int across_x = 0, across_y = 0;
    int ring = 0, rings = 0;
};

// The room a text record takes on the page: from its anchor (the left end of its base line) the text of
// angle 90 runs toward smaller y, half its width a byte, its letters rising toward smaller x by its
// height. Blanks at either end take no room.
struct PageBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PageBox text_box(int x, int y, int height, int width, const std::string& text);

// Clearance kept between a label's letters and another text or a line, and the step of a slide. A heavy
// line (the block outlines, weight 3) is drawn twice as wide as the others: its letters keep twice as far.
inline constexpr int kLabelClearance = 5;
inline constexpr int kLabelStep = 5;
inline int line_clearance(int weight) {
    return weight == 3 ? 2 * kLabelClearance : kLabelClearance;
}

// Whether the segment comes within the clearance of the box.
bool segment_meets_box(int x1, int y1, int x2, int y2, const PageBox& box, int clearance);
bool boxes_meet(const PageBox& a, const PageBox& b, int clearance);

class FigureLabels {
  public:
    FigureLabels();
    ~FigureLabels();
    FigureLabels(const FigureLabels&) = delete;
    FigureLabels& operator=(const FigureLabels&) = delete;

    // The figure is drawn into this stream.
    std::FILE* stream() const { return memory_; }

    // The next text record written into the stream is a label that may move by the leeway.
    void next_text_moves(const LabelLeeway& leeway);

    // Writes the whole figure into the file, the labels at their places, in the writer's record form.
    void write(std::FILE* out, DrawingWriter writer);

  private:
    struct Movable {
        long offset;
        LabelLeeway leeway;
    };
    std::FILE* memory_ = nullptr;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::vector<Movable> movable_;
};

// A text of these figures (put_figure_text) that keeps clear of lines when the page collects its labels.
struct FigurePage;
void put_figure_label(DrawingFile& file, const FigurePage& page, int x, int y, int size, const char* text,
                      const LabelLeeway& leeway);

}  // namespace kova::engine
