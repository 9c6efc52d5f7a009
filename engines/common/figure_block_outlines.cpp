/*
 * Draws the cross-section's block outlines and letters from the design record. For each used slot,
 * a Pen maps model points to the page with the axes swapped and draws heavy lines. It also
 * collects the block's first closed polygon, or every catalogue line, as the letter's room. Each
 * block type has its own drawer, which clamps the counts of its layout to the capacities. The
 * improvement pattern is drawn once, on the first rectangle built of walls. The block's letter
 * then goes through put_figure_label around the label point.
 */
#include "engines/common/figure_block_outlines.h"

#include <algorithm>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"

namespace kova::engine {

namespace {

constexpr int kOutlineWeight = 3;
constexpr int kSolid = 0;
constexpr int kDashed = 1;

// A model point's y becomes the page x and its x the page y: (2, 5) lands at page_x(5), page_y(2).
struct Pen {
    DrawingFile& file;
    const FigurePage& page;
    // The block's outline on the page, the room of its letter: its first closed polygon, or every line
    // of a catalogue shape.
    std::vector<PageSegment>* outline = nullptr;

    void line(double x1, double y1, double x2, double y2, int type = kSolid) const {
        file.line(page.page_x(y1), page.page_y(x1), page.page_x(y2), page.page_y(x2), type, kOutlineWeight);
    }
    // Besides drawing, records the same page segment when an outline is being collected.
    void outline_line(double x1, double y1, double x2, double y2) const {
        line(x1, y1, x2, y2);
        if (outline != nullptr)
            outline->push_back(
                {page.page_x(y1), page.page_y(x1), page.page_x(y2), page.page_y(x2), kOutlineWeight});
    }
};

// The closed polygon of points 0 .. n - 1 of two parallel arrays.
template <class T>
void closed_polygon(const Pen& pen, const T* x, const T* y, int n, double dx = 0.0, double dy = 0.0) {
    // Records only while the outline is still empty, so a block's room is its first closed polygon
    // alone.
    const bool first = pen.outline != nullptr && pen.outline->empty();
    for (int j = 0; j < n; ++j) {
        // The last point joins back to point 0: n = 3 draws 0-1, 1-2, 2-0, and n = 0 draws
        // nothing.
        const int k = j + 1 < n ? j + 1 : 0;
        if (first)
            pen.outline_line(dx + x[j], dy + y[j], dx + x[k], dy + y[k]);
        else
            pen.line(dx + x[j], dy + y[j], dx + x[k], dy + y[k]);
    }
}

// The first m points form the closed shell, then count_a cells of points_per_cell points, and the
// points up to tail_value pair into dashed lines.
void caisson(const Pen& pen, const WallBlock& block, int points_per_cell) {
    const CaissonLayout& c = block.cais;
    const int m = std::clamp<int>(c.outline_count, 0, kCaissonOutlineCapacity);
    closed_polygon(pen, c.outline_x.data(), c.outline_y.data(), m);
    auto seg = [&](int a, int b, int type) {
        if (a < 0 || b >= kCaissonOutlineCapacity) return;
        pen.line(c.outline_x[a], c.outline_y[a], c.outline_x[b], c.outline_y[b], type);
    };
    const int cells = std::max<int>(c.count_a, 0);
    // A cell is drawn only if all its points fit: with m 8 and six points per cell, cell 0 uses
    // points 8 to 13.
    for (int i = 0; i < cells && m + points_per_cell * (i + 1) <= kCaissonOutlineCapacity; ++i) {
        const int first = m + points_per_cell * i;
        // A six-point cell is a chain of five solid lines; a four-point cell draws two separate
        // lines, first to first+1 and first+2 to first+3.
        if (points_per_cell == 6) {
            for (int p = first; p < first + 5; ++p) seg(p, p + 1, kSolid);
        } else {
            seg(first, first + 1, kSolid);
            seg(first + 2, first + 3, kSolid);
        }
    }
    // The leftover points, capped at capacity, join in pairs: p to p+1, p+2 to p+3, and so on.
    const int total = std::min<int>(c.tail_value, kCaissonOutlineCapacity);
    for (int p = m + points_per_cell * cells; p < total; p += 2) seg(p, p + 1, kDashed);
}

void l_block(const Pen& pen, const WallBlock& block) {
    const LBlockLayout& l = block.lblk;
    const int m = std::clamp<int>(l.outline_count, 0, kLBlockOutlineCapacity);
    closed_polygon(pen, l.outline_x.data(), l.outline_y.data(), m);
    auto seg = [&](int a, int b) {
        if (a < 0 || b < 0 || a >= kLBlockOutlineCapacity || b >= kLBlockOutlineCapacity) return;
        pen.line(l.outline_x[a], l.outline_y[a], l.outline_x[b], l.outline_y[b]);
    };
    // Sub-kind 3 joins fixed outline points 3, 4, 6, 7, 9 and 10; the other kinds chain points m
    // to m+3 and join m+4 to m+5.
    if (block.lblk.sub_kind == 3) {
        seg(3, 9);
        seg(9, 10);
        seg(10, 7);
        seg(4, 10);
        seg(6, 9);
    } else {
        seg(m, m + 1);
        seg(m + 1, m + 2);
        seg(m + 2, m + 3);
        seg(m + 4, m + 5);
    }
}

// An index out of range draws nothing. Each pair 1..k names two 1-based point numbers, and a
// number out of range drops that line.
void catalogue_block(const Pen& pen, const WallBlock& block) {
    const int index = block.cat.shape_index;
    if (index < 0 || index >= kShapeCatalogCapacity) return;
    const ShapeCatalogEntry& e = design.shape_cat[index];
    const double width = e.shape_value[kShapeWidth];
    const int k = std::clamp<int>(e.int_pair_count, 0, kShapePairCapacity);
    auto point = [&](int number, double& x, double& y) {
        if (number < 1 || number > kShapePairCapacity) return false;
        x = e.pair_a[number];
        y = e.pair_b[number];
        // Mirroring reflects across the shape width: with width 4.0, x 1.0 becomes 3.0; the block
        // origin is then added.
        if (block.cat.mirror != 0) x = width - x;
        x += block.head().origin_x;
        y += block.head().origin_y;
        return true;
    };
    for (int j = 1; j <= k; ++j) {
        double x1, y1, x2, y2;
        if (point(e.int_pair_p[j], x1, y1) && point(e.int_pair_q[j], x2, y2))
            pen.outline_line(x1, y1, x2, y2);
    }
}

// The dashed lines of the wall or grid pattern inside the improved body.
void improvement_lines(const Pen& pen, const WallBlock& block) {
    // Vertices 11 and 12 are the top corners, inset by bl1 and bl2. The wall form closes a box ds
    // deep; the other form draws the top and the ds line and drops two legs from ds to ds + dl.
    const double x11 = block.vtx.x[11], y11 = block.vtx.y[11];
    const double x12 = block.vtx.x[12], y12 = block.vtx.y[12];
    const double ds = design.body_dim[kBodyDs], dl = design.body_dim[kBodyDl];
    const double bl1 = design.body_dim[kBodyBl1], bl2 = design.body_dim[kBodyBl2];
    if (design.improve_type == kWallForm) {
        pen.line(x11 + bl1, y11, x12 - bl2, y12, kDashed);
        pen.line(x12 - bl2, y12, x12 - bl2, y12 - ds, kDashed);
        pen.line(x11 + bl1, y11 - ds, x12 - bl2, y12 - ds, kDashed);
        pen.line(x11 + bl1, y11, x11 + bl1, y11 - ds, kDashed);
    } else {
        pen.line(x11 + bl1, y11, x12 - bl2, y12, kDashed);
        pen.line(x12 - bl2, y12 - ds, x12 - bl2, y12 - ds - dl, kDashed);
        pen.line(x11 + bl1, y11 - ds, x12 - bl2, y12 - ds, kDashed);
        pen.line(x11 + bl1, y11 - ds, x11 + bl1, y11 - ds - dl, kDashed);
    }
}

}  // namespace

char block_letter(int label) {
    // Wraps any int into A to Z: 27 gives 'B', and -1 gives 'Z', since -1 % 26 is -1 and adding 26
    // makes 25.
    return static_cast<char>('A' + ((label % 26) + 26) % 26);
}

void draw_block_outlines_and_letters(DrawingFile& file, const FigurePage& page) {
    bool pattern_drawn = false;
    for (int slot = 0; slot < kWallBlockSlots; ++slot) {
        const WallBlock& block = design.wall_blk[slot];
        const WallBlockHead& head = block.head();
        // A negative type marks an unused slot: no lines and no letter.
        if (block.type < 0) continue;
        // A fresh leeway per block, so each letter's room holds only its own block's outline.
        LabelLeeway around;
        const Pen pen{file, page, &around.room};
        switch (block.type) {
            case kBlockPolygon:
            case kBlockImprovedPolygon: {
                const int n = std::clamp<int>(block.vtx.vertex_count, 0, kVertexCapacity);
                // Polygon vertices are relative to the block origin; rectangle corners, from
                // kRectangleCornerFirst on, take no offset.
                closed_polygon(pen, block.vtx.x.data(), block.vtx.y.data(), n, head.origin_x, head.origin_y);
                break;
            }
            case kBlockRectangle:
            case kBlockImprovedRectangle:
                closed_polygon(pen, block.vtx.x.data() + kRectangleCornerFirst,
                               block.vtx.y.data() + kRectangleCornerFirst, 4);
                if (rectangle_built_of_walls(block.type, design.improve_type) && !pattern_drawn) {
                    improvement_lines(pen, block);
                    pattern_drawn = true;
                }
                break;
            case kBlockCaisson:
                caisson(pen, block, 6);
                break;
            case kBlockCaissonNoSlab:
                caisson(pen, block, 4);
                break;
            case kBlockFourCorner:
                closed_polygon(pen, block.quad.corner_x.data(), block.quad.corner_y.data(), 4);
                break;
            case kBlockLShaped:
                l_block(pen, block);
                break;
            case kBlockCatalogue:
                catalogue_block(pen, block);
                break;
            default:
                break;
        }
        const char letter[2] = {block_letter(design.blk_label[slot]), '\0'};
        const int L = page.label_size;
        // A letter on a line (an inner line, an improvement line, another block's edge) moves to the
        // nearest place around its point, inside its block, where it meets none.
        around.kind = LabelKind::kLetter;
        // The search steps out by a quarter letter over 12 rings, so at most three letters from
        // the point.
        around.ring = L / 4;
        around.rings = 12;
        // The axes swap here too; the start lies half a letter along page x and a quarter along
        // page y from the label point.
        put_figure_label(file, page, page.page_x(head.label_y) + L / 2,
                         page.page_y(head.label_x) + (1 * L) / 4, L, letter, around);
    }
}

}  // namespace kova::engine
