#include "engines/wirando/check_levels.h"

#include <cmath>
#include <string>

#include "engines/common/angle_units.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_levels.h"
#include "engines/common/form_text.h"

namespace kova::engine {

namespace {

constexpr int kBand = 1600;  // the layers are drawn this far from the blocks' end

int label_size(const CheckPage& c) {
    return c.page.label_size;
}

// A layer's elevation pushed along its side's ladder leaves its layer's line, which stays (the boundary of
// two bands), at the side's bend row, bends to its column in half a letter and runs along it to the band's
// far end. The texts of one side bend in the same rows, so that their leaders cannot cross.
LadderLeader from_layer_line(int bend_row, int far_end) {
    LadderLeader l;
    l.own_lines_bend = false;
    l.bend_row = bend_row;
    l.end_row = far_end;
    return l;
}

// A level's elevation beside its line at page x h (the `own_lines` records drawn right before it), in the
// band of soil layers from the row `band_from` to `band_to`, its row running on to the frame's edge row_end;
// pushed along its side's ladder, with the leader `ladder`.
void text(DrawingFile& file, const CheckPage& c, int x, int y, const char* format, double value, int h,
          int band_from, int band_to, int row_end, int own_lines, const LadderLeader& ladder) {
    put_level_label(file, c.page, x, y, data_text(format, value), h, band_from, band_to, row_end, own_lines,
                    LabelKind::kElevation, ladder);
}

void line(DrawingFile& file, int x1, int y1, int x2, int y2) {
    file.line(x1, y1, x2, y2, 0, kNormalLine);
}

// The unit weights and the strength of a layer, between the page columns of its top and its bottom.
void layer_properties(DrawingFile& file, const CheckPage& c, const SoilLayerProps& layer, int top, int bottom,
                      int row, int band_from, int band_to, int row_end) {
    const int L = label_size(c);
    const int m = page_trunc((top + bottom) / 2.0);
    std::string text = data_text("γ=%5.3f、γ'=%5.3f", layer.gamma, layer.gamma_sub);
    put_band_label(file, c.page, m - static_cast<int>(0.3 * L), row, text, band_from, band_to, top, bottom,
                   row_end);
    if (layer.clay != 0)
        text = data_text("Ｃ=%1.3f･Ｚ%+1.3f", layer.cohesion_grad, layer.cohesion);
    else
        text = data_text("φ=%4.1fﾟ", layer.phi);
    put_band_label(file, c.page, m + L - static_cast<int>(0.1 * L), row, text, band_from, band_to, top,
                   bottom, row_end);
}

int layer_count(int side) {
    const int n = design.layer_cnt[side];
    return n < 0 ? 0 : (n > kSoilLayerCapacity ? kSoilLayerCapacity : n);
}

}  // namespace

void draw_check_water_levels(DrawingFile& file, const CheckPage& check) {
    const StackedLevel high{design.tide_level[kHwl], true, "H.W.L"},
        low{design.tide_level[kLwl], true, "L.W.L"};
    // Higher first; at equal elevations the low water level comes first.
    const bool high_first = high.value > low.value;
    const int L = label_size(check), half = L / 2;
    LevelStackRows rows;
    rows.base = check.front_row();
    rows.text_row = rows.base + L + half * 15;
    rows.water_end = rows.structure_end = rows.base + L + half * 17 + 150;
    // Beyond its symbol the row runs on among the layers' lines, far from the symbol.
    rows.beyond = false;
    draw_level_stack(file, check.page, {high_first ? high : low, high_first ? low : high}, rows, nullptr);
}

void draw_sea_layer_labels(DrawingFile& file, const CheckPage& check) {
    const int n = layer_count(kPassiveSide);
    if (n == 0) return;  // no layer: nothing to close or describe
    const FigurePage& p = check.page;
    const SoilLayerProps* layers = design.soil_layer[kPassiveSide].data();
    const int L = label_size(check), half = L / 2;
    const int yf = check.front_row();
    const int text_row = yf + kBand - half;
    // Before the letters of an elevation ("%+8.3f": eight of half a letter each), half a letter and a
    // clearance.
    const LadderLeader leader = from_layer_line(text_row - 9 * half - kLabelClearance, yf + kBand);
    const int property_row = yf + kBand - half * 5 - 600;
    for (int i = 0; i < n; ++i) {
        const int h = p.page_x(layers[i].top);
        int k = 0;
        const bool inclined = i == 0 && design.seabed_angle != 0.0;
        if (inclined) {
            k = page_trunc(std::tan(radians(design.seabed_angle)) * kBand);
            line(file, h, yf + 100, h, yf + kBand);
        }
        line(file, h, yf, h + k, yf + kBand);
        text(file, check, beside_line_x(h, L), text_row, "%+8.3f", layers[i].top, h, yf, yf + kBand,
             kFigureTextRoom.y2, inclined ? 2 : 1, leader);
        if (i >= 1)
            layer_properties(file, check, layers[i - 1], p.page_x(layers[i - 1].top), h, property_row, yf,
                             yf + kBand, kFigureTextRoom.y2);
    }
    const int bottom = p.page_x(p.zb);
    line(file, bottom, yf, bottom, yf + kBand);
    text(file, check, beside_line_x(bottom, L), text_row, "%+8.3f", p.zb, bottom, yf, yf + kBand,
         kFigureTextRoom.y2, 1, leader);
    layer_properties(file, check, layers[n - 1], p.page_x(layers[n - 1].top), bottom, property_row, yf,
                     yf + kBand, kFigureTextRoom.y2);
}

void draw_land_layer_labels(DrawingFile& file, const CheckPage& check) {
    const FigurePage& p = check.page;
    const int n = layer_count(kActiveSide);
    const SoilLayerProps* layers = design.soil_layer[kActiveSide].data();
    const int L = label_size(check), half = L / 2;
    const int yr = check.rear_row();
    const int text_row = yr - kBand + half * 9;
    const int property_row = yr - half * 5;
    // The residual water level's text and symbol stand at its level, the symbol nearer the section: the
    // side's leaders leave their levels and bend to their columns between the symbol and the section.
    const int rwl_row = yr - kBand + half * 14, mark = rwl_row + 100;
    const LadderLeader leader = from_layer_line(mark + kWaterMarkReach + kLabelClearance + half, yr - kBand);
    for (int i = 0; i < n; ++i) {
        const int h = p.page_x(layers[i].top);
        int k = 0;
        const bool inclined = i == 0 && design.grd_arb == 0 && design.surf_angle != 0.0;
        if (inclined) {
            k = page_trunc(std::tan(radians(design.surf_angle)) * kBand);
            line(file, h, yr - 100, h, yr - kBand);
        }
        line(file, h, yr, h - k, yr - kBand);
        // The first layer's elevation stands below its line, the others' above.
        const int column = i == 0 ? h + static_cast<int>(1.2 * L) : beside_line_x(h, L);
        text(file, check, column, text_row, "%+8.3f", layers[i].top, h, yr - kBand, yr, kFigureTextRoom.y1,
             inclined ? 2 : 1, leader);
        if (i >= 1)
            layer_properties(file, check, layers[i - 1], p.page_x(layers[i - 1].top), h, property_row,
                             yr - kBand, yr, kFigureTextRoom.y1);
    }
    if (n > 0) {
        const double b = layers[n - 1].bottom;
        const int bottom = p.page_x(b);
        line(file, bottom, yr, bottom, yr - kBand);
        text(file, check, beside_line_x(bottom, L), text_row, "%+8.3f", b, bottom, yr - kBand, yr,
             kFigureTextRoom.y1, 1, leader);
        layer_properties(file, check, layers[n - 1], p.page_x(layers[n - 1].top), bottom, property_row,
                         yr - kBand, yr, kFigureTextRoom.y1);
    }
    const double r = design.tide_level[kRwl];
    const int h = p.page_x(r);
    line(file, h, yr, h, yr - kBand);
    // It stands at its level, its symbol too: no text of the ladder moves it. Where its text can be read
    // nowhere beside its line, it stands off it with a thin leader that leaves the line just inside the
    // band's far end (clear of where the layers' lines end) and runs beside its letters, which move along
    // the column clear of the bend.
    const std::string rwl = data_text("R.W.L%+8.3f", r);
    LadderLeader at_level;
    at_level.chained = true;
    at_level.own_lines_bend = false;
    at_level.bend_row = yr - kBand + kLabelClearance + 1;
    at_level.end_row = rwl_row + kLabelClearance + half + 1;
    put_level_label(file, check.page, beside_line_x(h, L), rwl_row, rwl, h, yr - kBand, yr, yr - kBand, 1,
                    LabelKind::kWater, at_level);
    put_water_level_mark(file, h, mark);
}

}  // namespace kova::engine
