#include "engines/wirando/check_loads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/angle_units.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/figure_levels.h"
#include "engines/common/form_text.h"
#include "engines/common/surcharge_strips.h"

namespace kova::engine {

namespace {

constexpr int kSpacing = 80;
constexpr int kBand = 1600;
constexpr int kReferenceLength = 200;  // the largest load of the reference is drawn this long
// Half the label size times 16, halved: the load texts stand this far beyond the middle of their band.
constexpr int kTextOffset = 280;

int length_of(const CheckPage& c, double q) {
    return page_trunc(q * c.load_scale);
}

// Sets the load scale from the reference when it is not set yet; false when there is none to draw with.
bool take_scale(CheckPage& c, double reference) {
    if (c.load_scale >= 0.0) return true;
    if (!(reference > 0.0)) return false;
    c.load_scale = kReferenceLength / reference;
    return true;
}

std::string load_value(const CheckPage& c, double q) {
    return data_text(c.load_case == kSeismicCase ? "ω'=%6.3fkN/m\\U2" : "ω =%6.3fkN/m\\U2", q);
}

void load_text(DrawingFile& file, const CheckPage& c, int x, int y, double q) {
    put_figure_text(file, x, y, c.page.label_size, load_value(c, q).c_str());
}

// The anchor x of a load's text above the page x `top` of its band, as a level's text stands beside its line.
int text_column(const CheckPage& c, int top) {
    return beside_line_x(top, c.page.label_size);
}

// A band: the loaded ground from (g, i) to (l, m), its top raised by n, closed at both ends, with arrows.
void band(DrawingFile& file, int g, int i, int l, int m, int n) {
    file.line(g, i, g - n, i, 0, kNormalLine);
    file.line(g - n, i, l - n, m, 0, kNormalLine);
    file.line(l, m, l - n, m, 0, kNormalLine);
    put_arrow_row(file, g - n, l - n, i, m, n, kSpacing);
}

double strip_value(int j, int load_case) {
    return design.load_strip[j][kLoadNormal + (load_case == kSeismicCase ? 1 : 0)];
}

bool strip_given(double q) {
    return std::trunc(q * 100.0) != 0.0;
}

// The elevation at x on the line of a ground segment; a vertical step has none, and its higher end
// stands for it.
double elevation_on(double x1, double z1, double x2, double z2, double x) {
    if (x2 == x1) return std::max(z1, z2);
    return z1 + (z2 - z1) / (x2 - x1) * (x - x1);
}

void strip_segment_loads(DrawingFile& file, CheckPage& c, double x1, double z1, double x2, double z2) {
    double reference = -1.0;
    for (int j = 0; j < kLoadStripCapacity; ++j) {
        const double q = strip_value(j, c.load_case);
        if (q != 0.0 && q > reference) reference = q;
    }
    if (!take_scale(c, reference)) return;
    // A vertical step carries no strip.
    if (x2 == x1) return;
    const FigurePage& p = c.page;
    for (int j = 0; j < kLoadStripCapacity; ++j) {
        const double q = strip_value(j, c.load_case);
        if (!strip_given(q)) continue;
        const double xmin = design.load_strip[j][kLoadXmin], xmax = design.load_strip[j][kLoadXmax];
        if ((x1 > xmin && x1 >= xmax) || (x2 <= xmin && x2 < xmax)) continue;
        const double u = x1 > xmin ? x1 : xmin;
        const double v = x2 < xmax ? x2 : xmax;
        const int n = length_of(c, q);
        band(file, p.page_x(elevation_on(x1, z1, x2, z2, u)), p.page_y(u),
             p.page_x(elevation_on(x1, z1, x2, z2, v)), p.page_y(v), n);
    }
}

// The highest ground under a strip, walked along the segments as the strip's text is placed; false when
// no segment reaches beyond the strip's start.
bool strip_top(double xmin, double xmax, double& e) {
    e = -9999.0;
    const int n = std::min(design.grd_cnt, kGroundPointCapacity);
    bool reached = false;
    for (int k = 1; k < n; ++k) {
        const double x1 = design.grd_x[k - 1], z1 = design.grd_y[k - 1];
        const double x2 = design.grd_x[k], z2 = design.grd_y[k];
        if (!reached) {
            if (x2 <= xmin) continue;
            e = std::max(e, elevation_on(x1, z1, x2, z2, xmin));
            reached = true;
            continue;
        }
        if (xmax > x1) {
            e = std::max(e, z1);
            if (xmax > x2) continue;
        }
        e = std::max(e, elevation_on(x1, z1, x2, z2, xmax));
        break;
    }
    return reached;
}

void label_ground_strips(DrawingFile& file, const CheckPage& c) {
    if (c.load_scale < 0.0) return;
    const FigurePage& p = c.page;
    for (int j = 0; j < kLoadStripCapacity; ++j) {
        const double q = strip_value(j, c.load_case);
        if (!strip_given(q)) continue;
        const double xmin = design.load_strip[j][kLoadXmin], xmax = design.load_strip[j][kLoadXmax];
        double e = 0.0;
        if (!strip_top(xmin, xmax, e)) continue;  // no ground under the strip
        const double xr = CheckPage::is_set(c.gxmax) && c.gxmax < xmax ? c.gxmax : xmax;
        const int y = (2 * p.Y0 - page_trunc((xmin - p.xmin) * p.s) - page_trunc((xr - p.xmin) * p.s)) / 2 +
                      kTextOffset;
        load_text(file, c, text_column(c, p.page_x(e) - length_of(c, q)), y, q);
    }
}

}  // namespace

void put_arrow_row(DrawingFile& file, int x_start, int x_end, int y_start, int y_end, int length,
                   int spacing) {
    if (spacing <= 0) return;
    for (int y = y_start - spacing; y >= y_end + spacing / 2; y -= spacing) {
        const double g = static_cast<double>(x_end - x_start) / (y_end - y_start);
        const int x = x_start + page_trunc((y - y_start) * g);
        if (length > 50 / 2)
            file.arrow(x, y, x + length, y, 35, 17, 1);
        else
            file.line(x, y, x + length, y, 0, kNormalLine);
    }
}

void draw_body_top_loads(DrawingFile& file, CheckPage& c, const SurchargeStrips& strips) {
    if (design.top_load_sw == 1) return;
    const int value = kLoadNormal + (c.load_case == kSeismicCase ? 1 : 0);
    double reference = -9999.0;
    for (int e = 0; e < 3; ++e)
        if (strips.load_present[e] == 1) reference = std::max(reference, design.top_load[e][value]);
    if (design.grd_arb == 0) {
        reference = std::max(reference, design.surf_load[c.load_case == kSeismicCase ? 1 : 0]);
    } else {
        for (int j = 0; j < kLoadStripCapacity; ++j)
            reference = std::max(reference, strip_value(j, c.load_case));
    }
    if (!(reference > 0.0) || !take_scale(c, reference)) return;

    const FigurePage& p = c.page;
    const int count = std::clamp(strips.seg_count, 0, kContourCapacity);
    int run_top = 0, run_start = 0;
    bool run_open = false;
    for (int i = 0; i < count; ++i) {
        const double xs = strips.seg_start_x[i], zs = strips.seg_start_y[i], q = strips.seg_load[i];
        double xe = strips.seg_end_x[i], ze = strips.seg_end_y[i];
        if (xe >= 999.0) {
            // The open end stops at the blocks' rear end, at the contour's elevation there.
            ze = elevation_on(xs, zs, xe, ze, p.xmax);
            xe = p.xmax;
        }
        const int n = length_of(c, q);
        const int ys = p.page_y(xs), hs = p.page_x(zs);
        const int ye = p.page_y(xe), he = p.page_x(ze);
        file.line(hs, ys, hs - n, ys, 0, kNormalLine);
        file.line(hs - n, ys, he - n, ye, 0, kNormalLine);
        file.line(he - n, ye, he, ye, 0, kNormalLine);
        put_arrow_row(file, hs - n, he - n, ys, ye, n, kSpacing);

        // Consecutive segments of one intensity share one text over their whole run.
        if (!run_open) {
            run_top = std::min(hs - n, he - n);
            run_start = ys;
            run_open = true;
        } else {
            run_top = std::min({run_top, hs - n, he - n});
        }
        const double next = i + 1 < count ? strips.seg_load[i + 1] : 0.0;
        if (q != next && q != 0.0) {
            load_text(file, c, text_column(c, run_top), (ye + run_start) / 2 + kTextOffset, q);
            run_open = false;
        }
    }
}

void draw_surface_load(DrawingFile& file, CheckPage& c) {
    const double q = design.surf_load[c.load_case == kSeismicCase ? 1 : 0];
    if (!take_scale(c, q)) return;
    const FigurePage& p = c.page;
    const int yr = c.rear_row();
    const int a = p.page_x(design.soil_layer[kActiveSide][0].top);
    const int m = a - page_trunc(std::tan(radians(design.surf_angle)) * kBand);
    const int n = length_of(c, q);
    file.line(a, yr, a - n, yr, 0, kNormalLine);
    file.line(a - n, yr, m - n, yr - kBand, 0, kNormalLine);
    file.line(m, yr - kBand, m - n, yr - kBand, 0, kNormalLine);
    put_arrow_row(file, a - n, m - n, yr, yr - kBand, n, kSpacing);
    load_text(file, c, text_column(c, std::min(a - n, m - n)), (yr + yr - kBand) / 2 + kTextOffset, q);
}

void draw_seabed_load(DrawingFile& file, CheckPage& c) {
    const double q = design.seabed_load[c.load_case == kSeismicCase ? 1 : 0];
    if (!take_scale(c, q)) return;
    const FigurePage& p = c.page;
    const int yf = c.front_row();
    const int a = p.page_x(design.soil_layer[kPassiveSide][0].top);
    const int h = a + page_trunc(std::tan(radians(design.seabed_angle)) * kBand);
    const int n = length_of(c, q);
    file.line(a, yf, a - n, yf, 0, kNormalLine);
    file.line(a - n, yf, h - n, yf + kBand, 0, kNormalLine);
    file.line(h, yf + kBand, h - n, yf + kBand, 0, kNormalLine);
    put_arrow_row(file, h - n, a - n, yf + kBand, yf, n, kSpacing);
    // Its value slides along the seabed's band, clear of a water level's mark drawn at the seabed.
    const int top = std::min(a - n, h - n);
    put_row_label(file, c.page, text_column(c, top), (yf + yf + kBand) / 2 + kTextOffset, load_value(c, q), top, yf,
                  yf + kBand, LabelKind::kLoadValue);
}

void draw_ground_strip_loads(DrawingFile& file, CheckPage& c) {
    const FigurePage& p = c.page;
    const int n = std::min(design.grd_cnt, kGroundPointCapacity);
    for (int k = 1; k < n; ++k) {
        const double x1 = design.grd_x[k - 1], z1 = design.grd_y[k - 1];
        const double x2 = design.grd_x[k], z2 = design.grd_y[k];
        file.line(p.page_x(z1), p.page_y(x1), p.page_x(z2), p.page_y(x2), 0, kNormalLine);
        strip_segment_loads(file, c, x1, z1, x2, z2);
    }
    label_ground_strips(file, c);
}

}  // namespace kova::engine
