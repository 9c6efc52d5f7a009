#include "kova_win/eccentric/chart_figure.h"

#include <algorithm>
#include <cmath>

#include "kova_win/design/design_numbers.h"
#include "platform/atomic_file.h"
#include "platform/cp932_codec.h"

namespace kova {

namespace {

constexpr int kOriginX = 1950;
constexpr int kOriginY = 3100;
const double kScale = 1891.0 / 100.0;

// A value from a damaged file may lie far beyond any page; it is held to a bound that still converts
// to a page unit, so the figure keeps its records.
constexpr double kFarOff = 1e6;

double on_page(double v) {
    return std::clamp(v, -kFarOff, kFarOff);
}

int px(double x) {
    return kOriginX + static_cast<int>(std::trunc(on_page(kScale * x)));
}

int py(double y) {
    return kOriginY - static_cast<int>(std::trunc(on_page(kScale * y)));
}

// To the nearest integer, a half to the even neighbour.
int nearest(double v) {
    return static_cast<int>(std::nearbyint(on_page(v)));
}

int length(const std::string& text) {
    return static_cast<int>(text.size());
}

class Figure {
  public:
    explicit Figure(DrawingFile& out) : out_(out) {}
    void curve_line(int x1, int y1, int x2, int y2) { out_.line(x1, y1, x2, y2, 0, 3); }
    void line(int x1, int y1, int x2, int y2) { out_.line(x1, y1, x2, y2, 0, 2); }
    // Texts are UTF-8 here; the file holds them in code page 932.
    void text(int x, int y, int size, const std::string& utf8) {
        out_.text(x, y, size, size, 0, 2, cp932_from_utf8(utf8));
    }
    void box(int x, int y, int len) {
        const int x1 = nearest(x - 12.5), y1 = y + 5;
        const int x2 = nearest(x + len * 25 + 12.5), y2 = y - 55;
        line(x1, y1, x1, y2);
        line(x1, y2, x2, y2);
        line(x2, y2, x2, y1);
        line(x2, y1, x1, y1);
    }

  private:
    DrawingFile& out_;
};

// Rows of the chart: tanθ up to 0.6 for 30°, 0.7 for 35°, 0.8 for 40° and up to tan φ = 1.0 for 45°,
// whose whole curves rise above 0.8.
int chart_rows(int phi) {
    switch (phi) {
        case 0:
            return 7;
        case 1:
            return 8;
        case 2:
            return 9;
        default:
            return 11;
    }
}

// The curves whose N the figure leaves unwritten, where the curves of the steep charts crowd together.
bool label_left_out(int phi, int curve) {
    if (phi == 2) return curve == 2 || curve == 6;
    if (phi == 3) return curve == 2 || curve == 4 || curve == 6 || curve == 8;
    return false;
}

}  // namespace

void WriteChartFigure(DrawingFile& out, const std::string& name, const PhiChart& chart, int phi,
                      const std::optional<double>& ratio, double tan) {
    Figure f(out);
    out.begin(name);
    const int n = std::min(std::max(chart.curve_count, 0), kMaxChartCurves);

    // Curves through their points 0, 1, 6, 11, ... up to m − 3, then to the last point.
    for (int i = 0; i < n; ++i) {
        const ChartCurve& c = chart.curves[i];
        const int m = c.point_count;
        if (m < 2) continue;
        int cur = 0;
        for (int k = 1; k <= m - 3; k += 5) {
            f.curve_line(px(c.x[cur]), py(c.y[cur]), px(c.x[k]), py(c.y[k]));
            cur = k;
        }
        f.curve_line(px(c.x[cur]), py(c.y[cur]), px(c.x[m - 1]), py(c.y[m - 1]));
    }

    const int cnt = chart_rows(phi);
    const int top = py((cnt - 1) * 10);

    for (int i = 0; i <= 10; ++i) {
        const int x = px(10 * i);
        f.line(x, kOriginY, x, top);
        if (i % 2 == 0) {
            const std::string t = format_fixed(i * 0.1, 1);
            f.text(nearest(x - length(t) * 50 / 4.0), kOriginY + static_cast<int>(std::trunc(50 * 1.5)), 50,
                   t);
        }
    }

    {
        // Right of the axis's end, clear of its values and of the boxed 2e/B below the axis.
        const int x = px(100) + 60;
        const int y = kOriginY + 30;
        f.text(x, y, 60, "ε");
        // The bars of |ε|.
        f.line(x, y - 60, x, y);
        f.line(x + 60, y - 60, x + 60, y);
    }

    for (int i = 0; i < cnt; ++i) {
        const int y = py(10 * i);
        f.line(kOriginX, y, px(100), y);
        const std::string t = format_fixed(i * 0.1, 1);
        f.text(kOriginX - 25 - length(t) * 25, y + 25, 50, t);
    }

    // Above the top of the axis, clear of its values and of the boxed tanθ beside it.
    f.text(kOriginX - 5 * 60, top - 45, 60, "tanθ");
    static const char* const kPhiCaptions[kPhiCharts] = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};
    f.text(px(50) - 60 * 7 / 4, top - 30, 60, kPhiCaptions[std::clamp(phi, 0, kPhiCharts - 1)]);

    for (int i = 0; i < n; ++i) {
        if (label_left_out(phi, i)) continue;
        const ChartCurve& c = chart.curves[i];
        const std::string r = format_design_double(c.N);
        f.text(px(c.label_x) - nearest(length(r) * 55 / 4.0), nearest(py(c.label_y) + 27.5), 55, r);
    }
    if (n > 0) {
        const ChartCurve& c = chart.curves[n - 1];
        f.text(nearest(px(c.label_x) + 27.5), py(c.label_y) - 55, 55, "N=");
    }

    if (!ratio) return;
    const double X = 100 * *ratio;
    const double Y = 100 * tan;
    // A point beyond the frame (a resultant outside the base, a load steeper than the chart) is drawn on
    // its edge; the boxed values stay the point's own.
    const int wx = px(std::clamp(X, 0.0, 100.0)), wy = py(std::clamp(Y, 0.0, (cnt - 1) * 10.0));
    f.line(wx, wy, kOriginX, wy);
    f.line(wx, wy, wx, kOriginY);

    const std::string te = format_fixed(X / 100, 3);
    const int ex = nearest(wx - length(te) * 50 / 4.0);
    const int ey = kOriginY + static_cast<int>(std::trunc(50 * 2.6));
    f.text(ex, ey, 50, te);
    f.box(ex, ey, length(te));

    const std::string tt = format_fixed(Y / 100, 3);
    const int tx = kOriginX - length(tt) * 25 - 125;
    const int ty = wy + 25;
    f.text(tx, ty, 50, tt);
    f.box(tx, ty, length(tt));
}

bool WriteChartFigureFile(const std::filesystem::path& file, const PhiChart& chart, int phi,
                          const std::optional<double>& ratio, double tan) {
    AtomicFile out(file);
    if (!out.open()) return false;
    DrawingFile drawing(out.file(), DrawingWriter::Chart);
    WriteChartFigure(drawing, file.filename().string(), chart, phi, ratio, tan);
    return out.commit();
}

}  // namespace kova
