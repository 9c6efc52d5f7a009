// Designs written by the windowed program's own writer come into the engines item for item.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/block_file.h"
#include "engines/common/block_outline.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "platform/cp932_clip.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/common/calc_files_test_kit.h"

using namespace kova::engine;

namespace {
using kova::test::blocks_as_version_0;
using kova::test::conditions_as_version_0;
using kova::test::cp932;
using kova::test::design_past_the_rooms;
using kova::test::failure_of;
using kova::test::lines_of;

// The engine's room for a text the windowed program wrote: code page 932, the blanks of an empty
// text, clipped on a character boundary.
std::string room_text(const std::string& utf8, std::size_t room, std::size_t blanks_when_empty) {
    // An empty text becomes blanks_when_empty spaces; any other text is converted to code page 932
    // before clipping.
    std::string bytes = utf8.empty() ? std::string(blanks_when_empty, ' ') : cp932(utf8);
    // Clips to room - 1 bytes. So a room of 64 with 64 blanks gives 63 spaces, a room of 24 with 5
    // blanks keeps all 5, and a room of 26 with 16 blanks keeps all 16, as the tests below expect.
    return std::string(kova::clip_cp932(bytes, room - 1));
}

// Compares each condition item of the engines' global design record, after both readers ran, with
// the windowed design d it was written from. The engine side reports file version 13 even for a
// design the window read as version 0.
void expect_design_items(const kova::DesignData& d) {
    EXPECT_EQ(design.file_ver, 13);
    // An empty windowed title reaches the engine as "untitled", clipped to a room of 96.
    EXPECT_EQ(std::string(design.file_title),
              room_text(d.file_title.empty() ? "untitled" : d.file_title, 96, 0));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(design.run_date[k], d.run_date[k]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(design.run_time[k], d.run_time[k]);
    EXPECT_EQ(std::string(design.project_name), room_text(d.project_name, 64, 64));
    EXPECT_EQ(design.seismic_sw, d.seismic_sw);
    EXPECT_EQ(design.improve_type, d.improve_type);
    EXPECT_EQ(design.improve_ratio, d.improve_ratio);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(design.tide_level[k], d.tide_level[k]);
    EXPECT_EQ(design.water_gamma, d.water_gamma);
    EXPECT_EQ(design.coh_datum, d.coh_datum);
    EXPECT_EQ(design.clay_formula, d.clay_formula);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(design.safety_fs[c][k], d.safety_fs[c][k]);
        // allow_stress is indexed [item][case], while safety_fs is [case][item].
        for (int k = 0; k < 3; ++k) EXPECT_EQ(design.allow_stress[k][c], d.allow_stress[k][c]);
    }
    for (int k = 0; k < 8; ++k) EXPECT_EQ(design.seismic_opt[k], d.seismic_opt[k]) << k;
    EXPECT_EQ(design.seismic_coef.design_ep, d.seismic_coef.design_ep);
    EXPECT_EQ(design.seismic_coef.apparent, d.seismic_coef.apparent);
    EXPECT_EQ(design.seismic_coef.design_inertia, d.seismic_coef.design_inertia);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(design.seismic_coef.regional[c], d.seismic_coef.regional[c]);
        EXPECT_EQ(design.seismic_coef.ground_type[c], d.seismic_coef.ground_type[c]);
        EXPECT_EQ(design.seismic_coef.importance[c], d.seismic_coef.importance[c]);
    }
    EXPECT_EQ(design.liquefy_coef, d.liquefy_coef);
    EXPECT_EQ(design.liquefy_opt, d.liquefy_opt);
    EXPECT_EQ(design.seabed_level, d.seabed_level);
    EXPECT_EQ(design.seabed_opt, d.seabed_opt);
    EXPECT_EQ(design.quay_ref.lead_code, d.quay_ref.lead_code);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginX], d.quay_ref.origin[kQuayOriginX]);
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginY], d.quay_ref.origin[kQuayOriginY]);
    EXPECT_EQ(design.quay_ref.third_value, d.quay_ref.third_value);
    EXPECT_EQ(design.quay_ref.tail_code, d.quay_ref.tail_code);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(design.body_dim[k], d.body_dim[k]) << k;
    EXPECT_EQ(design.grd_cnt, d.grd_cnt);
    EXPECT_EQ(design.emb_cnt, d.emb_cnt);
    EXPECT_EQ(design.load_cnt, d.load_cnt);
    // On each side the engine's layer count is one less than the windowed action-point count.
    for (int side = 0; side < 2; ++side) EXPECT_EQ(design.layer_cnt[side], d.action_pt[side].count - 1);
    for (int c = 0; c < 2; ++c) EXPECT_EQ(design.force_cnt[c], d.force_cnt[c]);
    // The engine's used-slot count is the number of the 20 windowed slots whose type is not -1.
    int used = 0;
    for (int s = 0; s < 20; ++s) used += d.wall_blk[s].type != -1;
    EXPECT_EQ(design.used_slot_count, used);
    EXPECT_EQ(design.grd_arb, d.grd_arb);
    EXPECT_EQ(design.collapse_opt, d.collapse_opt);
    EXPECT_EQ(design.surf_angle, d.surf_angle);
    EXPECT_EQ(design.seabed_angle, d.seabed_angle);
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(design.emb_layer[l][k], d.emb_layer[l][k]);
    for (int p = 0; p < 80; ++p) {
        EXPECT_EQ(design.grd_no[p], d.grd_no[p]) << p;
        EXPECT_EQ(design.grd_x[p], d.grd_x[p]) << p;
        EXPECT_EQ(design.grd_y[p], d.grd_y[p]) << p;
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(design.surf_load[c], d.surf_load[c]);
        EXPECT_EQ(design.seabed_load[c], d.seabed_load[c]);
    }
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(design.load_strip[s][k], d.load_strip[s][k]);
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(design.top_load[e][k], d.top_load[e][k]);
    EXPECT_EQ(design.top_load_sw, d.top_load_sw);
    const kova::BearingLayer& b = d.bear_layer;
    EXPECT_EQ(design.bear_layer.bear_type, b.bear_type);
    EXPECT_EQ(design.bear_layer.gamma, b.gamma);
    EXPECT_EQ(design.bear_layer.beta, b.beta);
    EXPECT_EQ(design.bear_layer.n_value, b.n_value);
    EXPECT_EQ(design.bear_layer.phi_formula, b.phi_formula);
    EXPECT_EQ(design.bear_layer.phi, b.phi);
    EXPECT_EQ(design.bear_layer.nr, b.nr);
    EXPECT_EQ(design.bear_layer.nq, b.nq);
    EXPECT_EQ(design.bear_layer.co, b.co);
    EXPECT_EQ(design.bear_layer.k_grad, b.k_grad);
    EXPECT_EQ(design.bear_layer.mu_opt, b.mu_opt);
    EXPECT_EQ(design.bear_layer.mu, b.mu);
    EXPECT_EQ(design.bear_layer.landing, b.landing);
    EXPECT_EQ(design.bear_layer.incl_width, b.incl_width);
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 3; ++r) {
            const kova::ExternalForceRow& w = d.ext_force[c][r];
            const ExternalForceRow& e = design.ext_force[c][r];
            // External-force names have a room of 24, and an empty one comes as five blanks.
            EXPECT_EQ(std::string(e.name), room_text(w.name, 24, 5)) << c << r;
            EXPECT_EQ(e.v, w.v);
            EXPECT_EQ(e.h, w.h);
            EXPECT_EQ(e.x, w.x);
            EXPECT_EQ(e.y, w.y);
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int l = 0; l < 15; ++l) {
            const kova::SoilLayerProps& w = d.soil_layer[side][l];
            const SoilLayerProps& e = design.soil_layer[side][l];
            EXPECT_EQ(e.top, w.top) << side << " " << l;
            EXPECT_EQ(e.bottom, w.bottom);
            EXPECT_EQ(e.gamma, w.gamma);
            EXPECT_EQ(e.gamma_sub, w.gamma_sub);
            EXPECT_EQ(e.clay, w.clay);
            EXPECT_EQ(e.phi, w.phi);
            EXPECT_EQ(e.cohesion, w.cohesion);
            EXPECT_EQ(e.cohesion_grad, w.cohesion_grad);
            EXPECT_EQ(e.liquefied, w.liquefied);
            EXPECT_EQ(e.mud_gamma, w.mud_gamma) << side << " " << l;
        }
    }
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(design.dim_cnt[l], d.dim_cnt[l]);
        for (int p = 0; p < 50; ++p) {
            EXPECT_EQ(design.dim_x[l][p], d.dim_x[l][p]) << l << " " << p;
            EXPECT_EQ(design.dim_y[l][p], d.dim_y[l][p]) << l << " " << p;
        }
    }
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(design.check_pt[c][k], d.check_pt[c][k]);
    EXPECT_EQ(design.dyn_water[kDynWaterForce], d.dyn_water[kDynWaterForce]);
    EXPECT_EQ(design.dyn_water[kDynWaterElevation], d.dyn_water[kDynWaterElevation]);

    // The custom-data items come from the custom data file that write_and_read writes beside the
    // calculation pair.
    const kova::CustomData& c = d.cst_value;
    EXPECT_EQ(design.cst_value.WallFrictionAngle, c.WallFrictionAngle);
    EXPECT_EQ(design.cst_value.ClayCollapseAngle[kNormalCase], c.ClayCollapseAngle[kNormalCase]);
    EXPECT_EQ(design.cst_value.ClayCollapseAngle[kSeismicCase], c.ClayCollapseAngle[kSeismicCase]);
    EXPECT_EQ(design.cst_value.ConsolidationCoefficient, c.ConsolidationCoefficient);
    EXPECT_EQ(design.cst_value.RestPressureCoefficient, c.RestPressureCoefficient);
    EXPECT_EQ(design.cst_value.GroundDummyLength, c.GroundDummyLength);
    EXPECT_EQ(design.cst_value.ClayNegativeRootOption, c.ClayNegativeRootOption);
    EXPECT_EQ(design.cst_value.ToeRestraintOption, c.ToeRestraintOption);
    EXPECT_EQ(design.cst_value.SurchargeLoadMethod, c.SurchargeLoadMethod);
    EXPECT_EQ(design.cst_value.SeismicRoundingMethod, c.SeismicRoundingMethod);
    EXPECT_EQ(design.cst_value.NikenResidualWaterOption, c.NikenResidualWaterOption);
    EXPECT_EQ(design.cst_value.NikenFrontWaterOption, c.NikenFrontWaterOption);
    EXPECT_EQ(design.cst_value.PullOutPitch, c.PullOutPitch);
    EXPECT_EQ(design.cst_value.BackfillVerticalOption, c.BackfillVerticalOption);
    EXPECT_EQ(design.cst_value.PassiveVerticalOption, c.PassiveVerticalOption);
}

// Checks the head that each block kind carries. An L-shaped block keeps its sub-kind inside lblk
// and every other block keeps it on the block itself. aux_code always comes back 0, and names have
// a room of 26 with 16 blanks when empty.
void expect_head(int slot, const kova::WallBlockHead& w, int sub_kind) {
    const WallBlock& b = design.wall_blk[slot];
    const WallBlockHead& e = b.head();
    EXPECT_EQ(b.type == kBlockLShaped ? b.lblk.sub_kind : b.sub_kind, sub_kind) << slot;
    EXPECT_EQ(b.aux_code, 0) << slot;
    EXPECT_EQ(std::string(e.name), room_text(w.name, 26, 16)) << slot;
    EXPECT_EQ(e.origin_x, w.origin_x) << slot;
    EXPECT_EQ(e.origin_y, w.origin_y) << slot;
    EXPECT_EQ(e.head_value, w.head_value) << slot;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(e.unit_weight[k], w.unit_weight[k]) << slot << k;
    EXPECT_EQ(e.label_x, w.label_x) << slot;
    EXPECT_EQ(e.label_y, w.label_y) << slot;
    EXPECT_EQ(e.aux_x, w.aux_x) << slot;
    EXPECT_EQ(e.aux_y, w.aux_y) << slot;
}

// Caisson and L-block records share these cell fields, so one template compares both. Part names
// have a room of 24 with 24 blanks, which gives 23 spaces.
template <class Engine, class Windowed>
void expect_cells(int slot, const Engine& e, const Windowed& w) {
    EXPECT_EQ(e.count_a, w.count_a) << slot;
    EXPECT_EQ(e.count_b, w.count_b) << slot;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(e.dim_table[r][k], w.dim_table[r][k]) << slot;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) EXPECT_EQ(e.dim_rows[r][k], w.dim_rows[r][k]) << slot;
    EXPECT_EQ(e.part_count, w.part_count) << slot;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(std::string(e.part_name[k]), room_text(w.part_name[k], 24, 24)) << slot;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 8; ++k) EXPECT_EQ(e.part_dim[r][k], w.part_dim[r][k]) << slot;
    EXPECT_EQ(e.outline_count, w.outline_count) << slot;
    EXPECT_EQ(e.tail_value, w.tail_value) << slot;
}

// Used for the quadrilateral and the catalogue blocks. On the engine side every spare double must
// be zero.
template <class Engine, class Windowed>
void expect_corners(int slot, const Engine& e, const Windowed& w) {
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(e.quad_value[k], w.quad_value[k]) << slot;
        EXPECT_EQ(e.corner_x[k], w.corner_x[k]) << slot;
        EXPECT_EQ(e.corner_y[k], w.corner_y[k]) << slot;
    }
    EXPECT_EQ(e.quad_extra, w.quad_extra) << slot;
    for (double spare : e.spare) ASSERT_EQ(spare, 0.0) << slot;
}

// Checks the block file's part of the record: the block count, then each of the 20 slots by its
// windowed type, each label, and the shape catalogue.
void expect_block_items(const kova::DesignData& d) {
    int used = 0;
    for (int s = 0; s < 20; ++s) used += d.wall_blk[s].type != -1;
    EXPECT_EQ(design.blk_cnt, used);
    for (int s = 0; s < 20; ++s) {
        const kova::WallBlock& w = d.wall_blk[s];
        const WallBlock& e = design.wall_blk[s];
        // Asserted, so that a slot whose kind differs stops before any fields of the wrong kind
        // are compared.
        ASSERT_EQ(e.type, w.type) << s;
        switch (w.type) {
            // Types 2 and 3 are caissons with 148 outline points. The engine keeps these points as
            // float, so each windowed double is rounded to float before it is compared.
            case 2:
            case 3:
                expect_head(s, w.cais, w.sub_kind);
                expect_cells(s, e.cais, w.cais);
                for (int k = 0; k < 148; ++k) {
                    ASSERT_EQ(e.cais.outline_x[k], static_cast<float>(w.cais.outline_x[k])) << s << " " << k;
                    ASSERT_EQ(e.cais.outline_y[k], static_cast<float>(w.cais.outline_y[k])) << s << " " << k;
                }
                break;
            // Type 4 carries no sub-kind, so the head is expected with 0.
            case 4:
                expect_head(s, w.quad, 0);
                expect_corners(s, e.quad, w.quad);
                break;
            // Type 5 is the L-block, whose 74 outline points must match exactly.
            case 5:
                expect_head(s, w.lblk, w.lblk.sub_kind);
                expect_cells(s, e.lblk, w.lblk);
                for (int k = 0; k < 74; ++k) {
                    ASSERT_EQ(e.lblk.outline_x[k], w.lblk.outline_x[k]) << s << " " << k;
                    ASSERT_EQ(e.lblk.outline_y[k], w.lblk.outline_y[k]) << s << " " << k;
                }
                break;
            // Type 8 is checked as corners plus its catalogue shape index and mirror flag.
            case 8:
                expect_head(s, w.cat, 0);
                expect_corners(s, e.cat, w.cat);
                EXPECT_EQ(e.cat.shape_index, w.cat.shape_index);
                EXPECT_EQ(e.cat.mirror, w.cat.mirror);
                break;
            // Any other type, including the empty slots of type -1, is compared as a vertex block
            // of 118 points.
            default:
                expect_head(s, w.vtx, 0);
                EXPECT_EQ(e.vtx.vertex_count, w.vtx.vertex_count) << s;
                EXPECT_EQ(e.vtx.vertex_flag, w.vtx.vertex_flag) << s;
                for (int k = 0; k < 118; ++k) {
                    ASSERT_EQ(e.vtx.x[k], w.vtx.x[k]) << s << " " << k;
                    ASSERT_EQ(e.vtx.y[k], w.vtx.y[k]) << s << " " << k;
                }
                break;
        }
        EXPECT_EQ(design.blk_label[s], d.blk_label[s]) << s;
    }
    // Asserted, so that the loop below never reads past the engine's catalogue count.
    ASSERT_EQ(design.shape_cnt, d.shape_cnt);
    for (int n = 0; n < d.shape_cnt; ++n) {
        const kova::ShapeCatalogEntry& w = d.shape_cat[n];
        const ShapeCatalogEntry& e = design.shape_cat[n];
        EXPECT_EQ(std::string(e.name1), room_text(w.name1, 64, 0)) << n;
        EXPECT_EQ(std::string(e.name2), room_text(w.name2, 64, 0)) << n;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(e.shape_value[k], w.shape_value[k]) << n << " " << k;
        EXPECT_EQ(e.point_count, w.point_count);
        // Points are counted from 0 to point_count - 1.
        for (int r = 0; r < w.point_count; ++r) {
            EXPECT_EQ(e.point_x[r], w.point_x[r]);
            EXPECT_EQ(e.point_y[r], w.point_y[r]);
            EXPECT_EQ(e.point_z[r], w.point_z[r]);
        }
        EXPECT_EQ(e.pair_count, w.pair_count);
        // Pairs are counted from 1 to pair_count, so entry 0 is never compared; the integer pairs
        // below are counted the same way.
        for (int k = 1; k <= w.pair_count; ++k) {
            EXPECT_EQ(e.pair_a[k], w.pair_a[k]);
            EXPECT_EQ(e.pair_b[k], w.pair_b[k]);
        }
        EXPECT_EQ(e.int_pair_count, w.int_pair_count);
        for (int k = 1; k <= w.int_pair_count; ++k) {
            EXPECT_EQ(e.int_pair_p[k], w.int_pair_p[k]);
            EXPECT_EQ(e.int_pair_q[k], w.int_pair_q[k]);
        }
    }
}

// Writes the calculation pair and the custom data of d into the current folder and reads them as an
// engine does.
void write_and_read(const calc_files_test::InFolder& f, kova::DesignData& d) {
    // A failed write stops the test here, before the readers can read missing or stale files.
    ASSERT_NO_FATAL_FAILURE(kova::test::write_calc_files(d, f.folder().path()));
    // Conditions are read first and the block file second, both into the engines' global design
    // record.
    read_condition_files();
    read_block_file();
}

// Uses a design that the kit builds with texts past their rooms, then compares every item and the
// clipped texts.
TEST(DesignFilesRoundTrip, EveryItemOfAFullDesignReachesTheEngine) {
    calc_files_test::InFolder f;
    std::unique_ptr<kova::DesignData> d = design_past_the_rooms();
    write_and_read(f, *d);
    expect_design_items(*d);
    expect_block_items(*d);
    // What the engines make of the texts the windowed program does not shorten.
    EXPECT_EQ(std::string(design.project_name), cp932("業務名称,その1"));
    EXPECT_EQ(std::string(design.ext_force[kNormalCase][1].name), "     ");
    EXPECT_EQ(std::string(design.ext_force[kSeismicCase][0].name), cp932("ａｂｃｄｅｆｇｈｉｊｋ"));
    EXPECT_EQ(std::string(design.wall_blk[10].head().name), cp932("とても長い名前のブロック"));
    EXPECT_EQ(std::string(design.wall_blk[2].cais.part_name[1]), std::string(23, ' '));
    EXPECT_EQ(std::string(design.wall_blk[2].cais.part_name[3]), cp932("栗石栗石栗石栗石栗石栗"));
    EXPECT_EQ(std::string(design.wall_blk[11].head().name), std::string(16, ' '));
    // Caisson outlines come back through the accessor at the millimetre they were given.
    for (int slot : {2, 3}) {
        for (int k = 0; k < 148; ++k) {
            double x = 0, y = 0;
            ASSERT_EQ(get_block_vertex(slot, k, x, y), 0);
            ASSERT_DOUBLE_EQ(x, d->wall_blk[slot].cais.outline_x[k]) << slot << " " << k;
            ASSERT_DOUBLE_EQ(y, d->wall_blk[slot].cais.outline_y[k]) << slot << " " << k;
        }
    }
}

// Starts from the kit's new, empty design with the backfill vertical option on and the passive one
// off.
TEST(DesignFilesRoundTrip, AnEmptyDesignReachesTheEngineAndTheBackfillOptionOverrulesThePassiveOne) {
    calc_files_test::InFolder f;
    std::unique_ptr<kova::DesignData> d = kova::test::new_design();
    d->cst_value.BackfillVerticalOption = 1;
    d->cst_value.PassiveVerticalOption = 0;
    write_and_read(f, *d);
    // This is set after the files are written, so only the expectation changes: with the backfill
    // option at 1, the engine is expected to hold passive option 1.
    d->cst_value.PassiveVerticalOption = 1;  // whatever line 14 says
    expect_design_items(*d);
    expect_block_items(*d);
    // An empty design's title comes through as "untitled".
    EXPECT_STREQ(design.file_title.c_str(), "untitled");
    // An empty project name becomes 64 blanks, clipped to a room of 64, which leaves 63.
    EXPECT_EQ(std::string(design.project_name), std::string(63, ' '));
}

// Writes the current project files, rewrites both into their version-0 form, opens them as the
// window does, and sends what the window read through the engines.
TEST(DesignFilesRoundTrip, AVersion0ProjectReachesTheEngineAsTheWindowedProgramReadIt) {
    calc_files_test::InFolder f;
    std::unique_ptr<kova::DesignData> d = design_past_the_rooms();
    kova::RecordingPrompt prompt;
    int status = -1;
    // The path has no extension; the writer puts OLD.MSJ and OLD.MBJ beside it and sets status to
    // 0 on success.
    kova::WriteDesignFiles(*d, (f.folder().path() / "OLD").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    // The kit helpers rewrite each file in place into its version-0 form.
    f.put("OLD.MSJ", conditions_as_version_0(f.read("OLD.MSJ")));
    f.put("OLD.MBJ", blocks_as_version_0(f.read("OLD.MBJ")));

    auto old = std::make_unique<kova::DesignData>();
    // The custom data is copied in, so the opened design carries the same custom values as d.
    old->cst_value = d->cst_value;
    kova::ReadProjectFiles(*old, (f.folder().path() / "OLD").string(), prompt);
    // The streamed box text is evaluated only when the assertion fails, which is when a box
    // exists.
    ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
    ASSERT_EQ(old->file_ver, 0);
    // The design the window read is written again as current calculation files, so the engine side
    // reports version 13.
    write_and_read(f, *old);
    expect_design_items(*old);
    expect_block_items(*old);
    // The items version 0 lacks reach the engine with the values the windowed program gives them.
    EXPECT_EQ(design.improve_ratio, 100.0);
    EXPECT_EQ(design.liquefy_coef, 1.0);
    EXPECT_EQ(design.soil_layer[kActiveSide][3].mud_gamma, 0.0);
    EXPECT_EQ(design.bear_layer.landing, 1);
    EXPECT_EQ(design.seismic_opt[kova::kClayTopComparison], 1);
    // For version 0 the engine's dynamic water elevation is the windowed elevation plus the Y of
    // the seismic check point.
    EXPECT_EQ(design.dyn_water[kDynWaterElevation],
              d->dyn_water[kDynWaterElevation] + d->check_pt[kSeismicCase][kCheckY]);
    // A caisson outline point still arrives rounded to float.
    EXPECT_EQ(design.wall_blk[2].cais.outline_x[73], static_cast<float>(d->wall_blk[2].cais.outline_x[73]));
    EXPECT_EQ(design.shape_cnt, 0);
    EXPECT_EQ(design.blk_label[9], 0);  // empty slots keep their label; used slots are numbered in slot order
    EXPECT_EQ(design.blk_label[10], 9);
}

// ---- Options and counts beyond their values: the window refuses at open the projects whose calculation
// files the engines refuse, and opens the ones they accept.

struct RangedItem {
    // The item's label, used in SCOPED_TRACE.
    const char* what;
    // The item's accepted values, both ends included.
    int low, high;
    // Setter and getter built by KOVA_ITEM. They take a kova::DesignRecord, so the same pair works
    // on the windowed design and on the engines' design.
    void (*set)(kova::DesignRecord&, int);
    int (*get)(kova::DesignRecord&);
    // True for items kept in the block file. It chooses which file's message both sides are
    // expected to give.
    bool in_blocks = false;
};

// Expands to a setter lambda that casts the int to the decayed type of expr, and a getter lambda
// that casts the item back to int. This lets enum or narrower items round-trip through int.
#define KOVA_ITEM(expr)                                                                        \
    [](kova::DesignRecord& d, int v) { expr = static_cast<std::decay_t<decltype(expr)>>(v); }, \
        [](kova::DesignRecord& d) { return static_cast<int>(expr); }

// The last four upper bounds are capacity constants and not literal values.
const RangedItem kRangedItems[] = {
    {"seismic switch", 0, 2, KOVA_ITEM(d.seismic_sw)},
    {"improvement shape", 0, 3, KOVA_ITEM(d.improve_type)},
    {"clay formula", 0, 1, KOVA_ITEM(d.clay_formula)},
    {"seismic coefficient mode", 0, 1, KOVA_ITEM(d.seismic_opt[kova::kSeismicCoefMode])},
    {"apparent seismic method", 0, 3, KOVA_ITEM(d.seismic_opt[kova::kApparentSeismicMethod])},
    {"R.W.L. coefficient", 0, 1, KOVA_ITEM(d.seismic_opt[kova::kRwlCoefficientOption])},
    {"clay formula choice", 0, 1, KOVA_ITEM(d.seismic_opt[kova::kClayFormulaChoice])},
    {"clay zone method", 0, 3, KOVA_ITEM(d.seismic_opt[kova::kClayZoneMethod])},
    {"clay top comparison", 0, 1, KOVA_ITEM(d.seismic_opt[kova::kClayTopComparison])},
    {"clay deep comparison", 0, 1, KOVA_ITEM(d.seismic_opt[kova::kClayDeepComparison])},
    {"liquefaction option", 0, 2, KOVA_ITEM(d.liquefy_opt)},
    {"seabed option", 0, 1, KOVA_ITEM(d.seabed_opt)},
    {"arbitrary ground surface", 0, 1, KOVA_ITEM(d.grd_arb)},
    {"collapse option", 0, 1, KOVA_ITEM(d.collapse_opt)},
    {"body-top load switch", 0, 1, KOVA_ITEM(d.top_load_sw)},
    {"bearing ground", 0, 1, KOVA_ITEM(d.bear_layer.bear_type)},
    {"friction angle formula", 0, 5, KOVA_ITEM(d.bear_layer.phi_formula)},
    {"friction coefficient option", 0, 1, KOVA_ITEM(d.bear_layer.mu_opt)},
    {"landing", 0, 1, KOVA_ITEM(d.bear_layer.landing)},
    {"inclined width", 0, 1, KOVA_ITEM(d.bear_layer.incl_width)},
    {"clay flag", 0, 1, KOVA_ITEM(d.soil_layer[kPassiveSide][3].clay)},
    {"liquefied flag", 0, 1, KOVA_ITEM(d.soil_layer[kActiveSide][14].liquefied)},
    {"caisson cells across", 0, kova::kCaissonCellCapacity, KOVA_ITEM(d.wall_blk[2].cais.count_a), true},
    {"caisson cells along", 0, kova::kCaissonCellCapacity, KOVA_ITEM(d.wall_blk[3].cais.count_b), true},
    {"sea-side action points", 0, kova::kActionPointCapacity, KOVA_ITEM(d.action_pt[kPassiveSide].count)},
    {"land-side action points", 0, kova::kActionPointCapacity, KOVA_ITEM(d.action_pt[kActiveSide].count)},
};

// The line an engine's damaged-file box names ("（N 行目）"), or empty.
std::string line_named(const kova::test::FailureSeen& seen) {
    // The box that failure_of captured from an engine.
    const std::string box = seen.box();
    const std::size_t open = box.rfind("（"), close = box.rfind(" 行目）");
    // Returns empty when either marker is missing or the closing marker comes before the opening
    // one.
    if (open == std::string::npos || close == std::string::npos || close < open) return std::string();
    // Returns the text between the markers; for example, a box ending "（7 行目）" gives "7".
    return box.substr(open + std::string("（").size(), close - open - std::string("（").size());
}

#undef KOVA_ITEM

// For each ranged item, checks the values just below, at and just above both ends of its range.
// The window must refuse exactly the values the engines refuse, and keep the others.
TEST(DesignFilesRoundTrip, AnOptionOrCountBeyondItsValuesIsRefusedByTheWindowAsByTheEngines) {
    for (const RangedItem& r : kRangedItems) {
        // Four cases per item: low - 1, low, high and high + 1.
        for (int value : {r.low - 1, r.low, r.high, r.high + 1}) {
            SCOPED_TRACE(std::string(r.what) + " " + std::to_string(value));
            const bool within = value >= r.low && value <= r.high;
            calc_files_test::InFolder f;
            const std::filesystem::path folder = f.folder().path();
            std::unique_ptr<kova::DesignData> d = design_past_the_rooms();
            // The arbitrary ground surface is turned off, so the clay zone method reaches the
            // calculation file unchanged; the next test shows what happens when it is on.
            d->grd_arb = 0;  // line 25 as the design holds it
            // Only the item under test is changed, so any refusal comes from this item.
            r.set(*d, value);
            kova::RecordingPrompt prompt;
            int status = -1;
            // The project writer accepts even values outside the range, so status must be 0 in
            // every case.
            kova::WriteDesignFiles(*d, (folder / "P").string(), 0, status, prompt);
            ASSERT_EQ(status, 0);

            // The window, opening the project.
            auto opened = std::make_unique<kova::DesignData>();
            // The opened design's app_path names the test folder.
            opened->app_path = folder.string();
            opened->cst_value = d->cst_value;
            kova::ReadProjectFiles(*opened, (folder / "P").string(), prompt);
            if (!within) {
                // A refused value must produce exactly one box.
                if (prompt.boxes.size() != 1u) {
                    ADD_FAILURE() << "the window opened it, or said more than once that it could not";
                    // Moves on to the next value without the engine check, which would need that
                    // box.
                    continue;
                }
                // The engines, reading the calculation files the window would have written for it.
                ASSERT_NO_FATAL_FAILURE(kova::test::write_calc_files(*d, folder, kova::test::Refusals::none));
                // failure_of runs both readers and captures the box of the run they end.
                const kova::test::FailureSeen seen = failure_of([&] {
                    read_condition_files();
                    read_block_file();
                });
                EXPECT_TRUE(seen.says(r.in_blocks ? "(KOVABLK.CAL) の内容が正しくありません。"
                                                  : "(KOVAJKN.CAL) の内容が正しくありません。"))
                    << seen.box();
                // The window's box names the line the engines name, and the values the item may take.
                ASSERT_FALSE(line_named(seen).empty()) << seen.box();
                // The window's box should hold its own file message, a newline, the line the
                // engines named, and the range from low to high.
                EXPECT_EQ(prompt.boxes[0].text,
                          std::string(r.in_blocks ? "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。"
                                                  : "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。") +
                              "\n" + line_named(seen) + " 行目：" + std::to_string(r.low) + "～" +
                              std::to_string(r.high) + " のいずれかでなければなりません。");
                continue;
            }
            // A value inside the range opens without a box, and the opened design holds it
            // unchanged.
            ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
            EXPECT_EQ(r.get(*opened), value);
            // The engines, reading the calculation files the window writes for the design it opened.
            ASSERT_NO_FATAL_FAILURE(
                kova::test::write_calc_files(*opened, folder, kova::test::Refusals::none));
            read_condition_files();
            read_block_file();
            EXPECT_EQ(r.get(design), value);
        }
    }
}

// Line 25 is judged as the calculation file holds it: under a surcharge method from each layer's angle
// and an arbitrary ground surface the work files hold 1 there, so the engines accept what the project
// holds and the window opens it; with the method from the seabed's angle both refuse it.
TEST(DesignFilesRoundTrip, AClayZoneMethodBeyondItsValuesOpensWhereTheCalculationFileHoldsOne) {
    // Surcharge method 1 takes each layer's angle, and 0 takes the seabed's angle.
    for (int surcharge_method : {1, 0}) {
        SCOPED_TRACE(surcharge_method);
        calc_files_test::InFolder f;
        const std::filesystem::path folder = f.folder().path();
        std::unique_ptr<kova::DesignData> d = design_past_the_rooms();
        d->grd_arb = 1;
        // 4 is one past the clay zone method's high of 3.
        d->seismic_opt[kova::kClayZoneMethod] = 4;
        d->cst_value.SurchargeLoadMethod = surcharge_method;
        // The custom data file is written into the folder before the project is written and
        // opened, because the opened design's app_path names that folder.
        ASSERT_TRUE(kova::WriteCustomDataFile(folder / kova::kCustomDataFileName, d->cst_value));
        kova::RecordingPrompt prompt;
        int status = -1;
        kova::WriteDesignFiles(*d, (folder / "P").string(), 0, status, prompt);
        ASSERT_EQ(status, 0);
        auto opened = std::make_unique<kova::DesignData>();
        opened->app_path = folder.string();
        opened->cst_value = d->cst_value;
        kova::ReadProjectFiles(*opened, (folder / "P").string(), prompt);
        // The calculation files come from d in both branches, so the engines judge the value the
        // project holds.
        ASSERT_NO_FATAL_FAILURE(kova::test::write_calc_files(*d, folder, kova::test::Refusals::none));
        if (surcharge_method == 0) {
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].text,
                      "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n25 行目：0～3 のいずれかでなければなりません。");
            EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                      "error: 条件設定ファイル (KOVAJKN.CAL) の内容が正しくありません。\\n（25 行目）");
            continue;
        }
        ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;
        EXPECT_EQ(opened->seismic_opt[kova::kClayZoneMethod], 4);  // the design keeps its own value
        read_condition_files();
        // The engines hold 1 for the clay zone method, while the opened design still holds 4.
        EXPECT_EQ(design.seismic_opt[kova::kClayZoneMethod], 1);
    }
}

}  // namespace
