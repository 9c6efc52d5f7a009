#pragma once
// The effective weight W of the shear block: every block that takes part, clipped to the strip between
// the sea-side edge of the improved body and the shear plane, cut into right triangles and rectangles
// and weighed piece by piece with its submerged unit weight. The wall and grid forms count the improved
// soil with the shares of the long and the short walls, and also give the two vertical pressures of the
// short-wall check: P of the wall blocks the plane cuts through and w of the improved soil above the
// short-wall bottom. Results go into shear_check_data.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/polygon_division.h"

namespace kova::engine {

struct QuestalRun;

// The strip of one plane distance L: from ground_origin x to x + L, bounded far above and below.
struct ShearStrip {
    double xa, xb;    // to 0.001
    double ylo, yhi;  // ground_origin y -/+ 100000, to 0.001
};
ShearStrip shear_strip(double plane_distance);

// Clips the edge P1-P2 to the strip; a point on a bound counts as outside. Returns -1 when the edge stays
// outside (or only touches the strip), 0 when it lies inside unchanged, 1 when P1 was moved onto the
// strip's edge, 2 when P2 was, 3 when both were; moved points to 0.001.
int clip_segment_to_strip(double& x1, double& y1, double& x2, double& y2, const ShearStrip& strip);

// One piece of the weight listing (a section "DUZ_BW01.PFM" of the shear report).
struct WeightRow {
    bool named = false;  // the first piece of an outline counted whole or as long wall
    std::string name;    // the block's name, code page 932
    int kind = 0;        // kPieceTriangle or kPieceRectangle
    double b = 0, h = 0, gamma = 0;
    int mode = 0;         // 0 whole, 1 long-wall share, 2 short-wall share
    bool shared = false;  // the wall forms print the share of modes 1 and 2
    double share = 0;
    double weight = 0;
};

// Weighs the pieces of one outline of a slot (mode as in WeightRow) into rows and returns their sum.
double write_weight_rows(int slot, const PolygonDivision& pieces, int mode, std::vector<WeightRow>& rows);

// The sections of the rows, in their order.
void write_weight_sections(std::FILE* report, const std::vector<WeightRow>& rows);

// Block form: W of case c (block_weight[c]) from the wall blocks and the improved soil, whole.
void compute_shear_block_weight(QuestalRun& run, int c, std::vector<WeightRow>& rows);

// Wall and grid forms: W of case c with the shares of the improved soil, and P of the wall blocks the
// plane cuts with its term text (block_weight, block_pressure, block_pressure_text).
void compute_shear_block_weight_wall(QuestalRun& run, int c, std::vector<WeightRow>& rows);

// The pressure P of the wall blocks that the plane of case c cuts through, with its term text
// (block_pressure[c], block_pressure_text[c]); weighs nothing.
void compute_plane_wall_pressure(QuestalRun& run, int c);

// w of the improved soil above the short-wall bottom with its term text (short_wall_weight,
// short_wall_weight_text).
void compute_short_wall_weight(QuestalRun& run);

// The short-wall bottom: Ds below the top of the first of the highest improved-soil rectangles (to
// 0.001); none without an improved-soil rectangle.
std::optional<double> short_wall_bottom();

}  // namespace kova::engine
