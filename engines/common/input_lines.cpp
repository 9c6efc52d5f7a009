#include "engines/common/input_lines.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "design_record/block_layout.h"
#include "design_record/conditions_layout.h"
#include "design_record/custom_data_layout.h"
#include "design_record/design_items.h"
#include "engines/common/block_slot_layout.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "design_record/input_limits.h"

namespace kova::engine {

const char kConditionsFileName[] = "条件設定ファイル (KOVAJKN.CAL)";
const char kCustomFileName[] = "カスタムデータ (DUZ_DAT.CST)";
const char kBlockFileName[] = "初期条件設定ファイル (KOVABLK.CAL)";

namespace {

// The lines of the conditions file read before the layout's line 3.
int conditions_head_lines = 2;

// What a walk over a file's lines notes of each item it passes: the line of a given item, and the number
// of the largest magnitude above a start (of equal ones, the first).
struct ItemTally {
    const void* item = nullptr;
    double largest = 0;
    long line = 0;
    long found = 0;
    const double* largest_item = nullptr;

    template <class T>
    void at(const T* p) {
        if (p == item && found == 0) found = line;
        if constexpr (std::is_same_v<T, double>) {
            if (std::fabs(*p) > largest) {
                largest = std::fabs(*p);
                largest_item = p;
            }
        }
    }
};

// Walks a layout as the engines read it, counting its lines, and notes the line that holds a given item
// of the design data, or the number of the largest magnitude beyond a limit.
class LineFinder {
  public:
    explicit LineFinder(const void* item) { tally_.item = item; }
    explicit LineFinder(double beyond) { tally_.largest = beyond; }

    long found() const { return tally_.found; }
    const void* found_item() const { return tally_.largest_item; }
    double largest() const { return tally_.largest; }
    void line(int count = 1) { tally_.line += count; }

    template <class Read, class Fill>
    void since(int, Read read, Fill) {
        read();
    }
    template <class Read, class Fill>
    void versioned(int version, Read read, Fill) {
        // The engines read a line only when the file's version has it.
        if (design.file_ver >= version) read();
    }
    template <class Read>
    void passed_by_engines(int lines, Read) {
        line(lines);
    }
    void text(std::string&, int, int) { line(); }
    void i(int& v) { items({&v}); }
    void d(double& v) { items({&v}); }
    void ii(int& a, int& b) { items({&a, &b}); }
    void dd(double& a, double& b) { items({&a, &b}); }
    void ddd(double& a, double& b, double& c) { items({&a, &b, &c}); }
    template <class T>
    void irun(T* p, int n, int per_line) {
        run(p, n, per_line);
    }
    template <class T>
    void drun(T* p, int n, int per_line) {
        run(p, n, per_line);
    }
    template <class At>
    void drow(int n, At item_at) {
        line();
        for (int k = 0; k < n; ++k) at(&item_at(k));
    }
    void option(int& v, int, int) { i(v); }
    void count(int& v, int) { i(v); }
    void counts(int& a, int& b, int) { ii(a, b); }
    void computed(int, int& item, int = 0, int = 0) { i(item); }

  private:
    template <class T>
    void items(std::initializer_list<T*> on_line) {
        line();
        for (T* p : on_line) at(p);
    }
    template <class T>
    void run(T* p, int n, int per_line) {
        if (per_line == 0) per_line = n;
        for (int k = 0; k < n; ++k) {
            if (k % per_line == 0) line();
            at(p + k);
        }
    }
    template <class T>
    void at(const T* p) {
        tally_.at(p);
    }

    ItemTally tally_;
};

// Walks the conditions file's layout and then the custom data's.
void walk_inputs(LineFinder& conditions, LineFinder& custom) {
    conditions.line(conditions_head_lines);  // the version, when the file has one, and the title
    conditions_lines_3_to_24(conditions, design);
    conditions.option(design.seismic_opt[kClayZoneMethod], 0, 3);
    conditions_lines_26_to_56(conditions, design);
    conditions_lines_57_to_521(conditions, design, 0);
    custom_data_lines_1_to_13(custom, design.cst_value);
    custom.i(design.cst_value.PassiveVerticalOption);
}

// Walks the block layout as the engines read it, counting its lines, and notes the line that holds a given
// item of the block data, or the number of the largest magnitude.
class BlockLineFinder {
  public:
    explicit BlockLineFinder(const void* item) { tally_.item = item; }

    long found() const { return tally_.found; }
    const double* largest_item() const { return tally_.largest_item; }
    double largest() const { return tally_.largest; }
    void line(int count = 1) { tally_.line += count; }

    void text(std::string&, int, int) { line(); }
    void exact_text(std::string&, int) { line(); }
    template <class T>
    void i(T& v) {
        line();
        at(&v);
    }
    void d(double& v) { i(v); }
    void dd(double& a, double& b) { fixed3({&a, &b}); }
    void ii(std::int32_t& a, std::int32_t& b) {
        line();
        at(&a), at(&b);
    }
    void fixed3(std::initializer_list<double*> items) {
        line();
        for (double* p : items) at(p);
    }
    template <class T>
    void drun(T* p, int n, int per_line) {
        if (per_line == 0) per_line = n;
        for (int k = 0; k < n; ++k) {
            if (k % per_line == 0) line();
            at(p + k);
        }
    }
    void single_run(double* p, int n, int per_line) { drun(p, n, per_line); }
    template <class T>
    void irun(T* p, int n, int per_line) {
        drun(p, n, per_line);
    }
    template <class T>
    void count(T& v, int) {
        i(v);
    }
    template <class T>
    void engines_check(T& v, int) {
        i(v);
    }
    template <class T>
    void window_checks(T& v, int) {
        i(v);
    }
    template <class T>
    void catalogue_count(T& v, int, int) {
        i(v);
    }
    template <class Part, class Get>
    void kept_by_engines(Part& p, Get get, int n, int per_line) {
        drun(get(p), n, per_line);
    }
    bool ok() const { return true; }

  private:
    template <class T>
    void at(const T* p) {
        tally_.at(p);
    }

    ItemTally tally_;
};

// The file as read_blocks reads it.
void walk_block_file(BlockLineFinder& io) {
    io.line(2);  // the file's code and the block count
    for (WallBlock& block : block_slots(design)) {
        io.line();  // the type
        io.i(block.type == kBlockLShaped ? block.lblk.sub_kind : block.sub_kind);
        io.i(block.aux_code);
        block_head_lines(io, block.head());
        block_section_lines(io, block, block.type);
    }
    block_catalogue_lines(io, design.blk_label.data(), kWallBlockSlots, design.shape_cnt, design.shape_cat);
}


}  // namespace

void note_conditions_head_lines(int lines) {
    conditions_head_lines = lines;
}

InputLine input_line_of(const void* item) {
    LineFinder conditions(item), custom(item);
    walk_inputs(conditions, custom);
    if (conditions.found() != 0) return {kConditionsFileName, conditions.found()};
    if (custom.found() != 0) return {kCustomFileName, custom.found()};
    BlockLineFinder blocks(item);
    walk_block_file(blocks);
    if (blocks.found() != 0) return {kBlockFileName, blocks.found()};
    return {};
}

void refuse_input_value(const void* item) {
    const InputLine at = input_line_of(item);
    assert(at.file != nullptr && "an item of none of the three files");
    fail_damaged_file(at.file, at.line);
}

const void* input_beyond_any_design() {
    LineFinder conditions(kBeyondAnyDesignQuantity), custom(kBeyondAnyDesignQuantity);
    walk_inputs(conditions, custom);
    const void* item =
        custom.largest() > conditions.largest() ? custom.found_item() : conditions.found_item();
    double largest = std::max(custom.largest(), conditions.largest());
    BlockLineFinder blocks(nullptr);
    walk_block_file(blocks);
    if (blocks.largest() > largest) item = blocks.largest_item();
    return item;
}

void refuse_input_beyond_any_design() {
    if (const void* item = input_beyond_any_design()) refuse_input_value(item);
}

}  // namespace kova::engine
