/*
 * Builds the test designs that the figure-engine tests write out as calculation files. Every
 * design starts from figure_design, a kit design titled "FIG" with a water weight of 10.
 * quay_on_every_shape puts a body, a layer under it and a wall in slots 0 to 2. other_block_types
 * fills the five slots from `first` onward, so callers pass a `first` past the slots they already
 * use; the tests pass 3 and 4. layers sets the soil of one side.
 */
#include "tests/engines/fentola/figure_designs.h"

namespace figure_test {

std::unique_ptr<kova::DesignData> figure_design() {
    auto d = kova::test::new_design();
    d->file_title = "FIG";
    d->water_gamma = 10;
    return d;
}

std::unique_ptr<kova::DesignData> quay_on_every_shape(int improve_type) {
    auto d = figure_design();
    d->seismic_sw = 2;
    d->improve_type = improve_type;
    d->tide_level = {1.5, 0, 0.5};
    d->body_dim = {0, -10, 12, -20, -20, 3, 1, 8, 9, 3, 2, 2};
    kova::test::rectangle(*d, 0, kova::kBlockImprovedRectangle, "BODY", 0, -20, 12, 10, 18, 8, 18);
    // Only the wall form takes a plain polygon for the layer under the body; every other
    // improvement shape gets an improved polygon.
    const int sub = improve_type == kova::kWallForm ? kova::kBlockPolygon : kova::kBlockImprovedPolygon;
    kova::test::polygon(*d, 1, sub, "SUB", 0, -22, {0, 0, 12, 12}, {0, 2, 2, 0}, 18, 8, 18);
    kova::test::polygon(*d, 2, kova::kBlockPolygon, "WALL", 0, -10, {0, 0, 2, 6, 6}, {0, 12, 12, 4, 0}, 19,
                        10, 20);
    // Only slots 0 to 2 get middle labels here; other_block_types sets blk_label for its own
    // slots.
    for (int slot = 0; slot < 3; ++slot) kova::test::label_in_middle(*d, slot);
    return d;
}

void other_block_types(kova::DesignData& d, int first) {
    // A caisson of one cell (variant 5): outline, the cell's six points and its three dotted pairs.
    kova::WallBlock& c = d.wall_blk[first];
    c.type = kova::kBlockCaisson;
    c.sub_kind = 5;
    c.cais.name = "CAISSON";
    c.cais.origin_x = 20;
    c.cais.origin_y = 0;
    c.cais.label_x = 24;
    c.cais.label_y = 5;
    c.cais.count_a = 1;
    c.cais.count_b = 1;
    // All sixteen points are copied, and outline_count 4 marks the first four as the outline.
    const double cx[] = {20,   20,   28,   28,   20.5, 20.5, 20.8, 27.2,
                         27.5, 27.5, 20.8, 20.8, 27.2, 27.2, 20.5, 27.5};
    const double cy[] = {0, 10, 10, 0, 10, 1.2, 1, 1, 1.2, 10, 10, 1, 10, 1, 1.2, 1.2};
    c.cais.outline_count = 4;
    c.cais.tail_value = 16;
    for (int i = 0; i < 16; ++i) {
        c.cais.outline_x[i] = cx[i];
        c.cais.outline_y[i] = cy[i];
    }
    // The same box as a caisson without bottom slab.
    kova::WallBlock& n = d.wall_blk[first + 1];
    // The whole caisson is copied, so origin, label_y, counts and sub_kind carry over. Only twelve
    // points are written below, which leaves entries 12 to 15 with the caisson's values.
    n = c;
    n.type = kova::kBlockCaissonNoSlab;
    n.cais.name = "OPEN";
    const double nx[] = {30, 30, 38, 38, 30.5, 30.5, 37.5, 37.5, 30.8, 30.8, 37.2, 37.2};
    const double ny[] = {0, 10, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0};
    n.cais.tail_value = 12;
    n.cais.label_x = 34;
    for (int i = 0; i < 12; ++i) {
        n.cais.outline_x[i] = nx[i];
        n.cais.outline_y[i] = ny[i];
    }
    // A four-corner block.
    kova::WallBlock& q = d.wall_blk[first + 2];
    q.type = kova::kBlockFourCorner;
    q.quad.name = "QUAD";
    q.quad.quad_value = {100, 2, 2, 1};
    q.quad.corner_x = {40, 40, 42, 42};
    q.quad.corner_y = {0, 2, 2, 0};
    q.quad.label_x = 41;
    q.quad.label_y = 1;
    // An L-shaped block of variant 1: nine outline points and the points of its inner lines.
    kova::WallBlock& l = d.wall_blk[first + 3];
    l.type = kova::kBlockLShaped;
    l.lblk.sub_kind = 1;
    l.lblk.name = "LBLOCK";
    const double lx[] = {44, 44, 45, 45, 46, 46, 48, 48, 47, 45, 45.5, 45.5, 46, 47, 47};
    const double ly[] = {0, 1, 1, 5, 5, 1, 1, 0, 0, 1, 1, 4, 4, 1, 2};
    l.lblk.outline_count = 9;
    l.lblk.tail_value = 13;
    // Fifteen points are copied, and outline_count 9 marks the first nine as the outline.
    for (int i = 0; i < 15; ++i) {
        l.lblk.outline_x[i] = lx[i];
        l.lblk.outline_y[i] = ly[i];
    }
    l.lblk.label_x = 46;
    l.lblk.label_y = 0.5;
    // A catalogue block: a mirrored triangle of entry 0.
    kova::WallBlock& k = d.wall_blk[first + 4];
    k.type = kova::kBlockCatalogue;
    k.cat.name = "SHAPE";
    k.cat.origin_x = 50;
    k.cat.origin_y = 0;
    k.cat.corner_x = {50, 50, 52, 52};
    k.cat.corner_y = {0, 2, 2, 0};
    k.cat.label_x = 51;
    k.cat.label_y = 0.5;
    k.cat.shape_index = 0;
    k.cat.mirror = 1;
    // With a count of 1, entry 0 is the only catalogue entry, and shape_index 0 above points to
    // it.
    d.shape_cnt = 1;
    kova::ShapeCatalogEntry& e = d.shape_cat[0];
    e.name1 = std::string("TRI");
    e.name2 = std::string("T");
    e.shape_value = {2, 1, 2, 1, 1, 2};
    e.pair_count = 3;
    e.pair_a = {0, 0, 0, 2};
    e.pair_b = {0, 0, 2, 0};
    e.int_pair_count = 3;
    e.int_pair_p = {0, 1, 2, 3};
    e.int_pair_q = {0, 2, 3, 1};
    // Each of the five slots gets blk_label equal to its own slot index.
    for (int s = first; s < first + 5; ++s) d.blk_label[s] = s;
}

void layers(kova::DesignData& d, int side, const std::vector<double>& tops) {
    // The count is one more than the number of tops, so {-10, -15} gives 3. Only the first
    // tops.size() layers are filled, all with phi 30.
    d.action_pt[side].count = static_cast<int>(tops.size()) + 1;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        kova::SoilLayerProps& s = d.soil_layer[side][i];
        s.top = tops[i];
        s.gamma = 18;
        s.gamma_sub = 10;
        s.phi = 30;
    }
}

}  // namespace figure_test
