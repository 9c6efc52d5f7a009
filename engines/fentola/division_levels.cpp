#include "engines/fentola/division_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "design_record/design_items.h"
#include "design_record/improved_body_extent.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/common/finite_format.h"
#include "engines/common/form_text.h"
#include "engines/common/plane_geometry.h"
#include "engines/common/round_to_unit.h"
#include "engines/fentola/shear_plane.h"

namespace kova::engine {

namespace {

constexpr int kWaterLevel = 1;
constexpr int kStructureLevel = 2;

struct Level {
    double value;
    int kind;
    const char* name;
};

// Where the labels stand: beyond the sea-side and the land-side end of the section.
int sea_base(const FigurePage& page) {
    return page.Y0 + 100;
}
int land_base(const FigurePage& page) {
    return page.Y0 - page_trunc((page.xmax - page.xmin) * page.s) - 100;
}

// A text beside its leader that meets a line slides along the leader, within it, the end away from the
// section first (away: the direction of the leader from the section, +1 or -1 in page y). It keeps its
// side of the leader: a level reads with the line it stands on.
LabelLeeway along_leader(int away, int room_away, int room_back) {
    LabelLeeway leeway;
    leeway.step_y = away * kLabelStep;
    leeway.forward = std::max(0, room_away / kLabelStep);
    leeway.back = std::max(0, room_back / kLabelStep);
    return leeway;
}

// An elevation label's text with its anchor at (x, y), its leader running from the row `from` to the
// row `to` (the far end).
void label_text(DrawingFile& file, const FigurePage& page, int x, int y, double shown, int from, int to) {
    const std::string label = data_text("%+8.3f", finite_output(shown, "分割図の標高"));
    const char* text = label.c_str();
    const int length = static_cast<int>(std::strlen(text)) * page.label_size / 2;
    const int away = to > from ? 1 : -1;
    // The text stands along the leader: its anchor end no farther than the far end, its other end no
    // nearer than the leader's start.
    const int room_away = away * (to - y), room_back = away * (y - from) - length;
    put_figure_label(file, page, x, y, page.label_size, text, along_leader(away, room_away, room_back));
}

// An elevation on the sea side; the text may show a rounded value.
void sea_label(DrawingFile& file, const FigurePage& page, double z, double shown) {
    const int L = page.label_size, half = L / 2;
    const int ys = sea_base(page), a = page.page_x(z);
    file.line(a, ys, a, ys + L + half * 11, 0, 2);
    label_text(file, page, a - static_cast<int>(0.2 * L), ys + L + half * 11 - half, shown, ys,
               ys + L + half * 11);
}

void land_label(DrawingFile& file, const FigurePage& page, double z) {
    const int L = page.label_size, half = L / 2;
    const int yl = land_base(page), a = page.page_x(z);
    file.line(a, yl, a, yl - (L + half * 11), 0, 2);
    // The text runs toward smaller page y from its anchor: on the land side its anchor is the end
    // nearer the section.
    const int y = yl - (L + half * 11) + half * 9;
    const std::string label = data_text("%+8.3f", finite_output(z, "分割図の標高"));
    const char* text = label.c_str();
    const int length = static_cast<int>(std::strlen(text)) * L / 2;
    const int far_end = yl - (L + half * 11);
    put_figure_label(file, page, a - static_cast<int>(0.2 * L), y, L, text,
                     along_leader(-1, (y - length) - far_end, yl - y));
}

// The shear plane of the figure's case where it crosses the wall blocks, at the top of the improved
// ground.
// With a file, the labels are drawn; without one, only the elevations they show are collected.
void shear_plane_labels(DrawingFile* file, const FigurePage& page, int t, double zi,
                        std::vector<double>* elevations) {
    const auto label = [&](double z) {
        if (file != nullptr) sea_label(*file, page, z, rnd(z));
        if (elevations != nullptr) elevations->push_back(z);
    };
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
                    label(cy);
            }
        } else if (block.type == kBlockRectangle) {
            const double left = head.origin_x, right = head.origin_x + block.vtx.x[0];
            const double bottom = head.origin_y, top = head.origin_y + block.vtx.y[0];
            if (left < xp && xp < right) {
                label(bottom);
                label(top);
                const int q = page.page_y(xp);
                if (file != nullptr) file->line(page.page_x(bottom), q, page.page_x(top), q, 1, 1);
            }
        }
    }
}

// The elevations labelled on the sea side of figure t, each with a leader of its own from the sea-side
// base.
std::vector<double> sea_elevations(const FigurePage& page, int t) {
    std::vector<double> out;
    for (int i = 0; i < design.layer_cnt[kPassiveSide] && i < kSoilLayerCapacity; ++i)
        out.push_back(design.soil_layer[kPassiveSide][i].top);
    const double zi = improved_body_extent(design).top;
    if (built_of_walls(design.improve_type)) out.push_back(zi - design.body_dim[kBodyDs]);
    if (t == 2 || t == 3) shear_plane_labels(nullptr, page, t, zi, &out);
    return out;
}

}  // namespace

void draw_division_water_levels(DrawingFile& file, const FigurePage& page, int t) {
    Level levels[5] = {{design.tide_level[kHwl], kWaterLevel, "H.W.L"},
                       {design.tide_level[kLwl], kWaterLevel, "L.W.L"},
                       {page.zt, kStructureLevel, "     "},
                       {page.zb, kStructureLevel, "     "},
                       {design.tide_level[kRwl], kWaterLevel, "R.W.L"}};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (levels[i].value <= levels[j].value) std::swap(levels[i], levels[j]);

    const int L = page.label_size, half = L / 2;
    const int ys = sea_base(page);
    const int gap = static_cast<int>(1.6 * L);
    // A text stands 0.2 L beside its line and takes L across it: an elevation's leader this near crosses it.
    const int beside = static_cast<int>(0.2 * L) + L + kLabelClearance + 1;
    std::vector<int> columns;
    for (const double z : sea_elevations(page, t)) columns.push_back(page.page_x(z));
    int previous = 0;
    for (const Level& level : levels) {
        const int a = page.page_x(level.value);
        int c = a - previous >= gap ? a : previous + gap;
        // Its text stands beside its line, over the leaders of the elevations: a leader through the text,
        // or the line through an elevation's text, would read as the wrong level. The label's column moves
        // on beyond such an elevation, as it does beyond the level before it.
        for (std::size_t round = 0; round <= columns.size(); ++round) {
            bool moved = false;
            for (const int e : columns) {
                if (e != c && std::abs(c - e) < beside) {
                    c = std::max(c, e + beside);
                    moved = true;
                }
            }
            if (!moved) break;
        }
        const int end = level.kind == kWaterLevel ? ys + L + half * 17 + 150 : ys + L + half * 11;
        if (c == a) {
            file.line(a, ys, c, end, 0, 2);
        } else {
            file.line(a, ys, a, ys + half, 0, 2);
            file.line(a, ys + half, c, ys + L, 0, 2);
            file.line(c, ys + L, c, end, 0, 2);
        }
        const std::string label =
            data_text("%s%+8.3f", level.name, finite_output(level.value, "分割図の標高"));
        const char* text = label.c_str();
        // Beside its leader, beyond the bend, up to the leader's end; the symbol keeps its own room.
        const int anchor = ys + L + half;
        put_figure_label(file, page, c - static_cast<int>(0.2 * L), anchor, L, text,
                         along_leader(1, end - anchor, 0));
        if (level.kind == kWaterLevel) put_water_level_mark(file, c, end - half - 75);
        previous = c;
    }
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
    if (t == 2 || t == 3) shear_plane_labels(&file, page, t, zi, nullptr);
}

}  // namespace kova::engine
