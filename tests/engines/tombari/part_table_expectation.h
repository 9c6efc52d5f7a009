#pragma once
// Expected weight and centroid tables of caissons and L-shaped blocks from rows whose parts, dimensions
// and centroids are worked out by hand in the tests: the volumes, loads, moments and sums are formed
// here with plain rounding to the thousandth, and the lines laid out as the report shows them.

#include <string>
#include <vector>

namespace tombari_test {

// Rounding to the thousandth; a fraction within 0.0001 of one half goes to the even neighbour.
double r3(double v);

// A UTF-8 name padded with blanks to n bytes of code page 932.
std::string pad_cp932(const std::string& utf8, std::size_t n);

struct ExpectedRow {
    std::string name;  // UTF-8
    double a, b, c;
    int divisor, count;
    double gamma, cx, cy;  // relative
    bool subtotal;
};
ExpectedRow row(const std::string& name, double a, double b, double c, int divisor, int count, double gamma,
                double cx, double cy);
ExpectedRow subtotal();

struct ExpectedTotals {
    double volume, load, centroid_x, centroid_y, sum_x, sum_y;
};

// The lines in which the families' tables differ; formats as the report has them, with "%s" for the
// name, which is padded here.
struct ExpectedStyle {
    std::string weight_title;  // the whole cell line, block name included
    std::string weight_header;
    std::string unit_header;
    std::string widths;
    std::string row_format;          // name, a, b, c, count, V, gamma, W
    std::string divided_row_format;  // name, a, b, c, divisor, count, V, gamma, W
    std::string centroid_title;
    std::string centroid_subtotal;
};

struct ExpectedTables {
    std::vector<std::string> weight, centroid;  // UTF-8 lines
    ExpectedTotals totals;
};

// zero_when_rounded: the block centroid is (0, 0) when the rounded load is 0, else when |load| < 0.0001.
ExpectedTables expected_part_tables(const std::vector<ExpectedRow>& rows, double x0, double y0,
                                    bool round_dimensions, bool zero_when_rounded, const ExpectedStyle& style,
                                    const std::string& weight_form, const std::string& centroid_form);

}  // namespace tombari_test
