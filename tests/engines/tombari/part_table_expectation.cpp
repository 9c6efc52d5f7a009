/*
 * Walks the rows once, turning each part into a weight line and a centroid line, each framed by a
 * cell-layout line and a border line, while summing volume, load and moments for the whole block
 * and for the group since the last subtotal. A subtotal row turns that group into a subtotal line
 * in each table and starts a new group. After the loop the totals give the block centroid, and the
 * row count sets the size of both forms. The style's headings and fixed texts come before the rows
 * and a grand-total line comes after them. Every derived value is rounded by r3 before it is
 * summed.
 */
#include "tests/engines/tombari/part_table_expectation.h"

#include <cmath>
#include <cstdlib>

#include "tests/engine_kit/engine_kit.h"
#include "tests/engines/tombari/tombari_test_kit.h"

namespace tombari_test {

double r3(double v) {
    // Works on the magnitude and restores the sign at the end, so -2.0015 rounds as 2.0015 does,
    // to -2.002.
    const double q = std::fabs(v) * 1000.0;
    double whole = std::floor(q);
    const double fraction = q - whole;
    // The tolerance absorbs binary error in q: 2.0005 gives about 2000.5 and keeps the even 2000
    // (2.000), while 2.0015 gives 2001, which is odd and so becomes 2002 (2.002).
    if (std::fabs(fraction - 0.5) < 0.0001)
        whole += std::fmod(whole, 2.0) == 0.0 ? 0.0 : 1.0;
    else if (fraction > 0.5)
        whole += 1.0;
    return whole / 1000.0 * (v < 0.0 ? -1.0 : 1.0);
}

std::string pad_cp932(const std::string& utf8, std::size_t n) {
    // Counts code page 932 bytes rather than UTF-8 ones, since a kanji takes two bytes there and
    // three in UTF-8; a name already n bytes or longer is returned uncut.
    const std::size_t bytes = kova::test::cp932(utf8).size();
    return bytes >= n ? utf8 : utf8 + std::string(n - bytes, ' ');
}

ExpectedRow row(const std::string& name, double a, double b, double c, int divisor, int count, double gamma,
                double cx, double cy) {
    return {name, a, b, c, divisor, count, gamma, cx, cy, false};
}

ExpectedRow subtotal() {
    // Only the flag matters; the loop skips every other field of a subtotal row.
    return {"", 0, 0, 0, 1, 1, 0, 0, 0, true};
}

ExpectedTables expected_part_tables(const std::vector<ExpectedRow>& rows, double x0, double y0,
                                    bool round_dimensions, bool zero_when_rounded, const ExpectedStyle& style,
                                    const std::string& weight_form, const std::string& centroid_form) {
    const char* border = "1010,1010,1010,1010,1010,1010";
    std::vector<std::string> weight_rows, centroid_rows;
    ExpectedTotals t{};
    double gv = 0, gw = 0, gx = 0, gy = 0;
    for (const ExpectedRow& row : rows) {
        if (row.subtotal) {
            // A group load below 0.0001 gives a (0, 0) group centroid instead of a division by it.
            const double cx = std::fabs(gw) >= 0.0001 ? r3(gx / gw) : 0.0;
            const double cy = std::fabs(gw) >= 0.0001 ? r3(gy / gw) : 0.0;
            weight_rows.insert(weight_rows.end(), {"3,3,1,1,1,1", f("小 計,,,%8.3f ,,%10.3f ", gv, gw),
                                                   "1111,1101,0111,1111,1111,1111"});
            centroid_rows.insert(centroid_rows.end(),
                                 {"3,1,1,1,1,1", f(style.centroid_subtotal.c_str(), gw, cx, cy, gx, gy),
                                  "1111,1111,1111,1111,1111,1111"});
            // Only the group sums reset; t keeps running for the grand total.
            gv = gw = gx = gy = 0;
            continue;
        }
        const double a = round_dimensions ? r3(row.a) : row.a;
        const double b = round_dimensions ? r3(row.b) : row.b;
        const double c = round_dimensions ? r3(row.c) : row.c;
        // E.g. 2 x 3 x 4 / 2 x 3 = 36; the signed divisor enters here while the line prints its
        // absolute value.
        const double v = r3(a * b * c / row.divisor * row.count);
        const double w = r3(v * row.gamma);
        // x0 and y0 move the part's relative centroid onto the block origin.
        const double x = r3(row.cx + x0), y = r3(row.cy + y0);
        const double wx = r3(w * x), wy = r3(w * y);
        t.volume += v, t.load += w, t.sum_x += wx, t.sum_y += wy;
        gv += v, gw += w, gx += wx, gy += wy;
        // Parts with count below 1 still enter every sum but print no lines.
        if (row.count < 1) continue;
        const std::string name = pad_cp932(row.name, 16);
        const int d = std::abs(row.divisor);
        // The lines print the unrounded dimensions even when round_dimensions rounds those used in
        // v.
        weight_rows.insert(weight_rows.end(), {"2,2,1,1,1,1",
                                               d == 1 ? f(style.row_format.c_str(), name.c_str(), row.a,
                                                          row.b, row.c, row.count, v, row.gamma, w)
                                                      : f(style.divided_row_format.c_str(), name.c_str(),
                                                          row.a, row.b, row.c, d, row.count, v, row.gamma, w),
                                               border});
        centroid_rows.insert(
            centroid_rows.end(),
            {"2,1,1,1,1,1", f(" %s,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ", name.c_str(), w, x, y, wx, wy),
             border});
    }
    const bool zero = zero_when_rounded ? r3(t.load) == 0.0 : std::fabs(t.load) < 0.0001;
    t.centroid_x = zero ? 0.0 : r3(t.sum_x / t.load);
    t.centroid_y = zero ? 0.0 : r3(t.sum_y / t.load);

    // Each table row is three lines; the 4 adds title, two headings and the total, e.g. 18 row
    // lines give 6 + 4 = 10.
    const int count = static_cast<int>(weight_rows.size() / 3) + 4;
    ExpectedTables out;
    out.totals = t;
    out.weight = {weight_form,   f("%d,6,0,1", count), style.widths,
                  "2,@,@,@,@,@", style.weight_title,   "0100,@,@,@,@,@",
                  "3,2,3,3,3,3", style.weight_header,  "1011,1011,1011,1011,1011,1011",
                  "3,1,3,3,3,3", style.unit_header,    "1110,1110,1110,1110,1110,1110"};
    out.weight.insert(out.weight.end(), weight_rows.begin(), weight_rows.end());
    out.weight.insert(out.weight.end(), {"3,3,1,1,1,1", f("合 計,,,%8.3f ,,%10.3f ", t.volume, t.load),
                                         "1111,1101,0111,1111,1111,1111"});
    out.centroid = {centroid_form,
                    f("%d,6,0,1", count),
                    "18,12,10,10,14,14",
                    "2,@,@,@,@,@",
                    style.centroid_title,
                    "0100,@,@,@,@,@",
                    "3,3,3,3,3,3",
                    "名 称,重 量,重心座標,重心座標,W･x,W･y",
                    "1011,1011,1011,1011,1011,1011",
                    "3,3,3,3,3,3",
                    ",W (kN),x (m),y (m),(kN･m),(kN･m)",
                    "1110,1110,1110,1110,1110,1110"};
    out.centroid.insert(out.centroid.end(), centroid_rows.begin(), centroid_rows.end());
    out.centroid.insert(out.centroid.end(), {"3,1,1,1,1,1",
                                             f("合 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ", t.load,
                                               t.centroid_x, t.centroid_y, t.sum_x, t.sum_y),
                                             "1111,1111,1111,1111,1111,1111"});
    return out;
}

}  // namespace tombari_test
