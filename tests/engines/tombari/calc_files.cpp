#include "tests/engines/tombari/calc_files.h"

#include <cstdio>

#include "tests/engine_kit/engine_kit.h"

namespace tombari_test {
namespace {

std::string num(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

std::string joined(const double* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + num(v[i]);
    return s;
}

std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? ",0" : "0";
    return s;
}

// n values, ten a line, the last line with what is left.
void value_lines(std::vector<std::string>& out, const std::vector<double>& v, int n) {
    for (int i = 0; i < n; i += 10) {
        std::string s;
        for (int j = i; j < n && j < i + 10; ++j)
            s += (j > i ? "," : "") +
                 num(j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : 0.0);
        out.push_back(s);
    }
}

}  // namespace

Block rectangle(int type, const std::string& name, double origin_x, double origin_y, double width,
                double height, double wet, double submerged, double saturated) {
    Block b;
    b.type = type;
    b.name = name;
    b.origin_x = origin_x;
    b.origin_y = origin_y;
    b.unit_weight[0] = wet;
    b.unit_weight[1] = submerged;
    b.unit_weight[2] = saturated;
    b.x.assign(14, 0.0);
    b.y.assign(14, 0.0);
    b.x[0] = width;
    b.y[0] = height;
    const double cx[4] = {origin_x, origin_x, origin_x + width, origin_x + width};
    const double cy[4] = {origin_y, origin_y + height, origin_y + height, origin_y};
    for (int i = 0; i < 4; ++i) {
        b.x[static_cast<std::size_t>(10 + i)] = cx[i];
        b.y[static_cast<std::size_t>(10 + i)] = cy[i];
    }
    return b;
}

std::string conditions_file(const Conditions& c) {
    std::vector<std::string> l;
    l.push_back("*000013");
    l.push_back(c.title);
    l.push_back("0,0,0");
    l.push_back("0,0,0");
    l.push_back("project");
    l.push_back(std::to_string(c.seismic_sw));
    l.push_back(std::to_string(c.improve_type));
    l.push_back("100");
    l.push_back(joined(c.tide_level, 3));
    l.push_back(num(c.water_gamma));
    l.push_back(num(c.coh_datum));
    l.push_back("0");                                    // clay_formula
    for (int i = 0; i < 4; ++i) l.push_back("1.2,1.1");  // safety factors
    for (int i = 0; i < 3; ++i) l.push_back("0,0");      // allowable stresses
    for (int i = 0; i < 8; ++i) l.push_back("0");        // seismic options
    l.push_back("0");                                    // design_ep
    l.push_back("0");                                    // apparent
    l.push_back(num(c.design_inertia));
    for (int i = 0; i < 3; ++i) l.push_back("0,0");
    l.push_back("0");  // liquefy_coef
    l.push_back("0");  // liquefy_opt
    l.push_back("0");  // seabed_level
    l.push_back("0");  // seabed_opt
    l.push_back("0");
    l.push_back(num(c.ground_origin[0]));
    l.push_back(num(c.ground_origin[1]));
    l.push_back("0");
    l.push_back("0");
    for (int i = 0; i < 14; ++i) l.push_back("0,0,0");  // action points, not read by the engines
    for (double v : c.body_dim) l.push_back(num(v));
    for (int i = 0; i < 3; ++i) l.push_back("0");  // grd_cnt, emb_cnt, load_cnt
    for (int side = 0; side < 2; ++side) l.push_back(std::to_string(c.soil[side].size()));
    for (int i = 0; i < 2; ++i) l.push_back("0");  // force counts
    l.push_back("0");                              // used slots
    l.push_back("0");                              // grd_arb
    l.push_back("0");                              // collapse_opt
    l.push_back(num(c.surf_angle));
    l.push_back("0");                                  // seabed_angle
    for (int i = 0; i < 3; ++i) l.push_back("0,0,0");  // embankment
    for (int i = 0; i < 16; ++i) l.push_back("0,0,0,0,0");
    for (int i = 0; i < 32; ++i) l.push_back("0,0,0,0,0");
    l.push_back("0,0");
    l.push_back("0,0");
    for (int k = 0; k < 4; ++k) l.push_back("0,0,0,0,0");  // load strips
    for (int k = 0; k < 4; ++k) {
        const double v[4] = {c.top_load[0][k], c.top_load[1][k], c.top_load[2][k], c.top_load[3][k]};
        l.push_back(joined(v, 4));
    }
    l.push_back(std::to_string(c.top_load_sw));
    for (int i = 0; i < 14; ++i) l.push_back("0");  // bearing layer
    for (int i = 0; i < 6; ++i) {
        l.push_back("force");
        for (int j = 0; j < 4; ++j) l.push_back("0");
    }
    for (int side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < 15; ++i) {
            const Conditions::SoilLayer layer =
                i < c.soil[side].size() ? c.soil[side][i] : Conditions::SoilLayer{};
            const std::string values[10] = {
                num(layer.top),      num(layer.bottom),        "18", "10", std::to_string(layer.clay), "0",
                num(layer.cohesion), num(layer.cohesion_grad), "0",  "0"};
            for (const std::string& v : values) l.push_back(v);
        }
    }
    l.push_back("0,0");
    for (int i = 0; i < 20; ++i) l.push_back(zeros(10));
    for (int i = 0; i < 12; ++i) l.push_back("0");
    l.push_back(num(c.dyn_water[0]));
    l.push_back(num(c.dyn_water[1]));
    return kova::test::cp932_lines(l);
}

std::string block_file(const std::vector<Block>& slots, const std::vector<int>& labels,
                       const std::vector<Shape>& shapes) {
    std::vector<std::string> l;
    int used = 0;
    for (const Block& b : slots) used += b.type >= 0;
    l.push_back("0");
    l.push_back(std::to_string(used));
    for (int s = 0; s < 20; ++s) {
        Block b = s < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(s)] : Block{};
        l.push_back(std::to_string(b.type));
        l.push_back(std::to_string(b.sub_kind));
        l.push_back("0");
        l.push_back(b.name.empty() ? std::string(26, ' ') : b.name);
        l.push_back(num(b.origin_x));
        l.push_back(num(b.origin_y));
        l.push_back(num(b.head_value));
        const double uw[6] = {b.unit_weight[0], b.unit_weight[1], b.unit_weight[2], 0, 0, 0};
        l.push_back(joined(uw, 6));
        l.push_back("0,0");
        l.push_back(num(b.aux_x) + "," + num(b.aux_y));
        if (b.type == 4 || b.type == 8) {
            for (double v : b.quad_value) l.push_back(num(v));
            l.push_back(joined(b.corner_x, 4));
            l.push_back(joined(b.corner_y, 4));
            l.push_back("0");
            if (b.type == 8) {
                l.push_back(std::to_string(b.shape_index));
                l.push_back(std::to_string(b.mirror));
            }
            for (int i = 0; i < 22; ++i) l.push_back(zeros(10));
            l.push_back(zeros(3));
            l.push_back(zeros(b.type == 4 ? 5 : 3));
        } else if (b.type == 2 || b.type == 3 || b.type == 5) {
            l.push_back(std::to_string(b.count_a));
            l.push_back(std::to_string(b.count_b));
            for (const auto& row : b.dim_table) l.push_back(joined(row, 4));
            for (const auto& row : b.dim_rows) l.push_back(joined(row, 8));
            l.push_back(std::to_string(b.part_name.size()));
            for (std::size_t i = 0; i < 8; ++i)
                l.push_back(i < b.part_name.size() ? b.part_name[i] : std::string(24, ' '));
            for (const auto& row : b.part_dim) l.push_back(joined(row, 8));
            l.push_back("0");
            const int n = b.type == 5 ? 74 : 148;
            value_lines(l, {}, n);
            value_lines(l, {}, n);
            l.push_back("0");
        } else {
            const bool relative = b.type == 0 || b.type == 6;
            l.push_back(std::to_string(relative ? b.x.size() : (b.type == 1 || b.type == 7 ? 4u : 0u)));
            l.push_back("0");
            value_lines(l, b.x, 118);
            value_lines(l, b.y, 118);
            l.push_back("0,0,0");
        }
    }
    std::string label_line;
    for (int s = 0; s < 20; ++s)
        label_line +=
            (s ? "," : "") +
            std::to_string(s < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(s)] : -1);
    l.push_back(label_line);
    l.push_back(std::to_string(shapes.size()));
    for (const Shape& shape : shapes) {
        l.push_back(shape.name1);
        l.push_back(shape.name2);
        char line[256];
        // the file's order: width, height, length, volume, centroid x, centroid y; three decimals
        std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", shape.width, shape.height,
                      shape.length, shape.volume, shape.gx, shape.gy);
        l.push_back(line);
        l.push_back(std::to_string(shape.points.size()));
        for (const std::vector<double>& p : shape.points) {
            std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f", p[0], p[1], p[2]);
            l.push_back(line);
        }
        l.push_back("0");
        l.push_back("0");
    }
    return kova::test::cp932_lines(l);
}

std::string custom_data_file(int backfill_vertical_option) {
    return kova::test::cp932_lines({"0", "0,0", "0", "0.5", "0", "0", "0", "0", "0", "0", "0", "1",
                                    std::to_string(backfill_vertical_option), "1"});
}

}  // namespace tombari_test
