/*
 * Turns a list of part rows into the volume, load and moments of a block, then prints them as two
 * tables. Callers build rows with part_row and subtotal_row. evaluate_part_rows fills each row's
 * computed fields in place and puts the block totals in a BlockLoadResult. write_part_tables then
 * prints the same rows and totals as a weight table followed by a centroid table. A subtotal row
 * ends a group and carries the sums of the rows since the previous subtotal.
 */
#include "engines/tombari/block_part_table.h"

#include <cmath>
#include <cstdlib>

#include "engines/common/generated_forms.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

PartRow part_row(std::string_view name, double a, double b, double c, int divisor, int count, double gamma,
                 double cx, double cy) {
    PartRow row;
    row.name = std::string(name);
    row.a = a;
    row.b = b;
    row.c = c;
    row.divisor = divisor;
    row.count = count;
    row.gamma = gamma;
    row.cx = cx;
    row.cy = cy;
    return row;
}

// Only the flag is set, so count keeps its default of 1 and the writers list the row;
// evaluate_part_rows fills in its sums.
PartRow subtotal_row() {
    PartRow row;
    row.subtotal = true;
    return row;
}

void evaluate_part_rows(std::vector<PartRow>& rows, double x0, double y0, const PartEvaluation& how,
                        BlockLoadResult& res) {
    // res is reset here, while gv, gw, gwx and gwy hold the sums of the current group. Rows after
    // the last subtotal add to res but to no subtotal.
    res.load = res.volume = res.sum_load_x = res.sum_load_y = 0.0;
    double gv = 0.0, gw = 0.0, gwx = 0.0, gwy = 0.0;
    for (PartRow& row : rows) {
        if (row.subtotal) {
            row.volume = gv;
            row.weight = gw;
            row.moment_x = gwx;
            row.moment_y = gwy;
            // A subtotal's centroid always uses NoLoad::below_tolerance; only the block total
            // follows how.no_load.
            const LoadCentroid c = load_centroid(gw, gwx, gwy, NoLoad::below_tolerance);
            row.cx = c.x;
            row.cy = c.y;
            gv = gw = gwx = gwy = 0.0;
            continue;
        }
        const double a = how.round_dimensions ? rnd(row.a) : row.a;
        const double b = how.round_dimensions ? rnd(row.b) : row.b;
        const double c = how.round_dimensions ? rnd(row.c) : row.c;
        // The int divisor divides a double product, so no integer division occurs, and a negated
        // divisor makes the volume, weight and moments negative. Example: 2 × 3 × 1 / 2 × 4 = 12;
        // with divisor -2 the volume is -12.
        row.volume = rnd(a * b * c / row.divisor * row.count);
        row.weight = rnd(row.volume * row.gamma);
        // cx and cy are overwritten with absolute values, so a row list is evaluated only once; a
        // second call would add x0 and y0 again.
        row.cx = rnd(row.cx + x0);
        row.cy = rnd(row.cy + y0);
        row.moment_x = rnd(row.weight * row.cx);
        row.moment_y = rnd(row.weight * row.cy);
        res.volume += row.volume;
        res.load += row.weight;
        res.sum_load_x += row.moment_x;
        res.sum_load_y += row.moment_y;
        gv += row.volume;
        gw += row.weight;
        gwx += row.moment_x;
        gwy += row.moment_y;
    }
    set_load_centroid(res, how.no_load);
}

void write_part_tables(std::FILE* pdt, const char* weight_form, const char* centroid_form,
                       const char* block_name, const std::vector<PartRow>& rows, const BlockLoadResult& res,
                       const PartTableStyle& style) {
    const char* const body_border = "1010,1010,1010,1010,1010,1010";
    {
        // The inner scope closes the weight form before the centroid form is opened.
        TableForm form(pdt, weight_form, style.weight_widths);
        form.add_row("2,@,@,@,@,@", form_text(style.weight_title, block_name), "0100,@,@,@,@,@");
        form.add_row("3,2,3,3,3,3", style.weight_header, "1011,1011,1011,1011,1011,1011");
        form.add_row("3,1,3,3,3,3", style.unit_header, "1110,1110,1110,1110,1110,1110");
        for (const PartRow& row : rows) {
            if (row.count < 1) continue;
            if (row.subtotal) {
                form.add_row("3,3,1,1,1,1", form_text("小 計,,,%8.3f ,,%10.3f ", row.volume, row.weight),
                             "1111,1101,0111,1111,1111,1111");
                continue;
            }
            // The absolute value chooses the format, so a deduction is printed with its shape's
            // divisor and shows its sign only in V and W.
            const int divisor = std::abs(row.divisor);
            const std::string texts =
                divisor == kPartBox ? form_text(style.row_format, row.name.c_str(), row.a, row.b, row.c,
                                                row.count, row.volume, row.gamma, row.weight)
                                    : form_text(style.divided_row_format, row.name.c_str(), row.a, row.b,
                                                row.c, divisor, row.count, row.volume, row.gamma, row.weight);
            form.add_row("2,2,1,1,1,1", texts, body_border);
        }
        form.add_row("3,3,1,1,1,1", form_text("合 計,,,%8.3f ,,%10.3f ", res.volume, res.load),
                     "1111,1101,0111,1111,1111,1111");
        form.close();
    }
    TableForm form(pdt, centroid_form, {18, 12, 10, 10, 14, 14});
    form.add_row("2,@,@,@,@,@", form_text(style.centroid_title, block_name), "0100,@,@,@,@,@");
    form.add_row("3,3,3,3,3,3", "名 称,重 量,重心座標,重心座標,W･x,W･y", "1011,1011,1011,1011,1011,1011");
    form.add_row("3,3,3,3,3,3", ",W (kN),x (m),y (m),(kN･m),(kN･m)", "1110,1110,1110,1110,1110,1110");
    for (const PartRow& row : rows) {
        if (row.count < 1) continue;
        if (row.subtotal) {
            form.add_row(
                "3,1,1,1,1,1",
                form_text(style.centroid_subtotal, row.weight, row.cx, row.cy, row.moment_x, row.moment_y),
                "1111,1111,1111,1111,1111,1111");
            continue;
        }
        form.add_row("2,1,1,1,1,1",
                     form_text(" %-16s,%10.3f ,%8.3f ,%8.3f ,%12.3f ,%12.3f ", row.name.c_str(), row.weight,
                               row.cx, row.cy, row.moment_x, row.moment_y),
                     body_border);
    }
    // The total row takes its centroid from res as set_load_centroid left it, with an asterisk
    // before each coordinate.
    form.add_row("3,1,1,1,1,1",
                 form_text("合 計,%10.3f ,*%7.3f ,*%7.3f ,%12.3f ,%12.3f ", res.load, res.centroid_x,
                           res.centroid_y, res.sum_load_x, res.sum_load_y),
                 "1111,1111,1111,1111,1111,1111");
    form.close();
}

}  // namespace kova::engine
