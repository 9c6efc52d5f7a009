#include "tests/engine_kit/calc_files_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/conditions_file.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"
#include "platform/cp932_codec.h"

namespace kova::test {
namespace {

namespace engine = kova::engine;

std::string utf8(const std::string& cp932) {
    return utf8_from_cp932_lenient(cp932);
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
    for (WallBlock& w : d->wall_blk) {
        for (WallBlockHead* h : {static_cast<WallBlockHead*>(&w.vtx), static_cast<WallBlockHead*>(&w.cais),
                                 static_cast<WallBlockHead*>(&w.quad), static_cast<WallBlockHead*>(&w.lblk),
                                 static_cast<WallBlockHead*>(&w.cat)})
            h->name = utf8(h->name);
        for (std::string& name : w.cais.part_name) name = utf8(name);
        for (std::string& name : w.lblk.part_name) name = utf8(name);
    }
    for (ShapeCatalogEntry& e : d->shape_cat) e.name1 = utf8(e.name1), e.name2 = utf8(e.name2);
    // The file holds the layer count as the count of action points less one.
    for (int side = 0; side < 2; ++side) d->action_pt[side].count = engine::design.layer_cnt[side] + 1;
    return d;
}

}  // namespace kova::test
