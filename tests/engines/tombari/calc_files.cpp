#include "tests/engines/tombari/calc_files.h"

#include "tests/engine_kit/calc_files_kit.h"

namespace tombari_test {
namespace {

void fill_conditions(kova::DesignData& d, const Conditions& c) {
    d.file_title = c.title;
    d.project_name = "project";
    d.seismic_sw = c.seismic_sw;
    d.improve_type = c.improve_type;
    d.improve_ratio = 100;
    for (int k = 0; k < 3; ++k) d.tide_level[k] = c.tide_level[k];
    d.water_gamma = c.water_gamma;
    d.coh_datum = c.coh_datum;
    for (int k = 0; k < 4; ++k) {
        d.safety_fs[kova::kNormalCase][k] = 1.2;
        d.safety_fs[kova::kSeismicCase][k] = 1.1;
    }
    d.seismic_coef.design_inertia = c.design_inertia;
    d.quay_ref.origin[0] = c.ground_origin[0];
    d.quay_ref.origin[1] = c.ground_origin[1];
    for (int k = 0; k < 12; ++k) d.body_dim[k] = c.body_dim[k];
    d.surf_angle = c.surf_angle;
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 4; ++k) d.top_load[e][k] = c.top_load[e][k];
    d.top_load_sw = c.top_load_sw;
    for (auto& rows : d.ext_force)
        for (int r = 0; r < 3; ++r) rows[r].name = "force";
    for (int side = 0; side < 2; ++side) {
        d.action_pt[side].count = static_cast<int>(c.soil[side].size()) + 1;
        for (std::size_t i = 0; i < c.soil[side].size(); ++i) {
            const Conditions::SoilLayer& l = c.soil[side][i];
            kova::SoilLayerProps& s = d.soil_layer[side][i];
            s.top = l.top;
            s.bottom = l.bottom;
            s.gamma = 18;
            s.gamma_sub = 10;
            s.clay = l.clay;
            s.cohesion = l.cohesion;
            s.cohesion_grad = l.cohesion_grad;
        }
        for (std::size_t i = c.soil[side].size(); i < 15; ++i) {
            d.soil_layer[side][i].gamma = 18;
            d.soil_layer[side][i].gamma_sub = 10;
        }
    }
    for (int c2 = 0; c2 < 2; ++c2) d.dyn_water[c2] = c.dyn_water[c2];
    d.cst_value.RestPressureCoefficient = 0.5;
    d.cst_value.PullOutPitch = 1;
    d.cst_value.BackfillVerticalOption = c.backfill_vertical_option;
    d.cst_value.PassiveVerticalOption = 1;
}

void fill_head(kova::WallBlockHead& h, const Block& b) {
    h.name = b.name;
    h.origin_x = b.origin_x;
    h.origin_y = b.origin_y;
    h.head_value = b.head_value;
    for (int k = 0; k < 3; ++k) h.unit_weight[k] = b.unit_weight[k];
    h.aux_x = b.aux_x;
    h.aux_y = b.aux_y;
}

template <class Layout>
void fill_cells(Layout& l, const Block& b) {
    fill_head(l, b);
    l.count_a = b.count_a;
    l.count_b = b.count_b;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) l.dim_table[r][k] = b.dim_table[r][k];
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) l.dim_rows[r][k] = b.dim_rows[r][k];
    l.part_count = static_cast<int>(b.part_name.size());
    for (std::size_t p = 0; p < b.part_name.size(); ++p) l.part_name[p] = b.part_name[p];
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < 8; ++p) l.part_dim[r][p] = b.part_dim[r][p];
}

template <class Layout>
void fill_corners(Layout& l, const Block& b) {
    fill_head(l, b);
    for (int k = 0; k < 4; ++k) {
        l.quad_value[k] = b.quad_value[k];
        l.corner_x[k] = b.corner_x[k];
        l.corner_y[k] = b.corner_y[k];
    }
}

void fill_block(kova::WallBlock& w, const Block& b) {
    w.type = b.type;
    switch (b.type) {
        case kova::kBlockCaisson:
        case kova::kBlockCaissonNoBottom:
            w.sub_kind = b.sub_kind;
            fill_cells(w.cais, b);
            break;
        case kova::kBlockLShaped:
            w.lblk.sub_kind = b.sub_kind;
            fill_cells(w.lblk, b);
            break;
        case kova::kBlockFourCorner:
            fill_corners(w.quad, b);
            break;
        case kova::kBlockCatalogue:
            fill_corners(w.cat, b);
            w.cat.shape_index = b.shape_index;
            w.cat.mirror = b.mirror;
            break;
        case kova::kBlockEmpty:
            break;
        default: {
            fill_head(w.vtx, b);
            const bool relative = b.type == kova::kBlockPolygon || b.type == kova::kBlockImprovedPolygon;
            w.vtx.vertex_count = relative ? static_cast<int>(b.x.size()) : 4;
            for (std::size_t i = 0; i < b.x.size(); ++i) {
                w.vtx.x[i] = b.x[i];
                w.vtx.y[i] = b.y[i];
            }
            break;
        }
    }
}

void fill_shape(kova::ShapeCatalogEntry& e, const Shape& s) {
    e.name1 = s.name1;
    e.name2 = s.name2;
    e.shape_value = {s.width, s.length, s.height, s.gx, s.gy, s.volume, 0};
    e.point_count = static_cast<int>(s.points.size());
    for (std::size_t r = 0; r < s.points.size(); ++r) {
        e.point_x[r] = s.points[r][0];
        e.point_y[r] = s.points[r][1];
        e.point_z[r] = s.points[r][2];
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

void put_calc_files(const kova::test::EngineFolder& folder, const Conditions& c,
                    const std::vector<Block>& slots, const std::vector<int>& labels,
                    const std::vector<Shape>& shapes) {
    auto d = kova::test::blank_design();
    fill_conditions(*d, c);
    for (std::size_t s = 0; s < slots.size(); ++s) fill_block(d->wall_blk[s], slots[s]);
    for (int s = 0; s < kova::kBlockSlots; ++s)
        d->blk_label[s] = s < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(s)] : -1;
    d->shape_cnt = static_cast<int>(shapes.size());
    for (std::size_t e = 0; e < shapes.size(); ++e) fill_shape(d->shape_cat[e], shapes[e]);
    // The wall-form designs of these tests hold an improved polygon, which the run command refuses; the
    // engine computes it all the same.
    kova::test::write_calc_files(*d, folder.path(), kova::test::Refusals::none);
}

}  // namespace tombari_test
