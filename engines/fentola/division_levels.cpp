#include "engines/fentola/division_levels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_levels.h"
#include "engines/common/finite_format.h"
#include "engines/common/form_text.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/round_to_unit.h"
#include "engines/fentola/shear_plane.h"

namespace kova::engine {

namespace {

// Where the labels stand: beyond the sea-side and the land-side end of the section.
int sea_base(const FigurePage& page) {
    return page.Y0 + 100;
}
int land_base(const FigurePage& page) {
    return page.Y0 - page_trunc((page.xmax - page.xmin) * page.s) - 100;
}

// An elevation's text beside its leader, which runs from the row `from` to the row `to`.
// Beyond the leader's end its row runs to the frame's edge row_end.
void label_text(DrawingFile& file, const FigurePage& page, int a, int y, double shown, int from, int to,
                int row_end) {
    put_level_label(file, page, beside_line_x(a, page.label_size), y,
                    data_text("%+8.3f", finite_output(shown, "分割図の標高")), a, from, to, row_end, 1);
}

// An elevation on the sea side; the text may show a rounded value.
void sea_label(DrawingFile& file, const FigurePage& page, double z, double shown) {
    const int L = page.label_size, half = L / 2;
    const int ys = sea_base(page), a = page.page_x(z);
    file.line(a, ys, a, ys + L + half * 11, 0, kNormalLine);
    label_text(file, page, a, ys + L + half * 11 - half, shown, ys, ys + L + half * 11, kFigureTextRoom.y2);
}

void land_label(DrawingFile& file, const FigurePage& page, double z) {
    const int L = page.label_size, half = L / 2;
    const int yl = land_base(page), a = page.page_x(z);
    file.line(a, yl, a, yl - (L + half * 11), 0, kNormalLine);
    // The text runs toward smaller page y from its anchor: on the land side its anchor is the end
    // nearer the section.
    label_text(file, page, a, yl - (L + half * 11) + half * 9, z, yl, yl - (L + half * 11),
               kFigureTextRoom.y1);
}

// The shear plane of the figure's case where it crosses the wall blocks, at the top of the improved
// ground.
void shear_plane_labels(DrawingFile& file, const FigurePage& page, int t, double zi) {
    const ShearPlane plane = find_shear_plane(t - 2);
    if (!plane.has_improved_ground) return;
    const double xp = rnd(plane.cx - std::tan(plane.phi) * (plane.cy - zi));
    for (const WallBlock& block : block_slots(design)) {
        const WallBlockHead& head = block.head();
        if (block.type == kBlockPolygon) {
            const int n = block.vtx.vertex_count < kVertexCapacity ? block.vtx.vertex_count : kVertexCapacity;
            for (int j = 0; j < n; ++j) {
                const int k = j + 1 < n ? j + 1 : 0;
                double cx = 0.0, cy = 0.0;
                if (intersect_segments(
                        rnd(head.origin_x + block.vtx.x[j]), rnd(head.origin_y + block.vtx.y[j]),
                        rnd(head.origin_x + block.vtx.x[k]), rnd(head.origin_y + block.vtx.y[k]), xp, -100.0,
                        xp, 100.0, cx, cy) == 0)
                    sea_label(file, page, cy, rnd(cy));
            }
        } else if (block.type == kBlockRectangle) {
            const double left = head.origin_x, right = head.origin_x + block.vtx.x[0];
            const double bottom = head.origin_y, top = head.origin_y + block.vtx.y[0];
            if (left < xp && xp < right) {
                sea_label(file, page, bottom, rnd(bottom));
                sea_label(file, page, top, rnd(top));
                const int q = page.page_y(xp);
                file.line(page.page_x(bottom), q, page.page_x(top), q, 1, kThinLine);
            }
        }
    }
}

}  // namespace

void draw_division_water_levels(DrawingFile& file, const FigurePage& page) {
    StackedLevel levels[5] = {{design.tide_level[kHwl], true, "H.W.L"},
                              {design.tide_level[kLwl], true, "L.W.L"},
                              {page.zt, false, "     "},
                              {page.zb, false, "     "},
                              {design.tide_level[kRwl], true, "R.W.L"}};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (levels[i].value <= levels[j].value) std::swap(levels[i], levels[j]);

    const int L = page.label_size, half = L / 2;
    LevelStackRows rows;
    rows.base = sea_base(page);
    rows.text_row = rows.base + L + half;
    rows.water_end = rows.base + L + half * 17 + 150;
    rows.structure_end = rows.base + L + half * 11;
    draw_level_stack(file, page, {std::begin(levels), std::end(levels)}, rows, "分割図の標高");
}

void draw_elevation_labels(DrawingFile& file, const FigurePage& page, int t) {
    const double zi = improved_body_extent(design).top;
    const bool pattern = built_of_walls(design.improve_type);
    for (int i = 0; i < design.layer_cnt[kPassiveSide] && i < kSoilLayerCapacity; ++i) {
        const double top = design.soil_layer[kPassiveSide][i].top;
        sea_label(file, page, top, top);
    }
    if (pattern) sea_label(file, page, zi - design.body_dim[kBodyDs], zi - design.body_dim[kBodyDs]);
    // The tops of the land layers, then the bottom of the last one (the entry after the last layer
    // holds nothing the window keeps).
    const int land = std::min(design.layer_cnt[kActiveSide], kSoilLayerCapacity);
    for (int i = 0; i < land; ++i) land_label(file, page, design.soil_layer[kActiveSide][i].top);
    if (land > 0) land_label(file, page, design.soil_layer[kActiveSide][land - 1].bottom);
    if (pattern) land_label(file, page, zi - design.body_dim[kBodyDs]);
    if (t == 2 || t == 3) shear_plane_labels(file, page, t, zi);
}

}  // namespace kova::engine
