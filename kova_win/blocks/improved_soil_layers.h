#pragma once
// The improved body as a stack of improved-soil layers: one block of type 6 (four-corner polygon) or
// 7 (rectangle) per layer, ordered by slot from the top down. A layer reaches down to the upper
// limits of the next layer below it, the lowest one to the lower limits of the body.
//
// A layer's limits are read from its outline (the top and bottom of its sea-side and harbour-side
// edges), never from the order its vertices happen to be stored in. Limits, corners and the page's
// lower limits are elevations throughout; only a polygon's stored vertices count from its reference
// point, which is the body's reference point (its Y hidden on the page, not always 0).

#include "kova_win/blocks/vertex_buffer.h"
#include "kova_win/design/body_derivation.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

// The body's values as the improved-body page holds them in its fields.
struct ImprovedBodyFields {
    double ref_x = 0;
    double ref_y = 0;
    double width = 0;  // B
    double dh1 = 0;    // lower limit, sea side
    double dh2 = 0;    // lower limit, harbour side
};

// Elevations of a layer's edges.
struct LayerLimits {
    double top_sea = 0;
    double bottom_sea = 0;
    double top_harbour = 0;
    double bottom_harbour = 0;
};

bool IsImprovedSoil(const WallBlock& b);

// The limits of an improved-soil block; false for any other block.
bool ReadLayerLimits(const WallBlock& b, LayerLimits& out);

// Stores the four corners vtx[0..3] (sea top, harbour top, harbour bottom, sea bottom; X from the
// reference point, Y elevations) into the slot on the body's reference point, clockwise, and makes it
// a rectangle when both its top and its bottom are level within 0.0001, else a polygon whose vertices
// count from the reference point.
void ShapeImprovedSoilSlot(DesignData& d, int slot, const VertexPoint* vtx, const ImprovedBodyFields& body,
                           UserPrompt& prompt);

// Rebuilds every improved-soil block from slot 19 up to slot 0 on the page's reference point and
// width, each layer reaching down to the upper limits of the layer below it; recomputes their label
// points. The lowest layer keeps the lower limits it holds.
void RebuildImprovedSoilLayers(DesignData& d, const ImprovedBodyFields& body, VertexBuffer& vtx_buf,
                               int& vtx_cnt, UserPrompt& prompt);

// The layer in the nearest lower slot before `slot` with improved soil (the layer above), or -1.
int LayerAbove(const DesignData& d, int slot);
// The layer in the nearest higher slot after `slot` with improved soil (the layer below), or -1.
int LayerBelow(const DesignData& d, int slot);

// --- the improved-body page ----------------------------------------------------------------------

// A changed reference point moves every improved-soil block (a rectangle keeps its bottom).
void MoveImprovedSoilBlocks(DesignData& d, double ref_x, double ref_y);
// A changed width moves the harbour-side edge of every improved-soil block.
void WidenImprovedSoilBlocks(DesignData& d, double width);

enum class LowerLimitResult {
    NoLayer,    // no improved-soil block: nothing to do
    AboveBody,  // the limit is at or above the top of the body on that side: refused, nothing changed
    Reshaped,
};

// A changed lower limit (side 0 sea Dh1, 1 harbour Dh2, new value n): the layers that fall wholly
// below it are emptied from the bottom up, the first that reaches below it is reshaped down to it.
// `body` holds the page's fields, the changed one included.
LowerLimitResult ChangeImprovedLowerLimit(DesignData& d, int side, double n, const ImprovedBodyFields& body,
                                          VertexBuffer& vtx_buf);

// After layers were taken away: the improved-soil block in the highest used slot reaches from its
// tops down to the body's lower limits Dh1 and Dh2, a rectangle when its top and those limits are
// level within 0.0001. False, with nothing changed, when no improved-soil block is left.
bool ExtendLowestLayerToLimits(DesignData& d, const ImprovedBodyFields& body, VertexBuffer& vtx_buf);

// Empties a slot whole but its label number: type -1, no name, weights and points 0, no vertices.
void EmptyBlockSlot(WallBlock& b);

}  // namespace kova
