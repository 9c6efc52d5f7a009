/*
 * Builds DesignData records for tests and reshapes the text of written design files. new_design
 * and blank_design give the starting points; rectangle, polygon and the layer helpers fill single
 * block slots and soil layers. The quay builders stack: quay_design adds basics and two blocks,
 * layered_quay adds soils, coefficients and check points, and each quay_* variant changes a few
 * fields of layered_quay. full_design fills nearly every field from two running counters, and
 * design_past_the_rooms changes it further to catalogue limits and awkward names. The
 * *_as_version_0 functions split text at CRLF, drop or shorten lines and join the rest.
 */
#include "tests/design_kit/design_kit.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "design_record/block_record.h"
#include "design_record/design_items.h"

namespace kova::test {

// The record is reset first, so app_path is the only field that differs from ResetDesignData's
// values.
std::unique_ptr<DesignData> new_design(const std::filesystem::path& app_path) {
    auto d = std::make_unique<DesignData>();
    ResetDesignData(*d);
    d->app_path = app_path.string();
    return d;
}

// A DesignData can be passed here, and in that case only its DesignRecord part is blanked.
void blank_record(DesignRecord& d) {
    d = DesignRecord{};
    // Type 0 is a real block type (full_design assigns it), so the value-initialised slots would
    // otherwise carry it; every slot is marked kBlockEmpty instead.
    for (WallBlock& b : d.wall_blk) b.type = kBlockEmpty;
    // A required safety factor of 0 fails every check that uses it: the new design's factors stand in,
    // as the product gives them.
    DesignData fresh;
    ResetDesignData(fresh);
    d.safety_fs = fresh.safety_fs;
}

// Unlike new_design, ResetDesignData is never called on the whole record here and app_path stays
// unset; only the record part is blanked.
std::unique_ptr<DesignData> blank_design() {
    auto d = std::make_unique<DesignData>();
    blank_record(*d);
    d->file_title = "untitled";
    return d;
}

namespace {

// The vertex part of a rectangle or polygon slot with its type, name, origin and unit weights set.
VertexLayout& vertex_block(DesignRecord& d, int slot, int type, const char* name, double ox, double oy,
                           double wet, double submerged, double saturated) {
    // Sets the slot type and the head fields shared by both vertex shapes; the caller fills the
    // vertex lists.
    WallBlock& b = d.wall_blk[slot];
    b.type = type;
    VertexLayout& v = b.vtx;
    v.name = name;
    v.origin_x = ox;
    v.origin_y = oy;
    v.unit_weight[kWetUnitWeight] = wet;
    v.unit_weight[kSubmergedUnitWeight] = submerged;
    v.unit_weight[kSaturatedUnitWeight] = saturated;
    return v;
}

}  // namespace

// x[0] and y[0] hold the size, and the absolute corners go in positions 10 to 13. For example,
// slot 0 of quay_blocks (x 0, y -20, 12 by 12) gets the corners (0,-20), (0,-8), (12,-8) and
// (12,-20).
void rectangle(DesignRecord& d, int slot, int type, const char* name, double x, double y, double width,
               double height, double wet, double submerged, double saturated) {
    VertexLayout& v = vertex_block(d, slot, type, name, x, y, wet, submerged, saturated);
    v.vertex_count = 4;
    v.x[0] = width;
    v.y[0] = height;
    const double cx[4] = {x, x, x + width, x + width};
    const double cy[4] = {y, y + height, y + height, y};
    for (int i = 0; i < 4; ++i) {
        v.x[10 + i] = cx[i];
        v.y[10 + i] = cy[i];
    }
}

// The name is left empty and the unit weights are the defaults from the declaration. The label
// sits at the centre, for example (6,-14) for a 12 by 12 rectangle at (0,-20).
void rectangle_labelled_in_middle(DesignRecord& d, int slot, int type, double x, double y, double width,
                                  double height) {
    rectangle(d, slot, type, "", x, y, width, height);
    d.wall_blk[slot].vtx.label_x = x + width / 2;
    d.wall_blk[slot].vtx.label_y = y + height / 2;
}

// x and y are offsets from the origin, as label_in_middle adds the origin to their mean. y must
// have at least x.size() items, because only x's length is checked.
void polygon(DesignRecord& d, int slot, int type, const char* name, double ox, double oy,
             const std::vector<double>& x, const std::vector<double>& y, double wet, double submerged,
             double saturated) {
    VertexLayout& v = vertex_block(d, slot, type, name, ox, oy, wet, submerged, saturated);
    v.vertex_count = static_cast<int>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        v.x[i] = x[i];
        v.y[i] = y[i];
    }
}

// Rectangles keep their size in x[0] and y[0], so their centre is the origin plus half of it.
// Other shapes use the mean of their first vertex_count vertices, so three vertices at offsets
// (0,0), (6,0) and (0,3) give origin + (2,1).
void label_in_middle(DesignRecord& d, int slot) {
    VertexLayout& v = d.wall_blk[slot].vtx;
    const int type = d.wall_blk[slot].type;
    if (type == kBlockRectangle || type == kBlockImprovedRectangle) {
        v.label_x = v.origin_x + v.x[0] / 2;
        v.label_y = v.origin_y + v.y[0] / 2;
    } else {
        double sx = 0, sy = 0;
        for (int i = 0; i < v.vertex_count; ++i) {
            sx += v.x[i];
            sy += v.y[i];
        }
        v.label_x = v.origin_x + sx / static_cast<double>(v.vertex_count);
        v.label_y = v.origin_y + sy / static_cast<double>(v.vertex_count);
    }
    // The slot is also given its own index as its label entry.
    d.blk_label[slot] = slot;
}

// Sets every layer field the helpers below can set; sand and clay leave the rest at
// SoilLayerProps' defaults.
SoilLayerProps layer(double top, double bottom, double gamma, double gamma_sub, int clay, double phi,
                     double cohesion, double cohesion_grad) {
    SoilLayerProps s;
    s.top = top;
    s.bottom = bottom;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.clay = clay;
    s.phi = phi;
    s.cohesion = cohesion;
    s.cohesion_grad = cohesion_grad;
    return s;
}

// clay keeps its default and no cohesion is set.
SoilLayerProps sand(double top, double gamma, double gamma_sub, double phi) {
    SoilLayerProps s;
    s.top = top;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.phi = phi;
    return s;
}

// clay is set to 1, and phi keeps its default.
SoilLayerProps clay(double top, double gamma, double gamma_sub, double cohesion, double cohesion_grad) {
    SoilLayerProps s;
    s.top = top;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.clay = 1;
    s.cohesion = cohesion;
    s.cohesion_grad = cohesion_grad;
    return s;
}

// Only these values change; every other field, including the other cst_value entries, keeps what
// the record held before.
void quay_basics(DesignRecord& d) {
    d.improve_ratio = 80;
    d.tide_level = {2.0, 0.0, 1.0};
    d.coh_datum = -12.0;
    d.seismic_coef.design_ep = 0.15;
    d.seabed_opt = 1;
    d.seabed_level = -8.0;
    // X, Y, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2
    d.body_dim = {0, -8, 12, -20, -20, 3, 1, 8, 9, 3, 2, 2};
    d.bear_layer.gamma = 10;
    d.bear_layer.beta = 0.5;
    d.bear_layer.phi = 35;
    d.bear_layer.nr = 42;
    d.bear_layer.nq = 33;
    d.cst_value.WallFrictionAngle = 15;
    d.cst_value.ClayCollapseAngle = {45, 45};
    d.cst_value.ConsolidationCoefficient = 0.5;
    d.cst_value.RestPressureCoefficient = 0.5;
    d.cst_value.PullOutPitch = 1.0;
}

void quay_blocks(DesignRecord& d) {
    // The improved block spans y -20 to -8, and the wall (0 to 8 across) sits on top of it from -8
    // up to 2.
    rectangle(d, 0, kBlockImprovedRectangle, "改良体", 0, -20, 12, 12, 18, 8, 18);
    rectangle(d, 1, kBlockRectangle, "壁体", 0, -8, 8, 10, 22, 12, 22);
    d.blk_label[0] = 2;
    d.blk_label[1] = 1;
}

std::unique_ptr<DesignData> quay_design() {
    auto d = new_design();
    quay_basics(*d);
    quay_blocks(*d);
    return d;
}

// Each side's action point count is one more than its layer count: 2 for one passive layer, 4 for
// three active layers, the same rule soil_layers applies.
std::unique_ptr<DesignData> layered_quay(const char* title, int improve_type, int seismic_sw) {
    auto d = quay_design();
    d->file_title = title;
    d->seismic_sw = seismic_sw;
    d->improve_type = improve_type;
    d->allow_stress[kDesignStrength] = {2000, 3000};
    d->seismic_coef.apparent = 0.2;
    d->seismic_coef.design_inertia = 0.15;
    d->action_pt[kPassiveSide].count = 2;
    d->action_pt[kActiveSide].count = 4;
    d->soil_layer[kPassiveSide][0] = sand(-8.0, 18.0, 9.0, 30.0);
    d->soil_layer[kActiveSide][0] = sand(3.0, 18.0, 10.0, 30.0);
    d->soil_layer[kActiveSide][1] = sand(-5.0, 19.0, 10.0, 35.0);
    d->soil_layer[kActiveSide][2] = clay(-18.0, 17.0, 7.0, 20.0, 2.0);
    // The two cases' check points differ only in the fourth value, 0 in the normal case and 5 in
    // the seismic one.
    for (int c = 0; c < 2; ++c) d->check_pt[c] = {3, -8, 8, c == 0 ? 0.0 : 5.0, 150, 0};
    return d;
}

std::unique_ptr<DesignData> quay_pushed_over(const char* title, int improve_type) {
    // Same as layered_quay with seismic on, except that the apparent and inertia coefficients rise
    // from 0.2 and 0.15 to 0.5 and 0.6.
    auto d = layered_quay(title, improve_type, 2);
    d->seismic_coef.apparent = 0.5;
    d->seismic_coef.design_inertia = 0.6;
    return d;
}

std::unique_ptr<DesignData> quay_lifted(const char* title, int improve_type) {
    // Adds one external force per case, with -10000 in its second field.
    auto d = layered_quay(title, improve_type, 2);
    for (int c = 0; c < 2; ++c) {
        d->force_cnt[c] = 1;
        d->ext_force[c][0] = {"揚力", -10000, 0, 7, 0};
    }
    return d;
}

std::unique_ptr<DesignData> quay_without_shear_plane(const char* title, int improve_type) {
    auto d = layered_quay(title, improve_type, 2);
    // Only the first check point value changes, from 3 to -1, in both cases.
    for (int c = 0; c < 2; ++c) d->check_pt[c][0] = -1;
    return d;
}

// A second passive layer is added at -15, and the count rises to 3, which keeps the
// layers-plus-one rule.
std::unique_ptr<DesignData> quay_with_mismatched_layers(const char* title) {
    auto d = layered_quay(title, kWallForm, 2);
    d->soil_layer[kPassiveSide][1] = sand(-15.0, 19.0, 10.0, 35.0);
    d->action_pt[kPassiveSide].count = 3;
    return d;
}

// The two tide levels are made equal, the consolidation coefficient is set to 0, and both lower
// active layers become clay with cohesion 400 and no gradient.
std::unique_ptr<DesignData> quay_without_pull_out_force(const char* title) {
    auto d = layered_quay(title, kWallForm, 2);
    d->tide_level[kRwl] = d->tide_level[kLwl];
    d->cst_value.ConsolidationCoefficient = 0;
    d->soil_layer[kActiveSide][1] = clay(-5.0, 19.0, 10.0, 400.0, 0.0);
    d->soil_layer[kActiveSide][2] = clay(-18.0, 17.0, 7.0, 400.0, 0.0);
    return d;
}

// Switches the bearing layer to type 1 with the given co and a gradient of 2, and lowers coh_datum
// from -12 to -20.
std::unique_ptr<DesignData> quay_beyond_bearing_formula(const char* title, int improve_type, double co) {
    auto d = layered_quay(title, improve_type, 2);
    d->coh_datum = -20.0;
    d->bear_layer.bear_type = 1;
    d->bear_layer.co = co;
    d->bear_layer.k_grad = 2.0;
    return d;
}

// The first ground point (8,2) is the top right corner of quay_blocks' wall, and the top of the
// first active layer moves from 3.0 to 2.0 to match it.
void ground_by_points(DesignRecord& d) {
    d.grd_arb = 1;
    d.grd_cnt = 3;
    const double gx[3] = {8.0, 18.0, 28.0}, gy[3] = {2.0, 4.0, 4.0};
    for (int k = 0; k < 3; ++k) d.grd_no[k] = k + 1, d.grd_x[k] = gx[k], d.grd_y[k] = gy[k];
    d.emb_cnt = 2;
    d.emb_layer[0] = {5.0, 17.0, 9.0};
    d.emb_layer[1] = {3.5, 16.0, 8.0};
    d.load_cnt = 2;
    d.load_strip[0] = {13.0, 23.0, 10.0, 5.0};
    d.load_strip[1] = {26.0, 38.0, 20.0, 0.0};
    d.soil_layer[kActiveSide][0].top = 2.0;
}

// v() and n() advance shared counters, so every value depends on the order of the statements
// below, and moving a line shifts every value after it.
std::unique_ptr<DesignData> full_design(const std::filesystem::path& app_path) {
    auto p = new_design(app_path);
    DesignData& d = *p;
    double next = 0.25;
    // v() returns 1.375, 2.5, 3.625 and so on, 1.125 apart.
    auto v = [&next] { return next += 1.125; };
    int counter = 3;
    // n() returns 10, 17, 24 and so on modulo 30000. A step of 7 is odd, so n() % 2 alternates
    // between 0 and 1 from call to call.
    auto n = [&counter] { return counter = (counter + 7) % 30000; };

    d.file_title = "護岸 断面－１ ｶﾀｶﾅ";
    d.run_date = {2024, 5, 6};
    d.run_time = {13, 14, 15};
    d.project_name = "業務名称,㎡付き";
    d.seismic_sw = 2;
    d.improve_type = kova::kGridForm;
    d.improve_ratio = 78.5;
    for (double& x : d.tide_level) x = v();
    d.tide_level[kRwl] = -1.5e-7;  // an exponent form
    d.water_gamma = 10.3;
    d.coh_datum = -12.75;
    d.clay_formula = 1;
    for (auto& c : d.safety_fs)
        for (double& x : c) x = v();
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c) d.allow_stress[k][c] = v();
    // Switches and options within their values, as the engines accept them.
    for (int& x : d.seismic_opt) x = n() % 2;
    d.seismic_opt[kova::kApparentSeismicMethod] = 3;
    d.seismic_opt[kova::kClayZoneMethod] = 2;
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
    d.action_pt[kPassiveSide].count = 4;
    d.action_pt[kActiveSide].count = 15;
    for (auto& side : d.action_pt)
        for (int k = 0; k < 15; ++k) side.x[k] = v(), side.y[k] = v();
    for (int layer = 0; layer < 15; ++layer)
        for (int side = 0; side < 2; ++side) {
            SoilLayerProps& s = d.soil_layer[side][layer];
            s = {v(), v(), v(), v(), n() % 2, v(), v(), v(), n() % 2, v()};
        }
    for (double& x : d.body_dim) x = v();
    d.body_dim[kova::kBodyDh1] = -20;  // Dh1 below Dh2: a calculation is not refused
    d.body_dim[kova::kBodyDh2] = -18;
    // The counts are set on their own, while the loops below fill all 80 ground points and all
    // three forces of each case, even though the seismic force count is 2.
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
    // Leaves one external force without a name.
    d.ext_force[kSeismicCase][2].name.clear();
    d.dim_cnt = {50, 7};
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < 50; ++k) d.dim_x[l][k] = v(), d.dim_y[l][k] = v();
    for (int c = 0; c < 2; ++c)
        for (double& x : d.check_pt[c]) x = v();
    d.dyn_water = {v(), v()};

    // Fills the head shared by every block part: the name, the origin, six unit weights and the
    // label and auxiliary points.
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
        // vertex_count is below 118, but all 118 positions are filled, so unused positions carry
        // values too.
        p.vertex_count = n() % 118;
        p.vertex_flag = 1;
        for (int k = 0; k < 118; ++k) p.x[k] = v(), p.y[k] = v();
    };
    auto fill_boxed = [&](auto& p, const std::string& name, int outline) {
        fill_head(p, name);
        p.count_a = 3;
        p.count_b = 2;
        for (auto& row : p.dim_table)
            for (int k = 0; k < 4; ++k) row[k] = v();
        for (auto& row : p.dim_rows)
            for (int k = 0; k < 8; ++k) row[k] = v();
        p.part_count = 8;
        // The part at index 5 gets an empty name, and the others get a numbered name.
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

    // One slot for each type from 0 to 8. The switch picks the part filled: cais for 2 and 3 (148
    // outline points), quad for 4, lblk for 5 (74 outline points), cat for 8, and the vertex part
    // for all others.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int s = 0; s < 9; ++s) {
        WallBlock& w = d.wall_blk[s];
        w.type = types[s];
        std::string name = "ﾌﾞﾛｯｸ" + std::to_string(s);
        switch (w.type) {
            case 2:
            case 3:
                // sub_kind becomes 3 and 4 for slots 2 and 3.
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
    // blk_cnt is 9 even though slot 9's vertex part is filled.
    d.blk_cnt = 9;
    // Because 7 and 20 share no factor, (s * 7) % 20 gives each of 0 to 19 exactly once, for
    // example 0, 7, 14, 1, 8 and so on.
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
        // Pairs are stored at indices 1 to 100 and integer pairs at 1 to 3; index 0 is never
        // written here.
        for (int k = 1; k <= 100; ++k) c.pair_a[k] = k * 0.125, c.pair_b[k] = -k * 0.375;
        c.int_pair_count = 3;
        for (int k = 1; k <= 3; ++k) c.int_pair_p[k] = k, c.int_pair_q[k] = k + 1;
    }
    d.file_ver = 13;
    return p;
}

// Overwrites only the first layers.size() entries of the side and sets its action point count to
// layers.size() + 1; later layers keep their values.
void soil_layers(DesignData& d, int side, const std::vector<SoilLayerProps>& layers) {
    for (std::size_t i = 0; i < layers.size(); ++i) d.soil_layer[side][i] = layers[i];
    d.action_pt[side].count = static_cast<int>(layers.size()) + 1;
}

namespace {

// Only text that ends in CRLF becomes a line: "a\r\nb" gives {"a"}, the trailing "b" is dropped,
// and empty input gives no lines.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string_view::npos; at = end + 2)
        lines.emplace_back(text.substr(at, end - at));
    return lines;
}

}  // namespace

std::unique_ptr<DesignData> design_past_the_rooms() {
    // Starts from full_design, whose default app_path the header supplies.
    std::unique_ptr<DesignData> d = full_design();
    d->seismic_opt = {1, 3, 2, 1, 0, 1, 0, 1};
    for (int e = 0; e < d->shape_cnt; ++e) {
        // The shape catalogue counts are raised to the engine constants kEngineShapeRows and
        // kEngineShapePairs.
        d->shape_cat[e].point_count = kEngineShapeRows;
        d->shape_cat[e].pair_count = kEngineShapePairs;
    }
    d->project_name = "  業務名称,その1  ";
    // Indexed c * 3 + r, so the first three names go to the normal case and the last three to the
    // seismic case.
    const char* forces[6] = {"係船柱牽引力", "", " 船舶 ", "ａｂｃｄｅｆｇｈｉｊｋｌ", "F", "地震時の外力"};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) d->ext_force[c][r].name = forces[c * 3 + r];
    const char* parts[8] = {"中詰砂", "", "  ｸﾞﾗﾍﾞﾙ  ", "栗石栗石栗石栗石栗石栗石", "蓋", "a,b", "－㎡", "x"};
    for (int k = 0; k < 8; ++k) {
        d->wall_blk[2].cais.part_name[k] = parts[k];
        d->wall_blk[3].cais.part_name[k] = parts[k];
        d->wall_blk[5].lblk.part_name[k] = parts[k];
    }
    // Slot 10 becomes a copy of slot 0, type and all, with a longer name.
    d->wall_blk[10] = d->wall_blk[0];
    d->wall_blk[10].vtx.name = "とても長い名前のブロックです";  // 28 bytes
    return d;
}

namespace {

// A CRLF goes after every line, so join_lines(lines_of(t)) gives back t whenever t ends in CRLF.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

}  // namespace

std::string conditions_as_version_0(const std::string& v13) {
    std::vector<std::string> in = lines_of(v13), out;
    auto lacks = [](int line) {
        if (line >= 187 && line <= 486) return (line - 187) % 10 >= 8;  // liquefied, mud_gamma
        for (int l : {1, 8, 19, 26, 27, 34, 35, 36, 37, 78, 133, 153, 154, 155, 156})
            if (line == l) return true;
        return false;
    };
    for (int line = 1; line <= static_cast<int>(in.size()); ++line)
        if (!lacks(line)) out.push_back(in[line - 1]);
    return join_lines(out);
}

// The first two lines are kept, then 20 slots are walked. Each slot starts with its type line, and
// its length in lines depends on the type: 63 for types 2 and 3, 41 for 4, 49 for 5, 43 for 8 and
// 37 for any other.
std::string blocks_as_version_0(const std::string& v13) {
    std::vector<std::string> in = lines_of(v13), out(in.begin(), in.begin() + 2);
    std::size_t at = 2;
    for (int slot = 0; slot < 20; ++slot) {
        // Any type value other than those listed is stepped over as 37 lines.
        int type = std::stoi(in[at]);
        int length = type == 2 || type == 3 ? 63 : type == 4 ? 41 : type == 5 ? 49 : type == 8 ? 43 : 37;
        // A 63-line slot of type 2 or 3 comes out as 49 lines: its first 32 lines, then eight
        // lines each for x and y, then its last line (at + 62).
        if (type == 2 || type == 3) {
            out.insert(out.end(), in.begin() + at, in.begin() + at + 32);
            // Each list takes 15 lines, from at + 32 and at + 47. The first seven are kept and the
            // eighth is cut to four values, so at + 40 to 46 and at + 55 to 61 are dropped.
            for (std::size_t first : {at + 32, at + 47}) {  // x, then y: seven lines of ten and four values
                out.insert(out.end(), in.begin() + first, in.begin() + first + 7);
                std::stringstream eighth(in[first + 7]);
                std::string item, four;
                // getline splits at commas, and the first four items are joined back with commas.
                // A line with fewer items is kept whole.
                for (int k = 0; k < 4 && std::getline(eighth, item, ','); ++k) four += (k ? "," : "") + item;
                out.push_back(four);
            }
            out.push_back(in[at + 62]);
        } else {
            out.insert(out.end(), in.begin() + at, in.begin() + at + length);
        }
        at += length;
    }
    return join_lines(out);
}

}  // namespace kova::test
