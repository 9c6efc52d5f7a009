#include "engines/fentola/dimension_chain.h"

#include <algorithm>

#include "engines/common/engine_design_data.h"
#include "engines/common/figure_labels.h"
#include "engines/common/finite_format.h"
#include "engines/common/form_text.h"

namespace kova::engine {

namespace {

constexpr int kSize = 60;
constexpr int kTick = 12;         // 0.2 of the size
constexpr int kInner = 24;        // 0.4 of the size: the column beside the line
constexpr int kOuter = 84;        // 1.4 of the size: the column on its other side
constexpr int kOverallGap = 150;  // 2.5 of the size
constexpr int kHead = 40;
constexpr double kRise = 0.0001;

void dimension_text(double value, std::string& text, int& half_length) {
    text = data_text("%1.3f", finite_output(value, "分割図の寸法"));
    half_length = (static_cast<int>(text.size()) * kSize) / 4;
}

// The measured stretch from y1 to y2 (y1 > y2 when the points rise): an arrow when it is long enough
// for its head, else a plain line.
void dimension_line(DrawingFile& file, int d, int y1, int y2) {
    if (y1 - y2 > 3 * kHead)
        file.arrow(d, y1, d, y2, kHead, 20, 2);
    else
        file.line(d, y1, d, y2, 0, kNormalLine);
}

void tick(DrawingFile& file, int d, int y) {
    file.line(d - kTick, y, d + kTick, y, 0, kNormalLine);
}

// A dimension text on a line slides along its dimension line, or stands in the column on the line's
// other side (side 1 from column A to column B, -1 back).
LabelLeeway along_dimension(int side) {
    LabelLeeway leeway;
    leeway.step_y = kLabelStep;
    leeway.forward = leeway.back = kSize * 2 / kLabelStep;
    leeway.across_x = side * (kOuter + kInner);
    return leeway;
}

}  // namespace

int draw_level_marks(DrawingFile& file, const FigurePage& page, int side) {
    const int n = std::clamp<int>(design.dim_cnt[side], 0, kDimPointCapacity);
    const double* v = design.dim_x[side].data();
    if (n < 2) return -1;
    int f = -1;
    for (int k = 0; k + 1 < n; ++k) {
        if (v[k + 1] >= v[k] + kRise) {
            f = k;
            break;
        }
    }
    if (f < 0) return -1;

    const int d = side == 0 ? page.X0 - page_trunc((page.zt - page.ymin) * page.s) - 150
                            : page.X0 - page_trunc((page.zb - page.ymin) * page.s) + 150;
    const int column_a = d - kInner, column_b = d + kOuter;
    const int y0 = page.page_y(v[f]);
    tick(file, d, y0);
    int free_a = y0 + 150, free_b = y0 + 150;
    int count = 0, last = f;
    int yp = y0;
    // Each dimension runs from the last point drawn, and its text measures that same stretch: a point
    // that does not rise beyond it is passed over.
    for (int k = f + 1; k < n; ++k) {
        if (!(v[k] >= v[last] + kRise)) continue;
        const int yk = page.page_y(v[k]);
        tick(file, d, yk);
        dimension_line(file, d, yp, yk);
        std::string text;
        int h = 0;
        dimension_text(v[k] - v[last], text, h);
        int m = (yp + yk) / 2 + h;
        int column = column_a;
        if (free_a - 30 > m) {
            free_a = m - 2 * h;
        } else if (free_b - 30 > m) {
            column = column_b;
            free_b = m - 2 * h;
        } else {
            m = free_a - 30;
            free_a = m - 2 * h;
        }
        put_figure_label(file, page, column, m, kSize, text.c_str(),
                         along_dimension(column == column_a ? 1 : -1));
        yp = yk;
        ++count;
        last = k;
    }
    if (count > 1) {
        const int d2 = side == 0 ? d - kOverallGap : d + kOverallGap;
        const int y1 = page.page_y(v[f]), y2 = page.page_y(v[last]);
        tick(file, d2, y1);
        tick(file, d2, y2);
        dimension_line(file, d2, y1, y2);
        std::string text;
        int h = 0;
        dimension_text(v[last] - v[f], text, h);
        put_figure_label(file, page, d2 - kInner, (y1 + y2) / 2 + h, kSize, text.c_str(), along_dimension(1));
    }
    return 0;
}

}  // namespace kova::engine
