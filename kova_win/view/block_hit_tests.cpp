/*
 * Finds which block or block vertex a section-view click lands on. GetVertexRange gives, per block
 * type, the vertex indexes that take part. GetBlockVertex turns each index into section
 * coordinates, or kNoVertex when it has none. FindNearestVertex walks that range for one slot or
 * for all of them, and NearestHit keeps the closest point within the radius. Counts read from the
 * record are clamped to the arrays that hold them.
 */
#include "kova_win/view/block_hit_tests.h"

#include <algorithm>

#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/view/block_head.h"
#include "kova_win/view/nearest_hit.h"

namespace kova {

namespace {

bool valid_slot(int slot) {
    return slot >= 0 && slot < kBlockSlots;
}

// A count read from a file may claim more than the record holds: only what it holds takes part.
int held(int count, int capacity) {
    // For example, a count of 20 against a capacity of 15 gives 15, and -3 gives 0.
    return std::clamp(count, 0, capacity);
}

const ShapeCatalogEntry* catalogue_entry(const DesignData& d, const CatalogueLayout& c) {
    // A catalogue block whose shape_index lies outside the loaded entries has no entry, and so no
    // vertices.
    const int entries = std::min(d.shape_cnt, kShapeEntries);
    if (c.shape_index < 0 || c.shape_index >= entries) return nullptr;
    return &d.shape_cat[c.shape_index];
}

}  // namespace

int FindNearestBlock(const DesignData& d, double X, double Y, double radius) {
    NearestHit hit(X, Y, radius);
    for (int slot = 0; slot < kBlockSlots; ++slot) {
        // Empty slots and unknown types have no head and are skipped.
        const WallBlockHead* head = BlockHead(d.wall_blk[slot]);
        if (head) hit.offer(slot, head->label_x, head->label_y);
    }
    return hit.index();
}

void GetVertexRange(const DesignData& d, int slot, int& first, int& end) {
    // An invalid slot or an unhandled type leaves the empty range 0 to 0.
    first = end = 0;
    if (!valid_slot(slot)) return;
    const WallBlock& b = d.wall_blk[slot];
    switch (b.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            end = held(b.vtx.vertex_count, kPolygonVertexPositions);
            break;
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            // The four corners of a rectangle sit at positions 10 to 13.
            first = 10;
            end = 14;
            break;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            end = held(b.cais.tail_value, static_cast<int>(b.cais.outline_x.size()));
            break;
        case kBlockFourCorner:
            end = 4;
            break;
        case kBlockLShaped:
            end = held(b.lblk.outline_count, static_cast<int>(b.lblk.outline_x.size()));
            break;
        case kBlockCatalogue:
            // The entry's last drawing vertex takes no part.
            if (const ShapeCatalogEntry* e = catalogue_entry(d, b.cat)) {
                first = 1;
                // The max keeps the range from running backwards. A pair_count of 0 gives the
                // empty range 1 to 1, and 5 gives vertices 1 to 4.
                end = std::max(first, held(e->pair_count, kShapePairs));
            }
            break;
        default:
            break;
    }
}

void GetBlockVertex(const DesignData& d, int slot, int i, double& X, double& Y) {
    X = Y = kNoVertex;
    if (!valid_slot(slot) || i < 0) return;
    const WallBlock& b = d.wall_blk[slot];
    // Bounded by the array's size. The offset places polygon vertices, which are stored relative
    // to the block's origin.
    auto take = [&](const auto& xs, const auto& ys, double dx, double dy) {
        if (i >= static_cast<int>(xs.size())) return;
        X = xs[i] + dx;
        Y = ys[i] + dy;
    };
    switch (b.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon:
            // The unset test runs on the stored value before the origin is added, so an unset
            // vertex cannot be shifted into a real-looking one.
            if (i < static_cast<int>(b.vtx.x.size()) && b.vtx.x[i] != kNoVertex && b.vtx.y[i] != kNoVertex)
                take(b.vtx.x, b.vtx.y, b.vtx.origin_x, b.vtx.origin_y);
            break;
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            if (i < static_cast<int>(b.vtx.x.size()) && b.vtx.x[i] != kNoVertex && b.vtx.y[i] != kNoVertex)
                take(b.vtx.x, b.vtx.y, 0, 0);
            break;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            take(b.cais.outline_x, b.cais.outline_y, 0, 0);
            break;
        case kBlockFourCorner:
            take(b.quad.corner_x, b.quad.corner_y, 0, 0);
            break;
        case kBlockLShaped:
            take(b.lblk.outline_x, b.lblk.outline_y, 0, 0);
            break;
        case kBlockCatalogue: {
            const CatalogueLayout& c = b.cat;
            const ShapeCatalogEntry* e = catalogue_entry(d, c);
            if (!e || i >= static_cast<int>(e->pair_a.size())) break;
            // Mirrored about the block's own width, as its outline and its drawing are.
            const double x = c.mirror != 0 ? c.quad_value[kQuadWidth] - e->pair_a[i] : e->pair_a[i];
            X = c.origin_x + x;
            Y = c.origin_y + e->pair_b[i];
            break;
        }
        default:
            break;
    }
}

int FindNearestVertex(const DesignData& d, double X, double Y, double radius, int slot, double& vx,
                      double& vy) {
    NearestHit hit(X, Y, radius);
    double best_x = 0, best_y = 0;
    // A slot of kBlockSlots or more gives from = to = that slot, and valid_slot ends the loop at
    // once, so nothing is found.
    const int from = slot >= 0 ? slot : 0;
    const int to = slot >= 0 ? slot : kBlockSlots - 1;
    for (int s = from; s <= to && valid_slot(s); ++s) {
        // A negative type marks an empty slot.
        if (d.wall_blk[s].type < 0) continue;
        int first, end;
        GetVertexRange(d, s, first, end);
        for (int i = first; i < end; ++i) {
            double x, y;
            GetBlockVertex(d, s, i, x, y);
            if (x == kNoVertex || y == kNoVertex) continue;
            // The coordinates are kept only when this vertex becomes the nearest so far.
            if (hit.offer(s, x, y)) {
                best_x = x;
                best_y = y;
            }
        }
    }
    if (hit.index() < 0) return -1;
    vx = best_x;
    vy = best_y;
    // The result is 1, not the slot. Callers learn only whether a vertex was found.
    return 1;
}

}  // namespace kova
