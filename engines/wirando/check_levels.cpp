#include "engines/wirando/check_levels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/angle_units.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/common/form_text.h"

namespace kova::engine {

namespace {

constexpr int kBand = 1600;  // the layers are drawn this far from the blocks' end

int label_size(const CheckPage& c) {
    return c.page.label_size;
}

// A label that meets a line slides along its row, by steps of kLabelStep, at most `toward_larger` units
// toward larger page y and `toward_smaller` units the other way; it keeps its side of its line.
LabelLeeway along_row(int toward_larger, int toward_smaller) {
    LabelLeeway leeway;
    leeway.step_y = kLabelStep;
    leeway.forward = std::max(0, toward_larger / kLabelStep);
    leeway.back = std::max(0, toward_smaller / kLabelStep);
    return leeway;
}

int text_length(const std::string& text, int size) {
    return static_cast<int>(text.size()) * size / 2;
}

// A text of the band of soil layers (from the row `band_from` to `band_to`), sliding within it.
void band_label(DrawingFile& file, const CheckPage& c, int x, int y, const std::string& text, int band_from,
                int band_to) {
    const int L = label_size(c);
    const int low = std::min(band_from, band_to), high = std::max(band_from, band_to);
    put_figure_label(file, c.page, x, y, L, text.c_str(),
                     along_row(high - y, y - text_length(text, L) - low));
}

void text(DrawingFile& file, const CheckPage& c, int x, int y, const char* format, double value,
          int band_from, int band_to) {
    band_label(file, c, x, y, data_text(format, value), band_from, band_to);
}

void line(DrawingFile& file, int x1, int y1, int x2, int y2) {
    file.line(x1, y1, x2, y2, 0, 2);
}

// The unit weights and the strength of a layer, between the page columns of its top and its bottom.
void layer_properties(DrawingFile& file, const CheckPage& c, const SoilLayerProps& layer, int top, int bottom,
                      int row, int band_from, int band_to) {
    const int L = label_size(c);
    const int m = page_trunc((top + bottom) / 2.0);
    std::string text = data_text("γ=%5.3f、γ'=%5.3f", layer.gamma, layer.gamma_sub);
    band_label(file, c, m - static_cast<int>(0.3 * L), row, text, band_from, band_to);
    if (layer.clay != 0)
        text = data_text("Ｃ=%1.3f･Ｚ%+1.3f", layer.cohesion_grad, layer.cohesion);
    else
        text = data_text("φ=%4.1fﾟ", layer.phi);
    band_label(file, c, m + L - static_cast<int>(0.1 * L), row, text, band_from, band_to);
}

int layer_count(int side) {
    const int n = design.layer_cnt[side];
    return n < 0 ? 0 : (n > kSoilLayerCapacity ? kSoilLayerCapacity : n);
}

}  // namespace

void draw_check_water_levels(DrawingFile& file, const CheckPage& check) {
    struct Level {
        double value;
        const char* name;
    };
    const Level high{design.tide_level[kHwl], "H.W.L"}, low{design.tide_level[kLwl], "L.W.L"};
    // Higher first; at equal elevations the low water level comes first.
    const Level order[2] = {high.value > low.value ? high : low, high.value > low.value ? low : high};
    const int L = label_size(check), half = L / 2;
    const int yf = check.front_row();
    const int end = yf + L + half * 17 + 150;
    int previous = 0;
    for (const Level& level : order) {
        const int a = check.page.page_x(level.value);
        const int c = a - previous >= static_cast<int>(1.6 * L) ? a : previous + static_cast<int>(1.6 * L);
        if (c == a) {
            line(file, a, yf, a, end);
        } else {
            line(file, a, yf, a, yf + half);
            line(file, a, yf + half, c, yf + L);
            line(file, c, yf + L, c, end);
        }
        // Beside its leader, between the blocks' end and the leader's end.
        band_label(file, check, c - static_cast<int>(0.2 * L), yf + L + half * 15,
                   data_text("%s%+8.3f", level.name, level.value), yf, end);
        put_water_level_mark(file, c, end - half - 75);
        previous = c;
    }
}

void draw_sea_layer_labels(DrawingFile& file, const CheckPage& check) {
    const int n = layer_count(kPassiveSide);
    if (n == 0) return;  // no layer: nothing to close or describe
    const FigurePage& p = check.page;
    const SoilLayerProps* layers = design.soil_layer[kPassiveSide].data();
    const int L = label_size(check), half = L / 2;
    const int yf = check.front_row();
    const int text_row = yf + kBand - half;
    const int property_row = yf + kBand - half * 5 - 600;
    for (int i = 0; i < n; ++i) {
        const int h = p.page_x(layers[i].top);
        int k = 0;
        if (i == 0 && design.seabed_angle != 0.0) {
            k = page_trunc(std::tan(radians(design.seabed_angle)) * kBand);
            line(file, h, yf + 100, h, yf + kBand);
        }
        line(file, h, yf, h + k, yf + kBand);
        text(file, check, h - static_cast<int>(0.2 * L), text_row, "%+8.3f", layers[i].top, yf, yf + kBand);
        if (i >= 1)
            layer_properties(file, check, layers[i - 1], p.page_x(layers[i - 1].top), h, property_row, yf,
                             yf + kBand);
    }
    const int bottom = p.page_x(p.zb);
    line(file, bottom, yf, bottom, yf + kBand);
    text(file, check, bottom - static_cast<int>(0.2 * L), text_row, "%+8.3f", p.zb, yf, yf + kBand);
    layer_properties(file, check, layers[n - 1], p.page_x(layers[n - 1].top), bottom, property_row, yf,
                     yf + kBand);
}

void draw_land_layer_labels(DrawingFile& file, const CheckPage& check) {
    const FigurePage& p = check.page;
    const int n = layer_count(kActiveSide);
    const SoilLayerProps* layers = design.soil_layer[kActiveSide].data();
    const int L = label_size(check), half = L / 2;
    const int yr = check.rear_row();
    const int text_row = yr - kBand + half * 9;
    const int property_row = yr - half * 5;
    for (int i = 0; i < n; ++i) {
        const int h = p.page_x(layers[i].top);
        int k = 0;
        if (i == 0 && design.grd_arb == 0 && design.surf_angle != 0.0) {
            k = page_trunc(std::tan(radians(design.surf_angle)) * kBand);
            line(file, h, yr - 100, h, yr - kBand);
        }
        line(file, h, yr, h - k, yr - kBand);
        // The first layer's elevation stands below its line, the others' above.
        const int column = i == 0 ? h + static_cast<int>(1.2 * L) : h - static_cast<int>(0.2 * L);
        text(file, check, column, text_row, "%+8.3f", layers[i].top, yr - kBand, yr);
        if (i >= 1)
            layer_properties(file, check, layers[i - 1], p.page_x(layers[i - 1].top), h, property_row,
                             yr - kBand, yr);
    }
    if (n > 0) {
        const double b = layers[n - 1].bottom;
        const int bottom = p.page_x(b);
        line(file, bottom, yr, bottom, yr - kBand);
        text(file, check, bottom - static_cast<int>(0.2 * L), text_row, "%+8.3f", b, yr - kBand, yr);
        layer_properties(file, check, layers[n - 1], p.page_x(layers[n - 1].top), bottom, property_row,
                         yr - kBand, yr);
    }
    const double r = design.tide_level[kRwl];
    const int h = p.page_x(r);
    line(file, h, yr, h, yr - kBand);
    const int row = yr - kBand + half * 14;
    text(file, check, h - static_cast<int>(0.2 * L), row, "R.W.L%+8.3f", r, yr - kBand, yr);
    put_water_level_mark(file, h, row + 100);
}

}  // namespace kova::engine
