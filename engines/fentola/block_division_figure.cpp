/*
 * Draws the division figures of the polygon blocks: each outline is cut into numbered pieces, and
 * the cut lines are drawn. draw_block_division works block by block. On figure t 0, a block whose
 * wet and saturated unit weights are equal is divided whole; otherwise it is split at the residual
 * water level and each side is divided. Figure t 1 divides only the lower side and draws the water
 * line. draw_shear_division finds the plane for t − 2, clips each block to x ≤ sx, draws the plane
 * inside it, divides the kept part and adds a dimension to the plane. Pieces of a block are
 * collected in BlockPieces before drawing.
 */
#include "engines/fentola/block_division_figure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/common/finite_format.h"
#include "engines/common/form_text.h"
#include "engines/common/outline_clip.h"
#include "engines/common/polygon_division.h"
#include "engines/common/round_to_unit.h"
#include "engines/fentola/figure_errors.h"
#include "engines/fentola/shear_plane.h"

namespace kova::engine {

namespace {

// Point capacity given to clip_outline; a failed clip goes to fail_figure_bound.
constexpr int kPartPointCapacity = 100;
constexpr int kCutLineType = 1;
constexpr int kPlaneLineType = 2;
constexpr int kWaterLineType = 3;
constexpr int kDimensionSize = 60;

struct CutSegment {
    double x1, y1, x2, y2;
};
struct Corner {
    double x, y;
};

// The pieces and cut lines of one block, its parts appended in order; each piece's outline, the room of
// its number.
struct BlockPieces {
    std::vector<double> cx, cy;
    std::vector<std::vector<Corner>> corners;
    std::vector<CutSegment> lines;
};

bool is_polygon_block(const WallBlock& block) {
    return block.type == kBlockPolygon || block.type == kBlockImprovedPolygon;
}

// The block's outline in absolute coordinates.
void absolute_outline(const WallBlock& block, std::vector<double>& x, std::vector<double>& y) {
    // The count is clamped so at most kVertexCapacity vertices are read and a negative count gives
    // an empty outline.
    const int n = std::clamp<int>(block.vtx.vertex_count, 0, kVertexCapacity);
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        x[j] = block.head().origin_x + block.vtx.x[j];
        y[j] = block.head().origin_y + block.vtx.y[j];
    }
}

void divide_part(const WallBlockHead& head, const std::vector<double>& x, const std::vector<double>& y,
                 BlockPieces& pieces) {
    // An empty outline adds no pieces and skips division.
    if (x.empty()) return;
    PolygonDivision division;
    // A part that cannot be cut is reported and drawn with the pieces found before.
    divide_polygon(x.data(), y.data(), static_cast<std::int32_t>(x.size()), division, head.name.c_str(),
                   DivisionFailure::report_and_go_on);
    for (int i = 0; i < division.piece_count; ++i) {
        // Pieces and lines are each capped at kDivisionCapacity for the whole block, earlier parts
        // included.
        if (pieces.cx.size() >= static_cast<std::size_t>(kDivisionCapacity))
            fail_figure_bound(head.name.c_str(), "ブロック分割");
        pieces.cx.push_back(division.piece_cx[i]);
        pieces.cy.push_back(division.piece_cy[i]);
        std::vector<Corner>& corners = pieces.corners.emplace_back();
        for (int k = 0; k < division.piece_corner_count[i]; ++k)
            corners.push_back({division.piece_corner_x[i][k], division.piece_corner_y[i][k]});
    }
    for (int i = 0; i < division.line_count; ++i) {
        if (pieces.lines.size() >= static_cast<std::size_t>(kDivisionCapacity))
            fail_figure_bound(head.name.c_str(), "ブロック分割");
        pieces.lines.push_back(
            {division.line_x1[i], division.line_y1[i], division.line_x2[i], division.line_y2[i]});
    }
}

// The part of the block at or above (upper) or at or below the residual water level.
OutlinePart water_part(const WallBlockHead& head, const std::vector<double>& x, const std::vector<double>& y,
                       bool upper) {
    const double rwl = design.tide_level[kRwl];
    OutlinePart part;
    // Points on the level are kept on both sides, so each part holds the cut edge.
    auto keep = [&](double, double py) { return upper ? py >= rwl : py <= rwl; };
    // A horizontal cut from x −100 to 100 at the water level; keep chooses the side.
    if (!clip_outline(x.data(), y.data(), static_cast<int>(x.size()), CutLine{-100.0, rwl, 100.0, rwl}, keep,
                      kPartPointCapacity, part))
        fail_figure_bound(head.name.c_str(), "水位による分割");
    return part;
}

// The piece's outline on the page.
std::vector<PageSegment> piece_room(const FigurePage& page, const std::vector<Corner>& corners) {
    std::vector<PageSegment> room;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Corner& a = corners[k];
        // The last corner joins back to the first, closing the outline.
        const Corner& b = corners[k + 1 < corners.size() ? k + 1 : 0];
        // World y maps to page x and world x to page y, as for the plane's position below.
        room.push_back({page.page_x(a.y), page.page_y(a.x), page.page_x(b.y), page.page_y(b.x), kThinLine});
    }
    return room;
}

// Numbers first, then the cut lines; the buoyancy figure leaves out cut lines along the water level. On
// the block figures a number that a line strikes moves inside its piece.
void draw_pieces(DrawingFile& file, const FigurePage& page, const BlockPieces& pieces, bool skip_water_lines,
                 bool numbers_move) {
    for (std::size_t i = 0; i < pieces.cx.size(); ++i) {
        // Numbers run from 1 in collection order, so pieces above the water come before those
        // below.
        const int number = static_cast<int>(i) + 1;
        if (numbers_move)
            put_piece_label(file, page, pieces.cx[i], pieces.cy[i], number,
                            piece_room(page, pieces.corners[i]));
        else
            put_piece_number(file, page, pieces.cx[i], pieces.cy[i], number);
    }
    const double rwl = design.tide_level[kRwl];
    for (const CutSegment& s : pieces.lines) {
        // A line is skipped only when both of its ends lie within 0.0001 of the residual water
        // level.
        if (skip_water_lines && std::fabs(s.y1 - rwl) < 0.0001 && std::fabs(s.y2 - rwl) < 0.0001) continue;
        put_world_line(file, page, s.x1, s.y1, s.x2, s.y2, kCutLineType);
    }
}

void draw_plane_dimension(DrawingFile& file, const FigurePage& page, const ShearPlane& plane) {
    // The dimension stands at page x for one world unit past the plane's cy, measured from ymin
    // and scaled by page.s.
    const int p = page.X0 - page_trunc((plane.cy + 1.0 - page.ymin) * page.s);
    const int q0 = page.Y0;
    const int q1 = page.page_y(plane.sx);
    const int tick = static_cast<int>(0.2 * kDimensionSize);
    file.line(p - tick, q0, p + tick, q0, 0, kNormalLine);
    file.line(p - tick, q1, p + tick, q1, 0, kNormalLine);
    file.arrow(p, q0, p, q1, 40, 20, 2);
    const std::string label =
        data_text("%1.3f", finite_output(round_to_unit(plane.sx - page.xmin, 0.001, 0), "せん断面の位置"));
    const char* text = label.c_str();
    const int length = static_cast<int>(std::strlen(text));
    // The text starts a quarter of its length in text heights past the arrow's midpoint; a
    // 5-character label moves 5 × 60 / 4 = 75.
    const int y = page_trunc((q0 + q1) / 2.0 + (length * kDimensionSize) / 4);
    // A text on a line slides along its arrow, within it, or stands on the arrow's other side; where
    // neither can be read (the arrow runs among the water levels' leaders), beyond the arrow's heads, up
    // to three text lengths.
    LabelLeeway leeway;
    leeway.step_y = kLabelStep;
    // forward and back count label steps from y to each arrow end, back also leaving half the text
    // length; a negative room counts as 0.
    leeway.forward = std::max(0, (std::max(q0, q1) - y) / kLabelStep);
    leeway.back = std::max(0, (y - (length * kDimensionSize) / 2 - std::min(q0, q1)) / kLabelStep);
    leeway.across_x = static_cast<int>(1.4 * kDimensionSize) + static_cast<int>(0.4 * kDimensionSize);
    // A 5-character label may go 3 × 300 / 2 = 450 page units past either head, in kLabelStep
    // steps.
    leeway.beyond_forward = leeway.beyond_back = 3 * (length * kDimensionSize) / 2 / kLabelStep;
    put_figure_label(file, page, p - static_cast<int>(0.4 * kDimensionSize), y, kDimensionSize, text, leeway);
}

}  // namespace

void draw_block_division(DrawingFile& file, const FigurePage& page, int t) {
    std::vector<double> x, y;
    for (const WallBlock& block : block_slots(design)) {
        if (!is_polygon_block(block)) continue;
        const WallBlockHead& head = block.head();
        absolute_outline(block, x, y);
        BlockPieces pieces;
        // Only figure 0 with equal wet and saturated weights divides a block whole; every other
        // case divides at the residual water level.
        if (t == 0 && head.unit_weight[kWetUnitWeight] == head.unit_weight[kSaturatedUnitWeight]) {
            divide_part(head, x, y, pieces);
        } else {
            // Figure 1 divides only the part at or below the water level.
            if (t == 0) {
                const OutlinePart upper = water_part(head, x, y, true);
                divide_part(head, upper.x, upper.y, pieces);
            }
            const OutlinePart lower = water_part(head, x, y, false);
            divide_part(head, lower.x, lower.y, pieces);
        }
        // Figure 1 leaves out cut lines along the water level, because the full-width water line
        // is drawn once after the loop.
        draw_pieces(file, page, pieces, t == 1, true);
    }
    if (t == 1) {
        const double rwl = design.tide_level[kRwl];
        put_world_line(file, page, page.xmin, rwl, page.xmax, rwl, kWaterLineType);
    }
}

int draw_shear_division(DrawingFile& file, const FigurePage& page, int t) {
    // Shear figures start at t 2, so t 2 asks for plane 0.
    const ShearPlane plane = find_shear_plane(t - 2);
    // Nothing is drawn for a plane that isn't drawable; the caller gets −1.
    if (!shear_plane_drawable(plane)) return -1;
    std::vector<double> x, y;
    for (const WallBlock& block : block_slots(design)) {
        if (!is_polygon_block(block)) continue;
        const WallBlockHead& head = block.head();
        absolute_outline(block, x, y);
        // Every crossing after the first is joined to the one before: the plane inside the block.
        bool crossed = false;
        double last_x = 0.0, last_y = 0.0;
        auto plane_segment = [&](double cx, double cy) {
            if (crossed) put_world_line(file, page, last_x, last_y, cx, cy, kPlaneLineType);
            crossed = true;
            last_x = cx;
            last_y = cy;
        };
        OutlinePart part;
        // The part at or left of the plane is kept and divided; the plane is a vertical cut from y
        // −100 to 100.
        auto keep = [&](double px, double) { return px <= plane.sx; };
        if (!clip_outline(x.data(), y.data(), static_cast<int>(x.size()),
                          CutLine{plane.sx, -100.0, plane.sx, 100.0}, keep, kPartPointCapacity, part,
                          plane_segment))
            fail_figure_bound(head.name.c_str(), "せん断面による分割");
        BlockPieces pieces;
        divide_part(head, part.x, part.y, pieces);
        // Shear figures keep each number at its piece's centre instead of moving it off cut lines.
        draw_pieces(file, page, pieces, false, false);
    }
    // The dimension is drawn once, after every block.
    draw_plane_dimension(file, page, plane);
    return 0;
}

}  // namespace kova::engine
