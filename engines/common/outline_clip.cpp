/*
 * Walks the outline once, keeping each vertex that keep accepts and then its edge's crossing with
 * the cut line. A part that reaches capacity stops the walk with false.
 */
#include "engines/common/outline_clip.h"

#include "engines/common/plane_geometry.h"

namespace kova::engine {

bool clip_outline(const double* x, const double* y, int n, const CutLine& cut,
                  const std::function<bool(double, double)>& keep, int capacity, OutlinePart& part,
                  const std::function<void(double, double)>& on_crossing) {
    part.x.clear();
    part.y.clear();
    auto add = [&](double px, double py) {
        if (static_cast<int>(part.x.size()) >= capacity) return false;
        part.x.push_back(px);
        part.y.push_back(py);
        return true;
    };
    for (int j = 0; j < n; ++j) {
        // The last vertex pairs with vertex 0: with n = 4, j = 3 gives k = 0, closing the outline.
        const int k = j + 1 < n ? j + 1 : 0;
        // The vertex goes in before its edge's crossing, so the points follow the outline's order.
        if (keep(x[j], y[j]) && !add(x[j], y[j])) return false;
        // The edge first, as the block engine asks: its crossing points are the same to the last bit.
        double cx = 0.0, cy = 0.0;
        // A return of 0 means the segments meet and cx, cy hold the crossing.
        if (intersect_segments(x[j], y[j], x[k], y[k], cut.x1, cut.y1, cut.x2, cut.y2, cx, cy) == 0) {
            if (!add(cx, cy)) return false;
            if (on_crossing) on_crossing(cx, cy);
        }
    }
    return true;
}

}  // namespace kova::engine
