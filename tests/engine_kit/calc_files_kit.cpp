#include "tests/engine_kit/calc_files_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engines/common/block_layout.h"
#include "engines/common/engine_block_data.h"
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

// The engines' block data as the lines of a block file, written through the block layout so that the
// window's reader takes them into a design. Numbers keep every bit: 17 digits, the caisson outline's
// single-precision values widened exactly.
class EngineBlockLines {
  public:
    explicit EngineBlockLines(std::vector<std::string>& lines) : lines_(lines) {}

    template <std::size_t N>
    void text(const char (&room)[N], int, int) {
        lines_.emplace_back(room, strnlen(room, N));
    }
    void exact_text(const std::string& s, int) { lines_.push_back(s); }
    void i(long long v) { lines_.push_back(std::to_string(v)); }
    void ii(long long a, long long b) { lines_.push_back(std::to_string(a) + "," + std::to_string(b)); }
    void d(double v) { lines_.push_back(number(v)); }
    void dd(double a, double b) { fixed3({&a, &b}); }
    void fixed3(std::initializer_list<const double*> items) {
        std::string line;
        for (const double* v : items) line += (line.empty() ? "" : ",") + number(*v);
        lines_.push_back(line);
    }
    template <class T>
    void drun(const T* p, int n, int per_line) {
        run(p, n, per_line);
    }
    template <class T>
    void irun(const T* p, int n, int per_line) {
        run(p, n, per_line);
    }
    void count(long long v, int) { i(v); }
    void engines_check(long long v, int) { i(v); }
    void window_checks(long long v, int) { i(v); }
    void catalogue_count(long long v, int, int) { i(v); }
    template <class Part, class Get>
    void kept_by_engines(Part& p, Get get, int n, int per_line) {
        run(get(p), n, per_line);
    }
    bool ok() const { return true; }

  private:
    static std::string number(double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        return text;
    }
    template <class T>
    void run(const T* p, int n, int per_line) {
        if (per_line == 0) per_line = n;
        for (int first = 0; first < n; first += per_line) {
            std::string line;
            for (int k = first; k < n && k < first + per_line; ++k) {
                if (k > first) line.push_back(',');
                if constexpr (std::is_floating_point_v<T>)
                    line += number(static_cast<double>(p[k]));
                else
                    line += std::to_string(p[k]);
            }
            lines_.push_back(line);
        }
    }

    std::vector<std::string>& lines_;
};

std::vector<std::string> engine_block_lines() {
    std::vector<std::string> lines;
    EngineBlockLines io(lines);
    io.i(engine::blk_file_code);
    io.i(engine::blk_cnt);
    for (engine::WallBlock& w : engine::wall_blk) {
        io.i(w.head.type);
        io.i(w.head.sub_kind);
        io.i(w.head.aux_code);
        block_head_lines(io, w.head);
        switch (w.head.type) {
            case engine::kBlockCaisson:
            case engine::kBlockCaissonNoSlab:
                boxed_block_lines(io, w.cais, true, kCaissonOutlineValues, kCaissonOutlineValues);
                break;
            case engine::kBlockFourCorner:
                four_corner_block_lines(io, w.quad);
                break;
            case engine::kBlockLShaped:
                boxed_block_lines(io, w.lblk, false, kLBlockOutlineValues, kLBlockOutlineValues);
                break;
            case engine::kBlockCatalogue:
                catalogue_block_lines(io, w.cat);
                break;
            default:
                vertex_block_lines(io, w.vtx, false);
                break;
        }
    }
    block_catalogue_lines(io, engine::blk_label, engine::kWallBlockSlots, engine::shape_cnt,
                          engine::shape_cat);
    return lines;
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

    FieldReader blocks(engine_block_lines());
    EXPECT_TRUE(ReadBlockFile(blocks, *d, kConditionsVersion))
        << "the engines' blocks do not read as a block file";
    return d;
}

}  // namespace kova::test
