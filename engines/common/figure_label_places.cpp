/*
 * Builds the ordered lists of offsets a figure's label is tried at: the other columns across a
 * layer's band, the slides along its line, which are stepped more coarsely on long lines, the row
 * beyond the line's ends, and the rings around its point.
 */
#include "engines/common/figure_label_places.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engines/common/figure_page.h"

namespace kova::engine::label_placement {

std::vector<int> band_columns(const LabelLeeway& l, int x, int height) {
    const int first = l.band.x1 + height + kTouchClearance, last = l.band.x2 - kTouchClearance;
    std::vector<int> out;
    if (l.band.empty() || last < first) return out;
    // The step is at least a fourth of a letter, and wide enough that the span holds at most
    // kMostBandColumns anchors; e.g. first 100, last 400, height 20 gives max(1, 5, 21) = 21, so
    // 15 columns from 100 to 394.
    const int step = std::max({1, height / 4, (last - first) / (kMostBandColumns - 1) + 1});
    for (int a = first; a <= last; a += step)
        if (a - x != 0 && a - x != l.across_x) out.push_back(a - x);
    // The stable sort keeps equal distances in ascending order, so the left column comes before
    // the right one.
    std::stable_sort(out.begin(), out.end(), [](int u, int v) { return std::abs(u) < std::abs(v); });
    return out;
}

bool band_reaches_the_page(const PageBox& band, int height) {
    return band.x1 + height + kTouchClearance <= kFigureTextRoom.x2 &&
           band.x2 - height - kTouchClearance >= kFigureTextRoom.x1;
}

std::vector<Place> label_places(const LabelLeeway& l, const std::vector<int>& band_columns, bool usual,
                                bool beyond_its_line) {
    std::vector<Place> out;
    out.reserve(static_cast<std::size_t>(2 + 5 * kMostSlides + 8 * l.rings) +
                band_columns.size() * (1 + 2 * kMostSlides));
    if (usual) out.push_back({});
    const int most = std::max(l.forward, l.back);
    // For example, most = 250 gives stride 3: slides at 3, 6, … 249, each skipping 2 places, with
    // a back step of one step_y toward the own place.
    const int stride = most > kMostSlides ? (most + kMostSlides - 1) / kMostSlides : 1;
    const auto slides = [&](int ox) {
        for (int s = stride; s <= most; s += stride) {
            if (s <= l.forward) out.push_back({ox, s * l.step_y, 0, -l.step_y, stride - 1});
            if (s <= l.back) out.push_back({ox, -s * l.step_y, 0, l.step_y, stride - 1});
        }
    };
    if (usual) slides(0);
    if (usual && l.across_x != 0) {
        out.push_back({l.across_x, 0});
        slides(l.across_x);
    }
    for (const int ox : band_columns) {
        out.push_back({ox, 0});
        slides(ox);
    }
    // Beyond the line's ends, nearer first; a layer's value in the middle of its band's row.
    const int beyond = beyond_its_line ? std::max(l.beyond_forward, l.beyond_back) : 0;
    const int far = beyond > kMostSlides ? (beyond + kMostSlides - 1) / kMostSlides : 1;
    // A layer's value sits at its band's middle column, and any other label at its own column.
    const int row_x = l.band.empty() ? 0 : l.across_x;
    for (int s = far; s <= beyond; s += far) {
        if (s <= l.beyond_forward)
            out.push_back({row_x, (l.forward + s) * l.step_y, 0, -l.step_y, far - 1, true});
        if (s <= l.beyond_back) out.push_back({row_x, -(l.back + s) * l.step_y, 0, l.step_y, far - 1, true});
    }
    for (int r = 1; usual && r <= l.rings; ++r) {
        const int d = r * l.ring;
        for (const auto& [u, v] :
             {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            out.push_back({u * d, v * d});
    }
    return out;
}

}  // namespace kova::engine::label_placement
