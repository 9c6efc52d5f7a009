/*
 * Computes the section's content box and fits it into the drawing area. CalcSectionExtents feeds
 * every block outline into a Box, and the ground points too when the ground is arbitrary. It then
 * records the raw bounds in sect_*, replaces any side still at its start value with 0 or 10, and
 * widens both ranges with add_margins. It passes the result to FitDrawingScale, which picks the
 * scale and rebuilds the four view edges around the content's centre.
 */
#include "kova_win/view/section_extents.h"

#include <algorithm>

namespace kova {

namespace {

struct Box {
    // Starts inverted so the first point added sets all four sides; a side still at its start
    // value means no point reached it.
    double xmin = 9999.9, xmax = -9999.9, ymin = 9999.9, ymax = -9999.9;
    void add(double x, double y) {
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
};

bool unset(double x, double y) {
    return x == kNoVertex || y == kNoVertex;
}

template <class Array>
int bounded(int count, const Array& a) {
    // Keeps a stored count from indexing past the array: a negative count gives 0, and a count
    // above the array size gives the size.
    return std::clamp(count, 0, static_cast<int>(a.size()));
}

void add_block(Box& box, const WallBlock& b) {
    switch (b.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon: {
            const VertexLayout& v = b.vtx;
            // Polygon vertices are relative to the block origin and are skipped when either
            // coordinate is kNoVertex.
            for (int i = 0; i < bounded(v.vertex_count, v.x); ++i)
                if (!unset(v.x[i], v.y[i])) box.add(v.x[i] + v.origin_x, v.y[i] + v.origin_y);
            break;
        }
        case kBlockRectangle:
        case kBlockImprovedRectangle:
            // Rectangles are taken from vertex indices 10 to 13, added without the origin offset.
            for (int i = 10; i <= 13; ++i)
                if (!unset(b.vtx.x[i], b.vtx.y[i])) box.add(b.vtx.x[i], b.vtx.y[i]);
            break;
        case kBlockCaisson:
        case kBlockCaissonNoSlab:
            // Caisson outline points are added without the kNoVertex test the polygon case makes.
            for (int i = 0; i < bounded(b.cais.outline_count, b.cais.outline_x); ++i)
                box.add(b.cais.outline_x[i], b.cais.outline_y[i]);
            break;
        case kBlockFourCorner:
            for (int i = 0; i < 4; ++i) box.add(b.quad.corner_x[i], b.quad.corner_y[i]);
            break;
        case kBlockLShaped:
            for (int i = 0; i < bounded(b.lblk.outline_count, b.lblk.outline_x); ++i)
                box.add(b.lblk.outline_x[i], b.lblk.outline_y[i]);
            break;
        case kBlockCatalogue:
            for (int i = 0; i < 4; ++i) box.add(b.cat.corner_x[i], b.cat.corner_y[i]);
            break;
        default:
            break;
    }
}

// Below 10 m a fixed metre each side; from 10 m on 10 % beyond the top end, then 10 % of the widened
// range below the bottom end.
void add_margins(double& lo, double& hi) {
    // Example: lo 0, hi 20 gives hi 22, then lo 0 − 0.1·22 = −2.2; lo 2, hi 5 gives 1 to 6.
    if (hi - lo >= 10) {
        hi = hi + 0.1 * (hi - lo);
        lo = lo - 0.1 * (hi - lo);
    } else {
        hi = hi + 1;
        lo = lo - 1;
    }
}

}  // namespace

void CalcSectionExtents(SectionViewState& v, const DesignData& d) {
    Box box;
    for (int slot = 0; slot < kBlockSlots; ++slot) add_block(box, d.wall_blk[slot]);
    if (d.grd_arb == 1)
        for (int i = 0; i < bounded(d.grd_cnt, d.grd_x); ++i) box.add(d.grd_x[i], d.grd_y[i]);

    // Stored before the defaults below, so a section with nothing in it leaves the start values
    // 9999.9 and −9999.9 here.
    v.sect_xmin = box.xmin;
    v.sect_ymax = box.ymax;
    v.sect_ymin = box.ymin;

    // A side no point reached falls back to 0 or 10; with no content at all each axis becomes
    // 0..10, then −1.1..11 after the margins.
    if (box.xmin == 9999.9) box.xmin = 0;
    if (box.xmax == -9999.9) box.xmax = 10;
    if (box.ymin == 9999.9) box.ymin = 0;
    if (box.ymax == -9999.9) box.ymax = 10;
    add_margins(box.xmin, box.xmax);
    add_margins(box.ymin, box.ymax);

    v.view_xmin = box.xmin;
    v.view_xmax = box.xmax;
    v.view_ymin = box.ymin;
    v.view_ymax = box.ymax;
    FitDrawingScale(v);
}

void FitDrawingScale(SectionViewState& v) {
    // A drawing area without size (a window shrunk to nothing) is taken as one twip, so that the fit
    // still gives finite edges.
    const double W = std::max(v.view_width, 1);
    const double H = std::max(v.view_height, 1);
    const double dx = v.view_xmax - v.view_xmin;
    const double dy = v.view_ymax - v.view_ymin;
    const double cy = v.view_ymin + dy / 2;
    // Example: W 6795, H 6375, dx 20, dy 10 give s0 339.75, u ≈ 2.94 m and s = min(6795/22.94,
    // 637.5) ≈ 296.2.
    const double s0 = std::min(W / dx, H / dy);
    const double u = 1000 / s0;  // metres that the level labels take at s0
    // The centre of the X range widened by u on the left, so the content sits right of the label
    // strip.
    const double cx = v.view_xmin + (dx + u) / 2 - u;
    double s = std::min(W / (dx + u), H / dy);
    // At least one twip per metre, so a very large section is cropped by the edges below rather
    // than drawn smaller.
    if (s < 1) s = 1;
    v.view_scale = s;
    // Edges are rebuilt from the window size around the centre, so the axis with spare room gets a
    // wider range than its content.
    v.view_xmin = cx - W * 0.5 / s;
    v.view_ymin = cy - H * 0.5 / s;
    v.view_xmax = cx + W * 0.5 / s;
    v.view_ymax = cy + H * 0.5 / s;
}

}  // namespace kova
