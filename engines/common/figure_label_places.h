#pragma once
// The places a figure's label may take, in the order they are tried: along its line, on its other side,
// across a layer's band, on its row beyond its line's end, around a block letter's point.

#include <vector>

#include "engines/common/figure_label_types.h"
#include "report_records/drawing_records.h"

namespace kova::engine::label_placement {

// A slide along a line takes at most this many places each way: a longer line is stepped more coarsely,
// so that a label has a bounded number of places however long its line.
inline constexpr int kMostSlides = 100;
// A block letter with no clear place on its rings looks at most this many places across its block.
inline constexpr int kMostCells = 48;
// A layer's value with no readable place in its band stands beside it, in columns this far apart away from
// it (at most kMostColumns of them), with a thin leader into the band that stops kLeaderGap short of its
// letters; along the band its places lie kAlongStep apart. Once a column holds a readable place, kMoreColumns
// more are looked at: a place a little farther whose leader crosses fewer lines is the better.
inline constexpr int kColumnStep = 15, kMostColumns = 60, kLeaderGap = 6;
inline constexpr int kAlongStep = 30;
inline constexpr int kMoreColumns = 3;
inline constexpr int kLeaderWeight = kThinLine;
// A layer's value whose usual places cannot be read tries at most this many more columns across its band.
inline constexpr int kMostBandColumns = 16;

// A place to try: the offset from the label's own place and, on a slide stepped more coarsely than
// kLabelStep allows, the step back toward the own place and the number of places skipped there.
struct Place {
    int dx = 0, dy = 0;
    int back_x = 0, back_y = 0, skipped = 0;
    bool beyond = false;  // on the row beyond the line's end
};

// The other columns across a layer's band where letters of this height stand between its lines (the
// anchor a fourth of a letter apart, spread evenly where there would be more), as offsets from the
// anchor x, the nearer first; without the own column and the band's middle, which are tried before.
std::vector<int> band_columns(const LabelLeeway& l, int x, int height);

// Whether letters of this height can stand in the band's rows inside the page (a band beyond the frame
// holds no place on the page, on its row or beside it).
bool band_reaches_the_page(const PageBox& band, int height);

// The places to try, in order: the label's own place, the slides along its line, the other side of its
// line with its slides (the `usual` places), the other columns of a layer's band with their slides
// (`band_columns`), its row beyond its line's end, then the rings around its point (usual too). At most
// 1 + 4 * kMostSlides + 1 + kMostSlides + 8 * rings, and (1 + 2 * kMostSlides) a column of a band,
// places.
std::vector<Place> label_places(const LabelLeeway& l, const std::vector<int>& band_columns = {},
                                bool usual = true, bool beyond_its_line = true);

}  // namespace kova::engine::label_placement
