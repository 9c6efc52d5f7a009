/*
 * Test helpers for the design tests. They give each test its own temporary folder and write raw
 * bytes. They build code-page-932 files with CR LF ends from UTF-8 lines, and `file_lines` reads
 * such files back into UTF-8 lines, so the two undo each other. `new_design` makes a reset design,
 * and `full_design` builds on it, filling every group with values from two running counters so
 * that no two items match. `TempFolder` deletes its folder when it goes out of scope.
 */
#pragma once
// Helpers of the design tests: a temporary program folder, file bytes and lines, and a design with
// every group filled.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "platform/cp932_codec.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova::test {

namespace fs = std::filesystem;

inline void write_bytes(const fs::path& p, const std::string& bytes) {
    // The stream is opened in binary mode, so line ends are written exactly as given and any
    // earlier content of the file is replaced.
    std::ofstream(p, std::ios::binary) << bytes;
}

// UTF-8 lines joined by CR LF (the last one ended too), as code page 932.
inline std::string cp932_file(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, gets CR LF: {"a", "b"} gives "a\r\nb\r\n", and an empty
    // vector gives an empty string.
    for (const std::string& l : lines) out += cp932_from_utf8(l) + "\r\n";
    return out;
}

// The lines of a code-page-932 file with CR LF ends, as UTF-8. Fails the test on a bare LF.
inline std::vector<std::string> file_lines(const fs::path& p) {
    std::string bytes = read_bytes(p);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << p << " has a line without CR LF";
        // A missing CR LF only records a test failure; the rest of the bytes becomes the final
        // line, so "a\r\nb" still yields "a" and "b".
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(utf8_from_cp932(bytes.substr(pos, end - pos)));
        // This skips the CR LF. After a final line without one, pos becomes size + 2, which ends
        // the loop.
        pos = end + 2;
    }
    return lines;
}

class TempFolder {
  public:
    TempFolder() {
        // The serial keeps folders within one process apart, and the process id keeps test
        // processes running at the same time apart.
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("kova_design_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
        // This clears any folder left by an earlier run that had the same process id and serial.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // Owner rights are added back first so that removal still works after a test has taken
        // them away. The error_code overloads keep the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // Gives the path of an entry inside the folder, as in `dir / "F.CSV"`.
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

inline std::unique_ptr<DesignData> new_design(const fs::path& app_path = {}) {
    auto d = std::make_unique<DesignData>();
    ResetDesignData(*d);
    // A default (empty) path leaves `app_path` as an empty string.
    d->app_path = app_path.string();
    return d;
}

// Every item that a file holds takes a value of its own, none of them a default; the texts hold
// double-byte, half-width and comma characters. Doubles have few digits so that they survive the
// 15-digit file form; catalogue values have three decimals.
inline std::unique_ptr<DesignData> full_design(const fs::path& app_path = {}) {
    auto p = new_design(app_path);
    DesignData& d = *p;
    // Each call to `v` adds 1.125 and yields 1.375, 2.5, 3.625 and so on. These are exact binary
    // fractions, so they compare equal after a round trip. Because each value depends on how many
    // calls came before, reordering any fill statement shifts every later value.
    double next = 0.25;
    auto v = [&next] { return next += 1.125; };
    int counter = 3;
    // `n` yields 10, 17, 24 and so on, wrapping modulo 30000, so it never reaches 30000.
    auto n = [&counter] { return counter = (counter + 7) % 30000; };

    d.file_title = "護岸 断面－１ ｶﾀｶﾅ";
    d.run_date = {2024, 5, 6};
    d.run_time = {13, 14, 15};
    d.project_name = "業務名称,㎡付き";
    d.seismic_sw = 2;
    d.improve_type = 3;
    d.improve_ratio = 78.5;
    for (double& x : d.tide_level) x = v();
    d.tide_level[2] = -1.5e-7;  // an exponent form
    d.water_gamma = 10.3;
    d.coh_datum = -12.75;
    d.clay_formula = 1;
    for (auto& c : d.safety_fs)
        for (double& x : c) x = v();
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c) d.allow_stress[k][c] = v();
    for (int& x : d.seismic_opt) x = n() % 4;
    d.seismic_opt[5] = 2;
    d.seismic_coef.design_ep = v();
    d.seismic_coef.apparent = v();
    d.seismic_coef.design_inertia = v();
    for (int c = 0; c < 2; ++c) {
        d.seismic_coef.regional[c] = v();
        d.seismic_coef.ground_type[c] = v();
        d.seismic_coef.importance[c] = v();
    }
    d.liquefy_coef = 0.8;
    d.liquefy_opt = 2;
    d.seabed_level = -9.5;
    d.seabed_opt = 1;
    d.quay_ref = {4, {v(), v()}, v(), 1};
    d.action_pt[0].count = 4;
    d.action_pt[1].count = 15;
    for (auto& side : d.action_pt)
        for (int k = 0; k < 15; ++k) side.x[k] = v(), side.y[k] = v();
    for (int layer = 0; layer < 15; ++layer)
        for (int side = 0; side < 2; ++side) {
            SoilLayerProps& s = d.soil_layer[side][layer];
            // The elements of a braced list are evaluated left to right, so the `v()` and `n()`
            // calls here run in field order.
            s = {v(), v(), v(), v(), n() % 2, v(), v(), v(), n() % 2, v()};
        }
    for (double& x : d.body_dim) x = v();
    d.body_dim[3] = -20;  // Dh1 below Dh2: a calculation is not refused
    d.body_dim[4] = -18;
    d.grd_cnt = 80;
    d.emb_cnt = 3;
    d.load_cnt = 5;
    d.force_cnt = {3, 2};
    d.grd_arb = 1;
    d.surf_angle = v();
    d.seabed_angle = v();
    for (int l = 0; l < 3; ++l)
        for (double& x : d.emb_layer[l]) x = v();
    for (int k = 0; k < 80; ++k) d.grd_no[k] = n(), d.grd_x[k] = v(), d.grd_y[k] = v();
    d.collapse_opt = 1;
    d.surf_load = {v(), v()};
    d.seabed_load = {v(), v()};
    for (int s = 0; s < 5; ++s)
        for (double& x : d.load_strip[s]) x = v();
    for (int s = 0; s < 4; ++s)
        for (double& x : d.top_load[s]) x = v();
    d.top_load_sw = 1;
    BearingLayer& b = d.bear_layer;
    b = {1, v(), v(), 23, 4, v(), v(), v(), 0, v(), v(), 0, v(), 0, 1};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            d.ext_force[c][r] = {"外力" + std::to_string(c) + std::to_string(r), v(), v(), v(), v()};
    d.ext_force[1][2].name.clear();
    d.dim_cnt = {50, 7};
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < 50; ++k) d.dim_x[l][k] = v(), d.dim_y[l][k] = v();
    for (int c = 0; c < 2; ++c)
        for (double& x : d.check_pt[c]) x = v();
    d.dyn_water = {v(), v()};

    auto fill_head = [&](WallBlockHead& h, const std::string& name) {
        h.name = name;
        h.origin_x = v();
        h.origin_y = v();
        h.head_value = v();
        for (int k = 0; k < 6; ++k) h.unit_weight[k] = v();
        h.label_x = v();
        h.label_y = v();
        h.aux_x = v();
        h.aux_y = v();
    };
    auto fill_vertices = [&](VertexLayout& p, const std::string& name) {
        fill_head(p, name);
        p.vertex_count = n() % 118;
        p.vertex_flag = 1;
        for (int k = 0; k < 118; ++k) p.x[k] = v(), p.y[k] = v();
    };
    // `fill_boxed` takes `auto&` so that one body fills both the caisson part and the L-shaped
    // part. Only the first `outline` points are set, 148 for a caisson and 74 for an L-shaped
    // block.
    auto fill_boxed = [&](auto& p, const std::string& name, int outline) {
        fill_head(p, name);
        p.count_a = 3;
        p.count_b = 2;
        for (auto& row : p.dim_table)
            for (int k = 0; k < 4; ++k) row[k] = v();
        for (auto& row : p.dim_rows)
            for (int k = 0; k < 8; ++k) row[k] = v();
        p.part_count = 8;
        for (int k = 0; k < 8; ++k) p.part_name[k] = k == 5 ? "" : "中詰材" + std::to_string(k);
        for (auto& row : p.part_dim)
            for (int k = 0; k < 8; ++k) row[k] = v();
        p.outline_count = outline;
        for (int k = 0; k < outline; ++k) p.outline_x[k] = v(), p.outline_y[k] = v();
        p.tail_value = n();
    };
    auto fill_quad = [&](auto& p, const std::string& name) {
        fill_head(p, name);
        for (double& x : p.quad_value) x = v();
        for (int k = 0; k < 4; ++k) p.corner_x[k] = v(), p.corner_y[k] = v();
        p.quad_extra = v();
    };

    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Each type from 0 to 8 appears once. The switch fills only the part that type uses: 2 and 3
    // take the caisson part (with sub_kind 3 and 4), 4 the quad part, 5 the L-shaped part, 8 the
    // cat part, and the rest the vertex part.
    for (int s = 0; s < 9; ++s) {
        WallBlock& w = d.wall_blk[s];
        w.type = types[s];
        std::string name = "ﾌﾞﾛｯｸ" + std::to_string(s);
        switch (w.type) {
            case 2:
            case 3:
                w.sub_kind = 1 + s;
                fill_boxed(w.cais, name, 148);
                break;
            case 4:
                fill_quad(w.quad, name);
                break;
            case 5:
                fill_boxed(w.lblk, name, 74);
                w.lblk.sub_kind = 3;
                break;
            case 8:
                fill_quad(w.cat, name);
                w.cat.shape_index = 1;
                w.cat.mirror = 1;
                break;
            default:
                fill_vertices(w.vtx, name);
        }
    }
    fill_vertices(d.wall_blk[9].vtx, "空きスロット");  // an empty slot still carries its vertex part
    d.blk_cnt = 9;
    // Since 7 and 20 share no factor, (s * 7) % 20 hits each label from 0 to 19 exactly once: 0,
    // 7, 14, 1, 8 and so on.
    for (int s = 0; s < 20; ++s) d.blk_label[s] = (s * 7) % 20;

    d.shape_cnt = 2;
    for (int e = 0; e < 2; ++e) {
        ShapeCatalogEntry& c = d.shape_cat[e];
        c.name1 = "形状" + std::to_string(e);
        c.name2 = e == 0 ? "" : "  副名 ";  // the catalogue keeps its names untrimmed
        for (int k = 0; k < 6; ++k) c.shape_value[k] = 1.125 + k + e;
        c.point_count = 51;
        for (int r = 0; r < 51; ++r) c.point_x[r] = r * 0.25, c.point_y[r] = 0.5, c.point_z[r] = r * 1.375;
        c.pair_count = 100;
        // The pair arrays are filled from index 1 up to the count of 100, so index 0 keeps its
        // reset value, while the points start at index 0.
        for (int k = 1; k <= 100; ++k) c.pair_a[k] = k * 0.125, c.pair_b[k] = -k * 0.375;
        c.int_pair_count = 3;
        for (int k = 1; k <= 3; ++k) c.int_pair_p[k] = k, c.int_pair_q[k] = k + 1;
    }
    d.file_ver = 13;
    return p;
}

}  // namespace kova::test
