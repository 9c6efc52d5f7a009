#pragma once
// The part table of caissons, caissons without bottom slab and L-shaped blocks: one row per concrete
// part, fill piece or deduction, with its three dimensions, the count of like pieces and the unit weight.
// The rows are evaluated into volumes, loads and moments of the whole block and written as a weight (or
// buoyancy) table and a centroid table.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engines/tombari/block_engine_data.h"
#include "engines/tombari/load_centroid.h"

namespace kova::engine {

// How the three dimensions of a part make its volume, a * b * c divided by the code. A deduction from the
// fill carries its shape's code negated, so that its volume comes out negative.
enum PartShape : int {
    kPartBox = 1,
    kPartTriangularPrism = 2,
    kPartPyramid = 3,
};
constexpr int deducted(PartShape shape) {
    return -shape;
}

struct PartRow {
    std::string name;  // code page 932, at most 16 bytes; shown with "%-16s"
    double a = 0.0, b = 0.0, c = 0.0;
    int divisor = kPartBox;  // a PartShape, negated for a deduction
    int count = 1;           // rows below 1 are neither listed nor counted
    double gamma = 0.0;
    double cx = 0.0, cy = 0.0;  // relative to the block at first, absolute after evaluation
    bool subtotal = false;
    double volume = 0.0, weight = 0.0, moment_x = 0.0, moment_y = 0.0;
};

// An ordinary row; a subtotal row closes the group of rows since the previous one.
PartRow part_row(std::string_view name, double a, double b, double c, int divisor, int count, double gamma,
                 double cx, double cy);
PartRow subtotal_row();

struct PartEvaluation {
    bool round_dimensions = false;            // each dimension rounded before the volume is formed
    NoLoad no_load = NoLoad::rounds_to_zero;  // when the block's centroid is (0, 0)
};

// Evaluates the rows in order into res (load, volume, sums and centroid); x0, y0 make the centroids
// absolute.
void evaluate_part_rows(std::vector<PartRow>& rows, double x0, double y0, const PartEvaluation& how,
                        BlockLoadResult& res);

// The lines in which the tables of the block families differ.
struct PartTableStyle {
    const char* weight_title;   // cell texts of the title row, with the block name
    std::string weight_header;  // cell texts of the first header row
    const char* unit_header;    // cell texts of the second header row
    std::vector<int> weight_widths;
    const char* row_format;          // boxes: name, a, b, c, count, V, gamma, W
    const char* divided_row_format;  // other shapes: name, a, b, c, divisor, count, V, gamma, W
    const char* centroid_title;      // with the block name
    const char* centroid_subtotal;   // W, x, y, W*x, W*y
};

// Writes the weight table and then the centroid table, each named in the print description first.
void write_part_tables(std::FILE* pdt, const char* weight_form, const char* centroid_form,
                       const char* block_name, const std::vector<PartRow>& rows, const BlockLoadResult& res,
                       const PartTableStyle& style);

}  // namespace kova::engine
