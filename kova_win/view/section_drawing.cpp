/*
 * Paints the cross-section onto the canvas in one pass. PaintSection clears the picture and draws
 * every used block, the check-point mark and the level labels, then the overlays of the visible
 * input page. Outlines and level ticks go through seg, which also records them in lines_, and
 * level labels record their rooms in texts_. Point numbers drawn later are placed clear of both,
 * so the drawing order decides what a number avoids. Crosses, strokes, boxes and numbers are drawn
 * straight on the canvas and are not avoided.
 */
#include "kova_win/view/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kova_win/forms/control_numbers.h"
#include "kova_win/view/block_head.h"
#include "kova_win/view/section_transform.h"

namespace kova {

namespace {

// Input pages whose drawing differs.
constexpr int kPageWallBlocks = 1;
constexpr int kPageImprovedBody = 2;
constexpr int kPageGroundSurface = 3;
constexpr int kPageDimensionLines = 5;
constexpr int kPageEarthPressure = 6;

constexpr int kCross = 15;       // half length of a reference cross
constexpr int kStroke = 15;      // half length and spacing of the three strokes of a point mark
constexpr int kCheckMark = 25;   // half size of the check-point box
constexpr int kActionMark = 45;  // half size of an action-point box

// kNoVertex in either coordinate marks an unused vertex, which the outlines skip.
bool unset(double x, double y) {
    return x == kNoVertex || y == kNoVertex;
}

// Keeps a stored count between 0 and the array's size, so a count read from a file cannot index
// past the array.
template <class Array>
int bounded(int count, const Array& a) {
    return std::clamp(count, 0, static_cast<int>(a.size()));
}

struct SectionPoint {
    double x = 0;
    double y = 0;
};

bool valid_slot(int slot) {
    return slot >= 0 && slot < kBlockSlots;
}

}  // namespace

// block_exists_ is computed once here, so the check-point mark and the level labels follow the
// data as it was when the drawing was built.
SectionDrawing::SectionDrawing(Canvas& canvas, const DesignData& d, const SectionViewState& v,
                               const SectionPage& page)
    : c_(canvas), d_(d), v_(v), page_(page), block_exists_(BlockExists(d)) {}

SectionDrawing::Pt SectionDrawing::at(double X, double Y) const {
    return {PictureX(v_, X), PictureY(v_, Y)};
}

SectionDrawing::Pt SectionDrawing::at_floor(double X, double Y) const {
    return {PictureFloorX(v_, X), PictureFloorY(v_, Y)};
}

// Each segment is both drawn and recorded in lines_, which PlaceLabel later reads.
void SectionDrawing::seg(Pt a, Pt b, int colour, LineStyle style) {
    c_.line(a.x, a.y, b.x, b.y, colour, style);
    lines_.push_back({a.x, a.y, b.x, b.y});
}

void SectionDrawing::open(const std::vector<Pt>& pts, int colour) {
    for (std::size_t i = 1; i < pts.size(); ++i) seg(pts[i - 1], pts[i], colour);
}

void SectionDrawing::closed(const std::vector<Pt>& pts, int colour) {
    open(pts, colour);
    // A single point draws nothing; two points draw the same segment twice, once each way.
    if (pts.size() >= 2) seg(pts.back(), pts.front(), colour);
}

// Three horizontal strokes 30 twips long, at the point and 15 above and below it.
void SectionDrawing::three_strokes(Pt p, int colour) {
    for (int dy : {-kStroke, 0, kStroke}) c_.line(p.x - kStroke, p.y + dy, p.x + kStroke, p.y + dy, colour);
}

void SectionDrawing::PaintSection() {
    // Blocks come first, so their outlines are in lines_ before any point number is placed.
    c_.clear(kBlack);
    for (int slot = 0; slot < kBlockSlots; ++slot)
        if (d_.wall_blk[slot].type >= 0) DrawBlock(slot, 0);
    DrawCheckPointMark();
    DrawLevelLabels();

    const int page = page_.visible_page;
    if (page == kPageWallBlocks || page == kPageImprovedBody) {
        // In state 3 with no chosen block, DrawBlock returns at once on the invalid slot, so only
        // the base point mark appears.
        if (page_.ed_mode == 1 && page_.sel_blk >= 0) {
            DrawBlock(page_.sel_blk, 1);
        } else if (page_.ed_mode == 3 || (page_.ed_mode == 4 && page_.sel_blk >= 0)) {
            DrawBlock(page_.sel_blk, 1);
            DrawBasePointMark();
        }
    }
    if (page == kPageEarthPressure) {
        if (page_.sub_tab == 0) {
            DrawActionPoints();
        } else if (page_.sub_tab == 1) {
            DrawActionPoints();
            if (page_.cur_pt >= 0) DrawActionSegment(page_.cur_pt);
        }
    }
    // Drawn after the action points and before the dimension points, so dimension numbers avoid
    // the ground line while action-point numbers do not.
    if (page_.arbitrary_ground) DrawGroundLine();
    if (page == kPageDimensionLines) DrawDimPoints();
}

void SectionDrawing::DrawBlock(int slot, int highlight) {
    if (!valid_slot(slot)) return;
    const WallBlock& b = d_.wall_blk[slot];
    const WallBlockHead* head = BlockHead(b);
    // Without a head, nothing of the block is drawn, not even its cross or letter.
    if (head == nullptr) return;

    const Pt p = at(head->origin_x, head->origin_y);
    const int cross_colour = highlight ? kYellow : kLightRed;
    c_.line(p.x - kCross, p.y, p.x + kCross, p.y, cross_colour);
    c_.line(p.x, p.y - kCross, p.x, p.y + kCross, cross_colour);
    DrawBlockLabel(slot, highlight);

    const int colour = highlight ? kYellow : kWhite;
    std::vector<Pt> pts;
    switch (b.type) {
        case kBlockPolygon:
        case kBlockImprovedPolygon: {
            const VertexLayout& v = b.vtx;
            // A polygon whose first vertex is unset draws nothing; later unset vertices are
            // skipped and the outline closes over the rest, each vertex offset by the layout's
            // origin.
            if (unset(v.x[0], v.y[0])) break;
            for (int i = 0; i < bounded(v.vertex_count, v.x); ++i)
                if (!unset(v.x[i], v.y[i])) pts.push_back(at(v.x[i] + v.origin_x, v.y[i] + v.origin_y));
            closed(pts, colour);
            break;
        }
        case kBlockRectangle:
        case kBlockImprovedRectangle: {
            const VertexLayout& v = b.vtx;
            // Rectangles keep absolute corners in vertices 10 to 13, so no origin is added here,
            // unlike the polygons.
            if (unset(v.x[10], v.y[10])) break;
            for (int i = 10; i <= 13; ++i)
                if (!unset(v.x[i], v.y[i])) pts.push_back(at(v.x[i], v.y[i]));
            closed(pts, colour);
            break;
        }
        case kBlockCaisson:
        case kBlockCaissonNoSlab: {
            const CaissonLayout& cs = b.cais;
            const int capacity = static_cast<int>(cs.outline_x.size());
            auto point = [&](int i) { return at(cs.outline_x[i], cs.outline_y[i]); };
            const int n = bounded(cs.outline_count, cs.outline_x);
            for (int i = 0; i < n; ++i) pts.push_back(point(i));
            closed(pts, colour);

            // A file can claim more cells or points than the record holds: draw only what it holds.
            const int per_cell = b.type == kBlockCaisson ? 6 : 4;
            const int cells = std::clamp<int>(cs.count_a, 0, capacity);
            for (int cell = 0; cell < cells; ++cell) {
                // The cells' points follow the outline: with n = 8 and six points per cell, cell 0
                // uses points 8 to 13 and cell 1 uses 14 to 19.
                const int q = n + per_cell * cell;
                if (q + per_cell > capacity) break;
                if (b.type == kBlockCaisson) {
                    std::vector<Pt> wall;
                    for (int k = 0; k < 6; ++k) wall.push_back(point(q + k));
                    open(wall, colour);
                } else {
                    seg(point(q), point(q + 1), colour);
                    seg(point(q + 2), point(q + 3), colour);
                }
            }
            // The points after the cells, up to tail_value, pair off into dotted segments, and an
            // odd last point is left out; n = 8, one caisson cell and tail_value 18 give segments
            // 14–15 and 16–17.
            const int total = std::min(cs.tail_value, capacity);
            for (int p = n + per_cell * cells; p + 1 <= total - 1; p += 2)
                seg(point(p), point(p + 1), colour, LineStyle::Dotted);
            break;
        }
        case kBlockFourCorner:
            // Always four corners, with no unset check.
            for (int i = 0; i < 4; ++i) pts.push_back(at(b.quad.corner_x[i], b.quad.corner_y[i]));
            closed(pts, colour);
            break;
        case kBlockLShaped: {
            const LBlockLayout& lb = b.lblk;
            const int capacity = static_cast<int>(lb.outline_x.size());
            auto point = [&](int i) { return at(lb.outline_x[i], lb.outline_y[i]); };
            // The outline holds 7, 8 or 9 vertices by variant; its stored count says which.
            const int n = bounded(lb.outline_count, lb.outline_x);
            for (int i = 0; i < n; ++i) pts.push_back(point(i));
            closed(pts, colour);
            if (lb.sub_kind == 3) {
                const int inner[][2] = {{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}};
                for (const auto& s : inner) seg(point(s[0]), point(s[1]), colour);
            } else if (n + 5 < capacity) {
                open({point(n), point(n + 1), point(n + 2), point(n + 3)}, colour);
                seg(point(n + 4), point(n + 5), colour);
            }
            break;
        }
        case kBlockCatalogue:
            draw_catalogue(b, colour);
            break;
        default:
            break;
    }
}

void SectionDrawing::draw_catalogue(const WallBlock& b, int colour) {
    const CatalogueLayout& cat = b.cat;
    const int entries = std::min(d_.shape_cnt, kShapeEntries);
    // shape_index must name one of the first shape_cnt entries, capped at kShapeEntries; otherwise
    // nothing is drawn.
    if (cat.shape_index < 0 || cat.shape_index >= entries) return;
    const ShapeCatalogEntry& e = d_.shape_cat[cat.shape_index];
    const int vertices = std::clamp(e.pair_count, 0, kShapePairs);
    const int segments = std::clamp(e.int_pair_count, 0, kShapePairs);
    // Mirrored about the block's own width, as its outline is, so that the drawing and the outline's
    // corners agree.
    const double width = cat.quad_value[kQuadWidth];
    auto vertex = [&](int j) {
        // With width 4.0, a vertex at 1.0 lands at 3.0 when mirrored.
        const double x = cat.mirror != 0 ? width - e.pair_a[j] : e.pair_a[j];
        return at_floor(cat.origin_x + x, cat.origin_y + e.pair_b[j]);
    };
    // Segment k joins the 1-based vertices int_pair_p[k] and int_pair_q[k]; a pair naming a vertex
    // outside 1 to vertices is skipped.
    for (int k = 1; k <= segments; ++k) {
        const int p = e.int_pair_p[k], q = e.int_pair_q[k];
        if (p < 1 || p > vertices || q < 1 || q > vertices) continue;
        seg(vertex(p), vertex(q), colour);
    }
}

void SectionDrawing::DrawBlockLabel(int slot, int highlight) {
    if (!valid_slot(slot)) return;
    const WallBlock& b = d_.wall_blk[slot];
    const WallBlockHead* head = BlockHead(b);
    if (head == nullptr) return;
    // The letter wraps into A to Z even for negative stored values: 27 gives B and -1 gives Z.
    const int label = ((d_.blk_label[slot] % 26) + 26) % 26;
    const std::string letter(1, static_cast<char>('A' + label));
    int colour = kLightMagenta;
    if (highlight) {
        colour = kYellow;
    } else if (b.type == kBlockImprovedPolygon || b.type == kBlockImprovedRectangle) {
        colour = kLightGreen;
    }
    const Pt l = at(head->label_x, head->label_y);
    // The letter's top-left corner sits 70 twips left of and 75 above the label point.
    c_.text(l.x - 70, l.y - 75, letter, colour);
}

void SectionDrawing::DrawCheckPointMark() {
    if (!block_exists_) return;
    const Pt p = at(d_.check_pt[kNormalCase][kCheckX], d_.check_pt[kNormalCase][kCheckY]);
    c_.box(p.x - kCheckMark, p.y - kCheckMark, p.x + kCheckMark, p.y + kCheckMark, kLightMagenta);
}

void SectionDrawing::level_label(const std::string& text, double level, int text_colour, int step) {
    const int e = PictureX(v_, v_.sect_xmin);
    const int h = PictureY(v_, level);
    // The text starts step + 45 twips left of sect_xmin's picture x and 170 above the level; the
    // red tick runs from step + 60 to 45 left of that x and is recorded through seg.
    c_.text(e - step - 45, h - 170, text, text_colour);
    texts_.push_back(LabelRoomAt(e - step - 45, h - 170, text));
    seg({e - step - 60, h}, {e - 45, h}, kLightRed);
}

void SectionDrawing::DrawLevelLabels() {
    if (!block_exists_) return;
    // Only the R.W.L. value chooses step, and all three labels share it, so their texts start at
    // one x.
    const double r = d_.tide_level[kRwl];
    const double a = std::fabs(r);
    std::string text;
    int step;
    // Each magnitude class writes its sign and digits so that the label keeps 14 characters.
    if (a >= 100) {
        text = r > 0 ? "R.W.L.+" + format_pattern(r, "##0.000") : "R.W.L." + format_pattern(r, "###0.000");
        step = 1240;
    } else if (a >= 10) {
        text = r > 0 ? "R.W.L. +" + format_pattern(r, "#0.000") : "R.W.L. " + format_pattern(r, "##0.000");
        step = 1210;
    } else {
        // r = 2.5 gives "R.W.L.  +2.500" with step 1180.
        if (r > 0) {
            text = "R.W.L.  +" + format_pattern(r, "0.000");
        } else if (r == 0) {
            text = "R.W.L.   0.000";
        } else {
            text = "R.W.L.  " + format_pattern(r, "#0.000");
        }
        step = 1180;
    }
    level_label(text, r, kLightGreen, step);
    level_label("天端高 " + format_pattern(v_.sect_ymax, "0.000"), v_.sect_ymax, kLightCyan, step);
    level_label("下限高 " + format_pattern(v_.sect_ymin, "0.000"), v_.sect_ymin, kLightCyan, step);
}

void SectionDrawing::DrawGroundLine() {
    const std::vector<GroundRow>& rows = page_.kj_row;
    // With no rows nothing is drawn, not even on the ground-surface page.
    if (rows.empty()) return;
    std::vector<Pt> pts;
    for (const GroundRow& row : rows) pts.push_back(at(row.x, row.y));
    open(pts, kLightGreen);
    // Numbers appear only while the ground-surface page is shown; on other pages the line alone is
    // drawn.
    if (page_.visible_page != kPageGroundSurface) return;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Numbers are 1-based row positions, not GroundRow::number.
        const std::string number = format_pattern(static_cast<double>(i + 1), "###0");
        // Right of the point level with it; where the line runs on there, above or below it, or else
        // the same left of the point.
        const auto places = PointNumberPlaces(100, -100 - LabelWidth(number));
        // Each number avoids every line recorded so far and the level labels, but not earlier
        // point numbers, which are never added to texts_.
        const LabelOffset o = PlaceLabel(pts[i].x, pts[i].y, number, places, lines_, texts_);
        c_.text(pts[i].x + o.dx, pts[i].y + o.dy, number, kLightGreen);
    }
}

void SectionDrawing::DrawActionPoints() {
    // Passive side first, then active; numbering restarts at 1 for each side.
    for (int side : {kPassiveSide, kActiveSide}) {
        const ActionPointList& list = d_.action_pt[side];
        for (int j = 0; j < bounded(list.count, list.x); ++j) {
            // An unset x skips the point but uses up its number, so numbers follow list positions.
            if (list.x[j] == kNoVertex) continue;
            const Pt p = at(list.x[j], list.y[j]);
            c_.box(p.x - kActionMark, p.y - kActionMark, p.x + kActionMark, p.y + kActionMark, kLightCyan);
            const std::string number = format_pattern(j + 1, "###0");
            // Right of the box level with the point; on a block's corner above or below the edge
            // there, or else left of the box.
            const auto places = PointNumberPlaces(100, -100 - LabelWidth(number));
            const LabelOffset o = PlaceLabel(p.x, p.y, number, places, lines_, texts_);
            c_.text(p.x + o.dx, p.y + o.dy, number, kLightCyan);
        }
    }
}

void SectionDrawing::DrawActionSegment(int i) {
    // Only side 0 or 1 is drawn.
    if (page_.cur_side < 0 || page_.cur_side > 1) return;
    const ActionPointList& list = d_.action_pt[page_.cur_side];
    // Point i + 1 must exist in the array, so its last entry cannot start a segment.
    if (i < 0 || i + 1 >= static_cast<int>(list.x.size())) return;
    seg(at(list.x[i], list.y[i]), at(list.x[i + 1], list.y[i + 1]), kLightCyan);
}

void SectionDrawing::DrawDimPoints() {
    const int colours[] = {kLightCyan, kLightGreen};  // upper list, lower list
    for (int l = 0; l < 2; ++l) {
        // The stored count is clamped to the list capacity, and a negative count draws nothing.
        const int count = std::clamp(d_.dim_cnt[l], 0, kDimPointCapacity);
        for (int i = 0; i < count; ++i) {
            const Pt p = at(d_.dim_x[l][i], d_.dim_y[l][i]);
            three_strokes(p, colours[l]);
            const int number = i + 1;
            // The leading blank is part of the text, so LabelRoomAt moves the room 40 right of the
            // offset where the text is drawn.
            const std::string text = std::string(1, ' ').append(std::to_string(number));
            // Left of the strokes level with the point; on a block's corner, or on the line and text
            // of a level label, above or below it, or else right of the strokes.
            const auto places = PointNumberPlaces(number < 10 ? -190 : -290, 20);
            const LabelOffset o = PlaceLabel(p.x, p.y, text, places, lines_, texts_);
            c_.text(p.x + o.dx, p.y + o.dy, text, colours[l]);
        }
    }
}

void SectionDrawing::DrawBasePointMark() {
    // The base point of the view, marked in light blue over the highlighted block.
    three_strokes(at(v_.base_pt_x, v_.base_pt_y), kLightBlue);
}

}  // namespace kova
