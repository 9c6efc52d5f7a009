#pragma once
// The levels beside the cross-section figures, one drawing for the division figures and the
// check-condition figures: a stack of level labels beyond the section's sea-side end (the water levels,
// and in the division figures the top and bottom of the structure), each with its leader from its level
// and its text beside it, and the texts of single level lines (soil-layer tops, the residual water level,
// the shear plane's crossings) and of the bands between them. The lines and marks are drawn where the
// levels lie; only the texts may slide, along their own line and on their own side of it.

#include <string>
#include <vector>

#include "engines/common/figure_labels.h"
#include "engines/common/figure_page.h"

namespace kova::engine {

// The anchor x of a level's text of this size beside its line at page x line_x: a fifth of its size
// toward the higher elevations, its letters rising from there.
inline int beside_line_x(int line_x, int size) {
    return line_x - static_cast<int>(0.2 * size);
}

struct StackedLevel {
    double value;
    bool water;        // a water level: the longer leader and the water-level symbol
    const char* name;  // before the value
};

// The rows of a stack: the leaders start at `base` and end at `water_end` (water levels) or
// `structure_end`; the texts' anchors stand at `text_row`. `beyond`: a text may stand on its row beyond its
// leader's end and symbol (where the figure's other lines leave that row open, the symbol far past the
// letters); else the symbol stands right past the letters.
struct LevelStackRows {
    int base = 0, text_row = 0, water_end = 0, structure_end = 0;
    bool beyond = true;
};

// The label columns of a stack of levels at the page x given (by falling elevation): each level's own page
// x, or 1.6 label sizes of `letter` beyond the column of the level before it where that lies nearer (the
// first from page x 0). Where that would lay a text beyond the frame, the columns are laid back from the
// frame's edge in the same order, each at least the pitch from the next.
std::vector<int> stack_columns(const std::vector<int>& levels, int letter);

// Draws the levels in the order given (by falling elevation) at their columns (stack_columns), each level's
// leader bending from its level to its column where they differ, and a water level's symbol at its
// column's end. quantity names the value where it cannot be printed (none: the value is printed as it is).
void draw_level_stack(DrawingFile& file, const FigurePage& page, const std::vector<StackedLevel>& levels,
                      const LevelStackRows& rows, const char* quantity);

// A level's text beside its line at page x line_x, the line running in page y from `from` to `to`: it
// may slide along the line, within its length. An elevation may also stand on the other side of its
// line; a water level's text keeps its side. Where neither is clear, it stands on its row beyond the
// line's end (and a water level's symbol) up to the page y row_end, the frame's edge away from the
// section. own_lines: the line records drawn right before it that are its own line. Where none of those
// places holds it, it is pushed along its side's ladder with a leader as `ladder` says.
void put_level_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text,
                     int line_x, int from, int to, int row_end, int own_lines,
                     LabelKind kind = LabelKind::kElevation, const LadderLeader& ladder = {});

// A text on a row beside a line at page x line_x (a load's value) that slides along it within the rows
// from `from` to `to`, or as far from the line on its other side.
void put_row_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text, int line_x,
                   int from, int to, LabelKind kind);

// A text in a band between level lines (a layer's properties, the band from page x `top` to `bottom`),
// sliding along its row within the band from `from` to `to`; where it cannot be read there, in the middle
// of the band, sliding along it the same way: a band too thin for two texts side by side holds them one
// after the other along it. Then anywhere across the band where its letters fit, and last on its row
// beyond the band's end away from the section, up to the page y row_end, the frame's edge. (A band
// thinner than the letters has no place but its row.)
void put_band_label(DrawingFile& file, const FigurePage& page, int x, int y, const std::string& text,
                    int from, int to, int top, int bottom, int row_end);

}  // namespace kova::engine
