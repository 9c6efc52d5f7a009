#pragma once
// Calculation files for engine runs in the block engine's terms: the conditions, blocks and shapes a
// test states fill a design, which the windowed program's own writers put into the folder. Only the
// items a test sets differ from zero.

#include <string>
#include <vector>

#include "tests/engine_kit/engine_kit.h"

namespace tombari_test {

struct Conditions {
    std::string title = "untitled";  // UTF-8
    int seismic_sw = 0;
    int improve_type = 0;
    double tide_level[3] = {0, 0, 0};  // H.W.L., L.W.L., R.W.L.
    double water_gamma = 10.0;
    double design_inertia = 0.0;  // Kh of the inertia force
    double ground_origin[2] = {0, 0};
    double body_dim[12] = {};  // refX, refY, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2
    double surf_angle = 0.0;
    double top_load[4][4] = {};  // [entry][Xmin, Xmax, normal, seismic]
    int top_load_sw = 0;
    double dyn_water[2] = {0, 0};
    int backfill_vertical_option = 1;
    double coh_datum = 0.0;
    // soil layers of the passive (sea) side [0] and the active (land) side [1]
    struct SoilLayer {
        double top = 0, bottom = 0;
        int clay = 0;
        double cohesion = 0, cohesion_grad = 0;
    };
    std::vector<SoilLayer> soil[2];
};

struct Block {
    int type = -1;
    std::string name;  // UTF-8
    double origin_x = 0, origin_y = 0, head_value = 0;
    double unit_weight[3] = {0, 0, 0};  // wet, submerged, saturated
    double aux_x = 0, aux_y = 0;
    // types 0, 1, 6, 7: vertices (relative for 0 and 6); types 1 and 7 give width and height in x[0], y[0]
    std::vector<double> x, y;
    // type 4: weight, width, height, length; corners
    double quad_value[4] = {0, 0, 0, 0};
    double corner_x[4] = {0, 0, 0, 0}, corner_y[4] = {0, 0, 0, 0};
    // types 2, 3, 5: sub-kind, counts, dimension tables, fill layers top down
    int sub_kind = 0;
    int count_a = 0, count_b = 0;
    double dim_table[4][4] = {};  // [2][0] the length along the wall
    double dim_rows[2][8] = {};
    std::vector<std::string> part_name;  // UTF-8; part_count is its size
    double part_dim[4][8] = {};
    // type 8
    int shape_index = 0, mirror = 0;
};

// One shape of the catalogue: width, length, height, centroid x and y, volume; submersion rows of water
// depth, an unused value and the volume below that depth.
struct Shape {
    std::string name1 = "SHAPE", name2 = "S";
    double width = 0, length = 0, height = 0, gx = 0, gy = 0, volume = 0;
    std::vector<std::vector<double>> points;
};

// A rectangle of type 1 or 7 with its four absolute corners in slots 10 to 13.
Block rectangle(int type, const std::string& name, double origin_x, double origin_y, double width,
                double height, double wet, double submerged, double saturated);

// Writes "DUZ_DAT.CST", "KOVAJKN.CAL" and "KOVABLK.CAL" of the design into the folder; labels[s] is the
// label of slot s (-1 past the list).
void put_calc_files(const kova::test::EngineFolder& folder, const Conditions& c,
                    const std::vector<Block>& slots, const std::vector<int>& labels,
                    const std::vector<Shape>& shapes = {});

}  // namespace tombari_test
