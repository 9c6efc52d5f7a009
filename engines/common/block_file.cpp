#include "engines/common/block_file.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "design_record/block_layout.h"
#include "design_record/input_limits.h"
#include "engines/common/block_slot_layout.h"
#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/input_lines.h"

namespace kova::engine {

namespace {

const char kBlockFileMissing[] =
    "初期条件設定ファイル (KOVABLK.CAL) "
    "が見つかりません。\nインストールが正常に行われていない可能性があります。";

const char* const kBlockFile = kBlockFileName;

static_assert(kShapeCatalogCapacity <= kShapeEntries);

// The engines' reading of the block layout (block_layout.h): every line read as exactly its numbers,
// and a count beyond its array makes the whole file damaged, at the line that holds the count.
class BlockLayoutReader {
  public:
    explicit BlockLayoutReader(CalcFileInput& in) : in_(in) {}

    // A text keeps what fits its room, end included.
    void text(std::string& s, int, int room) { exact_text(s, room); }
    void exact_text(std::string& s, int room) { in_.text(s, room); }
    void i(std::int16_t& v) { in_.short_item(v); }
    void i(std::int32_t& v) { in_.int_item(v); }
    void d(double& v) { in_.double_item(v); }
    void dd(double& a, double& b) { in_.line_items<double>({&a, &b}); }
    void ii(std::int32_t& a, std::int32_t& b) { in_.line_items<std::int32_t>({&a, &b}); }
    void fixed3(std::initializer_list<double*> items) { in_.line_items(items); }
    void drun(double* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    // The caisson outline keeps the single precision of its reading.
    void single_run(double* p, int n, int per_line) {
        float values[kCaissonOutlineCapacity] = {};
        for (int k = 0; k < n; ++k) values[k] = static_cast<float>(p[k]);
        in_.number_run(values, n, per_line);
        for (int k = 0; k < n; ++k) p[k] = values[k];
    }
    void irun(std::int32_t* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    void irun(std::int16_t* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    template <class T>
    void count(T& v, int capacity) {
        i(v);
        if (v < 0 || v > capacity) in_.damaged();
    }
    template <class T>
    void engines_check(T& v, int capacity) {
        count(v, capacity);
    }
    template <class T>
    void window_checks(T& v, int) {
        i(v);
    }
    template <class T>
    void catalogue_count(T& v, int, int engines_capacity) {
        count(v, engines_capacity);
    }
    template <class Part, class Get>
    void kept_by_engines(Part& p, Get get, int n, int per_line) {
        in_.number_run(get(p), n, per_line);
    }
    bool ok() const { return true; }

  private:
    CalcFileInput& in_;
};

void read_slot(BlockLayoutReader& io, CalcFileInput& in, WallBlock& block) {
    // A type beyond the known codes is damage, like an option beyond its values: passing its section
    // over would drop a block of the design without a word.
    std::int32_t type = 0;
    in.bounded_int(type, kBlockEmpty, kBlockCatalogue);
    block.type = static_cast<std::int16_t>(type);
    // The L-shaped block holds its variant in its own part, the caissons their footing form in the slot.
    io.i(type == kBlockLShaped ? block.lblk.sub_kind : block.sub_kind);
    io.i(block.aux_code);
    block_head_lines(io, block.head());
    block_section_lines(io, block, type);
}

void read_blocks(CalcFileInput& in) {
    BlockLayoutReader io(in);
    std::int32_t blk_file_code = 0;  // the file's first line, read and not used
    in.int_item(blk_file_code);
    in.int_item(design.blk_cnt);
    for (WallBlock& block : block_slots(design)) read_slot(io, in, block);
    block_catalogue_lines(io, design.blk_label.data(), kWallBlockSlots, design.shape_cnt, design.shape_cat);
    in.end_of_file();
}

}  // namespace

void read_block_file() {
    std::FILE* file = open_input_file("KOVABLK.CAL", kBlockFile, with_folder_looked_in(kBlockFileMissing));
    CalcFileInput in(file, kBlockFile);
    read_blocks(in);
    std::fclose(file);
    for (WallBlock& block : block_slots(design))
        visit_limited_block_items(block, [](const double& item, InputLimit limit) {
            if (beyond_input_limit(limit, item)) refuse_input_value(&item);
        });
    refuse_input_beyond_any_design();
}

}  // namespace kova::engine
