/*
 * Keeps the improved body's soil layers, which are improved-soil blocks of polygon or rectangle
 * type in the design's block slots, consistent with the improved-body page's reference point,
 * width and lower limits. Every edit first reads a layer's elevation limits back from its stored
 * geometry with ReadLayerLimits. It then builds four corners with corners_into, in the order sea
 * top, harbour top, harbour bottom, sea bottom. make_rectangle_or_polygon writes them back and
 * picks the rectangle form when top and bottom are each level. Layers are walked from the highest
 * slot, the lowest layer, upward, so each layer's tops are known before the layer above it is
 * rebuilt.
 */
#include "kova_win/blocks/improved_soil_layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "kova_win/blocks/block_outline.h"
#include "kova_win/blocks/clockwise_vertices.h"
#include "platform/printf_text.h"

namespace kova {
namespace {

bool valid_slot(int slot) {
    return slot >= 0 && slot < kBlockSlots;
}

// Caps every vertex loop at the arrays' size, and a negative count at zero, so a vertex_count
// outside that range never indexes past x or y.
int used_vertices(const VertexLayout& v) {
    return std::clamp<int>(v.vertex_count, 0, kPolygonVertexPositions);
}

bool is_vertex(const VertexLayout& v, int k) {
    return v.x[k] != kNoVertex && v.y[k] != kNoVertex;
}

// The least X of the polygon's vertices: the sea-side edge.
double sea_side_x(const VertexLayout& v) {
    // Returns 0 when no slot holds a real vertex, since least then keeps its start value.
    double least = 0;
    bool any = false;
    for (int k = 0; k < used_vertices(v); ++k) {
        if (!is_vertex(v, k)) continue;
        if (!any || v.x[k] < least) least = v.x[k];
        any = true;
    }
    return least;
}

// The 1e-9 margin keeps vertices stored on the sea edge on the sea side; a layer whose vertices
// all share one X has no harbour side at all.
bool on_harbour_side(const VertexLayout& v, int k, double sea_x) {
    return v.x[k] > sea_x + 1e-9;
}

// The value as it reads back from its shortest text of at most 15 significant digits.
double through_text(double value) {
    // Lets ChangeImprovedLowerLimit compare a limit typed on the page with stored elevations whose
    // binary value differs in later digits. For example, 2.9999999999999996 reads back as 3 and
    // then equals n = 3.
    return std::strtod(kova::printf_text("%.15g", value).c_str(), nullptr);
}

// Tolerance 0.0001: 5.0 and 5.00005 count as level, but 5.0 and 5.0002 do not.
bool level(double a, double b) {
    return std::fabs(a - b) < 0.0001;
}

// A rectangle from the corners (elevations) when its top and its bottom are level, its reference Y
// its bottom; else a polygon, whose vertices 0 to 3 are in the slot already.
void make_rectangle_or_polygon(DesignData& d, int slot, const VertexPoint* c, double width) {
    WallBlock& b = d.wall_blk[slot];
    VertexLayout& v = b.vtx;
    // In rectangle form, vertex 0 holds the width and height rather than a point, and the
    // reference Y becomes the harbour-side bottom c[2]. Example: corners 5.0, 5.00005, 1.0,
    // 1.00002 give height 4.0 on a reference Y of 1.0, with vertex_count 2.
    if (level(c[0].Y, c[1].Y) && level(c[2].Y, c[3].Y)) {
        v.x[0] = width;
        v.y[0] = c[0].Y - c[2].Y;
        v.origin_y = c[2].Y;
        for (int k = 1; k <= 3; ++k) {
            v.x[k] = kNoVertex;
            v.y[k] = kNoVertex;
        }
        v.vertex_count = 2;
        b.type = kBlockImprovedRectangle;
        BuildBlockOutline(d, slot);
    } else {
        // The polygon keeps the vertices the caller already stored relative to the reference
        // point; only its type is set here.
        b.type = kBlockImprovedPolygon;
    }
}

// The corners as a polygon stores them: Y from the body's reference point.
std::array<VertexPoint, 4> from_reference(const VertexPoint* c, double ref_y) {
    std::array<VertexPoint, 4> out{};
    // Only Y is shifted, since X already counts from the reference point. Example: elevation 7.5
    // on a reference Y of 2.0 is stored as 5.5.
    for (int k = 0; k < 4; ++k) out[k] = {c[k].X, c[k].Y - ref_y};
    return out;
}

// Clears what a rebuilt layer takes afresh; its name, weights and label number stay.
void clear_geometry(VertexLayout& v) {
    // vertex_count is left alone; every caller sets it before or after this call.
    v.head_value = 0;
    v.label_x = v.label_y = 0;
    v.aux_x = v.aux_y = 0;
    v.vertex_flag = 0;
    for (int k = 0; k < kPolygonVertexPositions; ++k) {
        v.x[k] = kNoVertex;
        v.y[k] = kNoVertex;
    }
}

// The sea side always sits at X 0 and the harbour side at X width, so whatever X the old vertices
// had is replaced.
void corners_into(VertexBuffer& buf, double width, double top_sea, double top_harbour, double bottom_harbour,
                  double bottom_sea) {
    buf[0] = {0, top_sea};
    buf[1] = {width, top_harbour};
    buf[2] = {width, bottom_harbour};
    buf[3] = {0, bottom_sea};
}

// True when either side spans some height; a layer whose top equals its bottom on both sides has
// none.
bool has_thickness(const LayerLimits& l) {
    return l.top_sea > l.bottom_sea || l.top_harbour > l.bottom_harbour;
}

// The layer in `slot` from its tops down to the lower limits given, on the body's reference point
// and width.
void reshape_down_to(DesignData& d, int slot, const LayerLimits& l, double dh1, double dh2,
                     const ImprovedBodyFields& body, VertexBuffer& vtx_buf) {
    // The harbour bottom goes to corner 2 and the sea bottom to corner 3, so dh2 is the harbour
    // limit and dh1 the sea limit. The corners are written in this order directly, not through
    // StoreVerticesClockwise.
    corners_into(vtx_buf, body.width, l.top_sea, l.top_harbour, dh2, dh1);
    VertexLayout& v = d.wall_blk[slot].vtx;
    v.vertex_count = 4;
    v.origin_x = body.ref_x;
    v.origin_y = body.ref_y;
    clear_geometry(v);
    const std::array<VertexPoint, 4> stored = from_reference(vtx_buf.data(), body.ref_y);
    for (int k = 0; k < 4; ++k) {
        v.x[k] = stored[k].X;
        v.y[k] = stored[k].Y;
    }
    make_rectangle_or_polygon(d, slot, vtx_buf.data(), body.width);
    CalcBlockLabelPoint(d, slot);
}

}  // namespace

bool IsImprovedSoil(const WallBlock& b) {
    return b.type == kBlockImprovedPolygon || b.type == kBlockImprovedRectangle;
}

bool ReadLayerLimits(const WallBlock& b, LayerLimits& out) {
    const VertexLayout& v = b.vtx;
    if (b.type == kBlockImprovedRectangle) {
        // A rectangle's limits come from outline points 10 and 11, taken as the sea side, and 12
        // and 13, taken as the harbour side. max and min make their stored order irrelevant.
        out.top_sea = std::max(v.y[10], v.y[11]);
        out.bottom_sea = std::min(v.y[10], v.y[11]);
        out.top_harbour = std::max(v.y[12], v.y[13]);
        out.bottom_harbour = std::min(v.y[12], v.y[13]);
        return true;
    }
    if (b.type != kBlockImprovedPolygon) return false;
    const double sea_x = sea_side_x(v);
    const double ref_y = v.origin_y;
    bool sea = false, harbour = false;
    LayerLimits l;
    for (int k = 0; k < used_vertices(v); ++k) {
        if (!is_vertex(v, k)) continue;
        // Stored Y counts from the reference point; adding origin_y turns it into an elevation.
        const double y = v.y[k] + ref_y;
        if (on_harbour_side(v, k, sea_x)) {
            // The first vertex on a side seeds both its top and its bottom; later vertices widen
            // that range.
            l.top_harbour = harbour ? std::max(l.top_harbour, y) : y;
            l.bottom_harbour = harbour ? std::min(l.bottom_harbour, y) : y;
            harbour = true;
        } else {
            l.top_sea = sea ? std::max(l.top_sea, y) : y;
            l.bottom_sea = sea ? std::min(l.bottom_sea, y) : y;
            sea = true;
        }
    }
    // A layer of no width has one edge, which is both sides.
    if (!harbour) {
        l.top_harbour = l.top_sea;
        l.bottom_harbour = l.bottom_sea;
    }
    // A polygon with no real vertex still returns true, with every limit 0.
    out = l;
    return true;
}

void ShapeImprovedSoilSlot(DesignData& d, int slot, const VertexPoint* vtx, const ImprovedBodyFields& body,
                           UserPrompt& prompt) {
    // An out-of-range slot is ignored, and nothing is written.
    if (!valid_slot(slot)) return;
    VertexLayout& v = d.wall_blk[slot].vtx;
    v.origin_x = body.ref_x;
    v.origin_y = body.ref_y;
    // The clockwise store gets Y relative to the reference point, while make_rectangle_or_polygon
    // gets the original elevations for its level test and rectangle height.
    const std::array<VertexPoint, 4> stored = from_reference(vtx, body.ref_y);
    StoreVerticesClockwise(d, slot, stored.data(), 4, prompt);
    make_rectangle_or_polygon(d, slot, vtx, body.width);
}

void RebuildImprovedSoilLayers(DesignData& d, const ImprovedBodyFields& body, VertexBuffer& vtx_buf,
                               int& vtx_cnt, UserPrompt& prompt) {
    // below records whether a lower layer was already rebuilt; below_sea and below_harbour hold
    // that layer's tops.
    bool below = false;
    double below_sea = 0, below_harbour = 0;
    for (int i = kBlockSlots - 1; i >= 0; --i) {
        WallBlock& b = d.wall_blk[i];
        LayerLimits l;
        // Limits must be read before the slot is cleared below, since they come from its geometry.
        if (!ReadLayerLimits(b, l)) continue;
        corners_into(vtx_buf, body.width, l.top_sea, l.top_harbour, l.bottom_harbour, l.bottom_sea);
        vtx_cnt = 4;
        // The type stays empty only until ShapeImprovedSoilSlot sets rectangle or polygon again.
        b.type = kBlockEmpty;
        clear_geometry(b.vtx);
        b.vtx.vertex_count = 4;
        // Example: the layer in slot 5 has tops 3.0, so the layer in slot 2 with bottoms 2.5 is
        // rebuilt with bottoms 3.0, closing the overlap. The lowest layer meets no layer below and
        // keeps its own bottoms.
        if (below) {
            vtx_buf[3].Y = below_sea;
            vtx_buf[2].Y = below_harbour;
        }
        below = true;
        // This layer's tops, not its adjusted bottoms, become the bottoms of the next layer up.
        below_sea = vtx_buf[0].Y;
        below_harbour = vtx_buf[1].Y;
        ShapeImprovedSoilSlot(d, i, vtx_buf.data(), body, prompt);
        CalcBlockLabelPoint(d, i);
    }
}

int LayerAbove(const DesignData& d, int slot) {
    // A slot of 0 or less yields -1; a slot past the end starts the search from the last slot.
    for (int s = std::min(slot, kBlockSlots) - 1; s >= 0; --s)
        if (IsImprovedSoil(d.wall_blk[s])) return s;
    return -1;
}

int LayerBelow(const DesignData& d, int slot) {
    // A negative slot starts the search from slot 0.
    for (int s = std::max(slot + 1, 0); s < kBlockSlots; ++s)
        if (IsImprovedSoil(d.wall_blk[s])) return s;
    return -1;
}

void MoveImprovedSoilBlocks(DesignData& d, double ref_x, double ref_y) {
    for (int s = 0; s < kBlockSlots; ++s) {
        WallBlock& b = d.wall_blk[s];
        // Polygon vertices count from the reference point, so moving the origin carries the whole
        // polygon with it.
        if (b.type == kBlockImprovedPolygon) {
            b.vtx.origin_x = ref_x;
            b.vtx.origin_y = ref_y;
            CalcBlockLabelPoint(d, s);
        } else if (b.type == kBlockImprovedRectangle) {
            b.vtx.origin_x = ref_x;  // its reference Y is its bottom
            // Only the outline is rebuilt, from the new reference X.
            BuildBlockOutline(d, s);
            CalcBlockLabelPoint(d, s);
        }
    }
}

void WidenImprovedSoilBlocks(DesignData& d, double width) {
    for (int s = 0; s < kBlockSlots; ++s) {
        WallBlock& b = d.wall_blk[s];
        VertexLayout& v = b.vtx;
        if (b.type == kBlockImprovedPolygon) {
            const double sea_x = sea_side_x(v);
            bool moved = false;
            // Every harbour-side vertex moves to the new width, while sea-side vertices stay at
            // the sea edge.
            for (int k = 0; k < used_vertices(v); ++k) {
                if (is_vertex(v, k) && on_harbour_side(v, k, sea_x)) {
                    v.x[k] = width;
                    moved = true;
                }
            }
            // A layer of no width yet: its harbour side is where it was built, vertices 1 and 2.
            if (!moved) v.x[1] = v.x[2] = width;
            CalcBlockLabelPoint(d, s);
        } else if (b.type == kBlockImprovedRectangle) {
            // A rectangle keeps its width in x[0].
            v.x[0] = width;
            BuildBlockOutline(d, s);
            CalcBlockLabelPoint(d, s);
        }
    }
}

LowerLimitResult ChangeImprovedLowerLimit(DesignData& d, int side, double n, const ImprovedBodyFields& body,
                                          VertexBuffer& vtx_buf) {
    int first = -1;
    // The lowest-numbered improved slot is the top layer of the body.
    for (int s = 0; s < kBlockSlots && first < 0; ++s)
        if (IsImprovedSoil(d.wall_blk[s])) first = s;
    if (first < 0) return LowerLimitResult::NoLayer;
    LayerLimits top_layer;
    ReadLayerLimits(d.wall_blk[first], top_layer);
    // Refused before any slot is touched when the new limit reaches the top layer's top on the
    // changed side.
    if (n >= (side == 0 ? top_layer.top_sea : top_layer.top_harbour)) return LowerLimitResult::AboveBody;

    for (int s = kBlockSlots - 1; s >= 0; --s) {
        WallBlock& b = d.wall_blk[s];
        LayerLimits l;
        if (!ReadLayerLimits(b, l)) continue;
        const double t = through_text(side == 0 ? l.top_sea : l.top_harbour);
        const double bottom = through_text(side == 0 ? l.bottom_sea : l.bottom_harbour);
        // A limit right at the layer's bottom keeps a layer that still has thickness.
        const bool keep = (bottom < n && n <= t) || n < bottom || (n == bottom && has_thickness(l));
        if (!keep) {
            EmptyBlockSlot(b);
            continue;
        }
        // The changed side goes down to n; the other side goes to the body's own lower limit, not
        // to the layer's present bottom.
        reshape_down_to(d, s, l, side == 0 ? n : body.dh1, side == 1 ? n : body.dh2, body, vtx_buf);
        // Only one layer is reshaped; the layers above it keep their shape.
        break;
    }
    return LowerLimitResult::Reshaped;
}

bool ExtendLowestLayerToLimits(DesignData& d, const ImprovedBodyFields& body, VertexBuffer& vtx_buf) {
    // The highest used slot holds the lowest layer.
    for (int s = kBlockSlots - 1; s >= 0; --s) {
        LayerLimits l;
        if (!ReadLayerLimits(d.wall_blk[s], l)) continue;
        reshape_down_to(d, s, l, body.dh1, body.dh2, body, vtx_buf);
        return true;
    }
    return false;
}

void EmptyBlockSlot(WallBlock& b) {
    VertexLayout& v = b.vtx;
    b.type = kBlockEmpty;
    v.name.clear();
    v.origin_x = v.origin_y = 0;
    for (int k = 0; k < 6; ++k) v.unit_weight[k] = 0;
    clear_geometry(v);
    v.vertex_count = 0;
}

}  // namespace kova
