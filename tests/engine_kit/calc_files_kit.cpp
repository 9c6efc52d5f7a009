#include "tests/engine_kit/calc_files_kit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"
#include "platform/cp932_codec.h"

namespace kova::test {
namespace {

namespace engine = kova::engine;

std::string utf8(const char* cp932_room, std::size_t room) {
    return utf8_from_cp932_lenient(std::string_view(cp932_room, strnlen(cp932_room, room)));
}

std::string utf8(const std::string& cp932) {
    return utf8_from_cp932_lenient(cp932);
}

template <std::size_t N>
std::string utf8(const char (&room)[N]) {
    return utf8(room, N);
}

void copy_head(const engine::WallBlockHead& h, WallBlockHead& to) {
    to.name = utf8(h.name);
    to.origin_x = h.origin_x;
    to.origin_y = h.origin_y;
    to.head_value = h.head_value;
    for (int k = 0; k < 6; ++k) to.unit_weight[k] = h.unit_weight[k];
    to.label_x = h.label_x;
    to.label_y = h.label_y;
    to.aux_x = h.aux_x;
    to.aux_y = h.aux_y;
}

// The fields that caissons and L-shaped blocks share.
template <class From, class To>
void copy_cells(const From& c, To& to) {
    to.count_a = c.count_a;
    to.count_b = c.count_b;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) to.dim_table[r][k] = c.dim_table[r][k];
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k) to.dim_rows[r][k] = c.dim_rows[r][k];
    to.part_count = c.part_count;
    for (int p = 0; p < engine::kPartCapacity; ++p) to.part_name[p] = utf8(c.part_name[p]);
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < engine::kPartCapacity; ++p) to.part_dim[r][p] = c.part_dim[r][p];
    to.outline_count = c.outline_count;
    for (std::size_t i = 0; i + 1 < to.outline_x.size(); ++i) {
        to.outline_x[i] = c.outline_x[i];
        to.outline_y[i] = c.outline_y[i];
    }
    to.tail_value = c.tail_value;
}

template <class From, class To>
void copy_corners(const From& q, To& to) {
    for (int k = 0; k < 4; ++k) {
        to.quad_value[k] = q.quad_value[k];
        to.corner_x[k] = q.corner_x[k];
        to.corner_y[k] = q.corner_y[k];
    }
    to.quad_extra = q.quad_extra;
}

void copy_block(const engine::WallBlock& w, WallBlock& to) {
    to.type = w.head.type;
    switch (w.head.type) {
        case engine::kBlockCaisson:
        case engine::kBlockCaissonNoSlab:
            to.sub_kind = w.head.sub_kind;
            copy_head(w.head, to.cais);
            copy_cells(w.cais, to.cais);
            break;
        case engine::kBlockFourCorner:
            copy_head(w.head, to.quad);
            copy_corners(w.quad, to.quad);
            break;
        case engine::kBlockLShaped:
            to.lblk.sub_kind = w.head.sub_kind;
            copy_head(w.head, to.lblk);
            copy_cells(w.lblk, to.lblk);
            break;
        case engine::kBlockCatalogue:
            copy_head(w.head, to.cat);
            copy_corners(w.cat, to.cat);
            to.cat.shape_index = w.cat.shape_index;
            to.cat.mirror = w.cat.mirror;
            break;
        default:
            copy_head(w.head, to.vtx);
            to.vtx.vertex_count = w.vtx.vertex_count;
            to.vtx.vertex_flag = w.vtx.vertex_flag;
            for (int i = 0; i < engine::kVertexCapacity; ++i) {
                to.vtx.x[i] = w.vtx.x[i];
                to.vtx.y[i] = w.vtx.y[i];
            }
            break;
    }
}

void copy_shape(const engine::ShapeCatalogEntry& e, ShapeCatalogEntry& to) {
    to.name1 = utf8(e.name1);
    to.name2 = utf8(e.name2);
    for (int k = 0; k < 6; ++k) to.shape_value[k] = e.shape_value[k];
    to.point_count = e.point_count;
    for (int r = 0; r < engine::kShapePointCapacity; ++r) {
        to.point_x[r] = e.point_x[r];
        to.point_y[r] = e.point_y[r];
        to.point_z[r] = e.point_z[r];
    }
    to.pair_count = e.pair_count;
    to.int_pair_count = e.int_pair_count;
    for (int v = 0; v <= engine::kShapePairCapacity; ++v) {
        to.pair_a[v] = e.pair_a[v];
        to.pair_b[v] = e.pair_b[v];
        to.int_pair_p[v] = e.int_pair_p[v];
        to.int_pair_q[v] = e.int_pair_q[v];
    }
}

}  // namespace

void write_calc_files(DesignData& d, const std::filesystem::path& folder, Refusals refusals) {
    ASSERT_TRUE(WriteCustomDataFile(folder / kCustomDataFileName, d.cst_value));
    if (refusals == Refusals::as_the_run) {
        ASSERT_EQ(WriteCalculationFiles(d, folder), 0) << "the writer refused the design";
        return;
    }
    RecordingPrompt prompt;
    d.app_path = folder.string();
    int status = -1;
    WriteDesignFiles(d, "EDT", 1, status, prompt);
    ASSERT_EQ(status, 0) << "the work files could not be written";
    for (const char* pair : {"KOVAJKN", "KOVABLK"}) {
        std::filesystem::rename(folder / (std::string(pair) + ".EDT"), folder / (std::string(pair) + ".CAL"));
    }
}

const std::vector<std::string>& run_order() {
    static const std::vector<std::string> order = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",
                                                   "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"};
    return order;
}

void run_chain(DesignData& d, const EngineFolder& folder, const std::vector<std::string>& engines,
               RunOptions options) {
    ASSERT_NO_FATAL_FAILURE(write_calc_files(d, folder.path()));
    options.message_pipe = true;  // a box of any caption shows in the output
    for (const std::string& engine : engines) {
        const EngineRun run = run_engine(program_path(engine), folder, options);
        ASSERT_EQ(run.exit_code, 0) << engine << "\n" << run.out << run.err;
        EXPECT_TRUE(run.boxes.empty()) << engine << "\n" << run.out;
    }
}

std::unique_ptr<DesignData> design_from_engine_data() {
    auto d = blank_design();
    static_cast<DesignRecord&>(*d) = engine::design;
    // The engines hold code-page-932 bytes, the window UTF-8.
    d->file_title = utf8(engine::design.file_title);
    d->project_name = utf8(engine::design.project_name);
    for (auto& rows : d->ext_force)
        for (ExternalForceRow& row : rows) row.name = utf8(row.name);
    // The file holds the layer count as the count of action points less one.
    for (int side = 0; side < 2; ++side) d->action_pt[side].count = engine::design.layer_cnt[side] + 1;

    for (int s = 0; s < engine::kWallBlockSlots; ++s) {
        copy_block(engine::wall_blk[s], d->wall_blk[s]);
        d->blk_label[s] = engine::blk_label[s];
    }
    d->shape_cnt = engine::shape_cnt;
    for (int e = 0; e < engine::shape_cnt; ++e) copy_shape(engine::shape_cat[e], d->shape_cat[e]);
    return d;
}

}  // namespace kova::test
