/*
 * Copies a polygon's vertex list into its slot, reversing it when the turning sense read at its
 * lowest vertex is counterclockwise, and blanks the remaining positions.
 */
#include "kova_win/blocks/clockwise_vertices.h"

#include <algorithm>

#include "kova_win/blocks/vertex_angle.h"

namespace kova {

void StoreVerticesClockwise(DesignData& d, int slot, const VertexPoint* vtx, int vtx_cnt,
                            UserPrompt& prompt) {
    if (slot < 0 || slot >= kBlockSlots) return;
    VertexLayout& v = d.wall_blk[slot].vtx;
    const int n = std::clamp(vtx_cnt, 0, kPolygonVertexPositions);
    bool reverse = false;
    if (n > 0) {
        int low = 0;
        double least = 999999.9;
        for (int k = 0; k < n; ++k) {
            if (vtx[k].Y < least) {
                least = vtx[k].Y;
                low = k;
            }
        }
        const VertexPoint& L = vtx[low];
        // The neighbours wrap around the ends of the list.
        const VertexPoint& N = vtx[low == n - 1 ? 0 : low + 1];
        const VertexPoint& P = vtx[low == 0 ? n - 1 : low - 1];
        const double a = funAtn2(N.Y - L.Y, N.X - L.X, prompt);
        const double b = funAtn2(P.Y - L.Y, P.X - L.X, prompt);
        // Equal directions also count as counterclockwise.
        if (a >= b) {
            prompt.show("入力順が左回りになっています。\n右回りに変換します。", kApplicationTitle,
                        MB_OK | MB_ICONEXCLAMATION);
            reverse = true;
        }
    }
    for (int k = 0; k < n; ++k) {
        // Reversal keeps vertex 0 first. Example: with 4 vertices, the order becomes 0, 3, 2, 1.
        const VertexPoint& p = reverse && k > 0 ? vtx[n - k] : vtx[k];
        v.x[k] = p.X;
        v.y[k] = p.Y;
    }
    for (int k = n; k < kPolygonVertexPositions; ++k) {
        v.x[k] = kNoVertex;
        v.y[k] = kNoVertex;
    }
}

}  // namespace kova
