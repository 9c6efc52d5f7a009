#include "engines/common/condition_files.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "design_record/conditions_layout.h"
#include "design_record/custom_data_layout.h"
#include "design_record/design_items.h"
#include "design_record/input_limits.h"
#include "engines/common/block_file.h"
#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "platform/cp932_clip.h"
#include "platform/number_items.h"

namespace kova::engine {

namespace {

const char kConditionsMissing[] =
    "条件設定ファイル (KOVAJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char kCustomMissing[] =
    "カスタムデータ (DUZ_DAT.CST) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char kConditionsFile[] = "条件設定ファイル (KOVAJKN.CAL)";
const char kCustomFile[] = "カスタムデータ (DUZ_DAT.CST)";

// The engines' reading of the conditions and custom data layouts (conditions_layout.h,
// custom_data_layout.h): every line of the current version is read, each as exactly its numbers, and an
// option or a count beyond its values makes the file damaged.
class ConditionsReader {
  public:
    explicit ConditionsReader(CalcFileInput& in) : in_(in) {}

    template <class Read, class Fill>
    void since(int, Read read, Fill) {
        read();
    }
    template <class Read, class Fill>
    void versioned(int version, Read read, Fill fill) {
        if (design.file_ver >= version)
            read();
        else
            fill();
    }
    template <class Read>
    void passed_by_engines(int lines, Read) {
        in_.skip(lines);
    }
    void text(std::string& s, int, int room) { in_.text(s, room); }
    void i(int& v) { in_.int_item(v); }
    void d(double& v) { in_.double_item(v); }
    void ii(int& a, int& b) { in_.line_items({&a, &b}); }
    void dd(double& a, double& b) { in_.line_items({&a, &b}); }
    void ddd(double& a, double& b, double& c) { in_.line_items({&a, &b, &c}); }
    void irun(int* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    void drun(double* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    void option(int& v, int low, int high) { in_.bounded_int(v, low, high); }
    void count(int& v, int capacity) { in_.bounded_int(v, 0, capacity); }
    void counts(int& a, int& b, int capacity) {
        ii(a, b);
        if (a < 0 || a > capacity || b < 0 || b > capacity) in_.damaged();
    }
    void computed(int, int& item, int low, int high) { in_.bounded_int(item, low, high); }
    void computed(int, int& item) { in_.int_item(item); }

  private:
    CalcFileInput& in_;
};

void read_conditions(CalcFileInput& in) {
    in.next_line();
    const std::string& first = in.line();
    if (!first.empty() && first[0] == '*') {
        // The version is one whole number, as the windowed program reads it.
        if (!CalcFileInput::scan_exact_ints(std::string_view(first).substr(1), &design.file_ver, 1))
            in.damaged();
        ConditionsReader(in).text(design.file_title, 0, kFileTitleRoom);
    } else {
        design.file_ver = 0;
        // Clipped to its room, then, a C string to the engines, ended by an embedded terminator.
        design.file_title = std::string(kova::clip_cp932(first, kFileTitleRoom - 1)).c_str();
    }
    ConditionsReader io(in);
    conditions_lines_3_to_24(io, design);
    io.option(design.seismic_opt[kClayZoneMethod], 0, 3);
    conditions_lines_26_to_56(io, design);
    conditions_lines_57_to_521(io, design, 0);
    in.end_of_file();
}

void read_custom_data(CalcFileInput& in) {
    CustomData& c = design.cst_value;
    ConditionsReader io(in);
    custom_data_lines_1_to_13(io, c);
    // Line 14 may be missing: then it is 1. Like every last line, it counts whether or not it has an end,
    // and nothing may follow it.
    if (!in.next_line()) {
        c.PassiveVerticalOption = 1;
    } else {
        if (!CalcFileInput::scan_exact_ints(in.line(), &c.PassiveVerticalOption, 1) ||
            c.PassiveVerticalOption < 0 || c.PassiveVerticalOption > 1)
            in.damaged();
        in.end_of_file();
    }
    c.PassiveVerticalOption = passive_vertical_in_effect(c);
}

// Walks a layout as the engines read it, counting its lines, and notes the line that holds a given item
// of the design data, or the number of the largest magnitude beyond a limit.
class LineFinder {
  public:
    explicit LineFinder(const void* item) : item_(item) {}
    explicit LineFinder(double beyond) : largest_(beyond) {}

    long found() const { return found_; }
    const void* found_item() const { return found_item_; }
    double largest() const { return largest_; }
    void line(int count = 1) { line_ += count; }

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
    void at(const int* p) {
        if (item_ != nullptr && p == item_ && found_ == 0) found_ = line_;
    }
    void at(const double* p) {
        if (item_ != nullptr) {
            if (p == item_ && found_ == 0) found_ = line_;
        } else if (std::fabs(*p) > largest_) {
            largest_ = std::fabs(*p);
            found_ = line_;
            found_item_ = p;
        }
    }

    const void* item_ = nullptr;
    double largest_ = 0;
    long line_ = 0;
    long found_ = 0;
    const void* found_item_ = nullptr;
};

// Walks the conditions file's layout and then the custom data's.
void walk_inputs(LineFinder& conditions, LineFinder& custom) {
    conditions.line(2);  // the version and the title
    conditions_lines_3_to_24(conditions, design);
    conditions.option(design.seismic_opt[kClayZoneMethod], 0, 3);
    conditions_lines_26_to_56(conditions, design);
    conditions_lines_57_to_521(conditions, design, 0);
    custom_data_lines_1_to_13(custom, design.cst_value);
    custom.i(design.cst_value.PassiveVerticalOption);
}

}  // namespace

void refuse_input_value(const void* item) {
    LineFinder conditions(item), custom(item);
    walk_inputs(conditions, custom);
    if (conditions.found() != 0) fail_damaged_file(kConditionsFile, conditions.found());
    if (custom.found() != 0) fail_damaged_file(kCustomFile, custom.found());
    const long block_line = block_file_line_of(item);
    assert(block_line != 0 && "an item of none of the three files");
    fail_damaged_block_file(block_line);
}

const void* input_beyond_any_design() {
    LineFinder conditions(kBeyondAnyDesignQuantity), custom(kBeyondAnyDesignQuantity);
    walk_inputs(conditions, custom);
    const void* item =
        custom.largest() > conditions.largest() ? custom.found_item() : conditions.found_item();
    double largest = std::max(custom.largest(), conditions.largest());
    double block_magnitude = 0;
    const double* block_item = largest_block_value(block_magnitude);
    if (block_magnitude > largest) item = block_item;
    return item;
}

void read_condition_files() {
    std::FILE* file =
        open_input_file("KOVAJKN.CAL", kConditionsFile, with_folder_looked_in(kConditionsMissing));
    {
        CalcFileInput in(file, kConditionsFile);
        read_conditions(in);
    }
    std::fclose(file);

    file = open_input_file("DUZ_DAT.CST", kCustomFile, with_folder_looked_in(kCustomMissing));
    {
        CalcFileInput in(file, kCustomFile);
        read_custom_data(in);
    }
    std::fclose(file);

    const int layers[2] = {design.layer_cnt[0], design.layer_cnt[1]};
    visit_limited_condition_items(design, layers, [](const double& item, InputLimit limit) {
        if (beyond_input_limit(limit, item)) refuse_input_value(&item);
    });
}

}  // namespace kova::engine
