#include "engines/common/condition_files.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "design_record/conditions_layout.h"
#include "design_record/custom_data_layout.h"
#include "design_record/design_items.h"
#include "design_record/input_limits.h"
#include "engines/common/calc_file_input.h"
#include "engines/common/damaged_file.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/input_lines.h"
#include "platform/cp932_clip.h"
#include "platform/number_items.h"
#include "verdict_table/limit_verdict.h"

namespace kova::engine {

namespace {

const char kConditionsMissing[] =
    "条件設定ファイル (KOVAJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char kCustomMissing[] =
    "カスタムデータ (DUZ_DAT.CST) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char* const kConditionsFile = kConditionsFileName;
const char* const kCustomFile = kCustomFileName;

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
    // The action points are passed over but for their counts, which the soil-layer counts must agree
    // with: the window reads the layers from the action points, so a file whose counts disagree would
    // read one way there and another here.
    template <class Read>
    void passed_by_engines(int, Read read) {
        passing_ = true;
        read();
        passing_ = false;
    }
    void text(std::string& s, int, int room) { in_.text(s, room); }
    void i(int& v) { in_.int_item(v); }
    void d(double& v) { in_.double_item(v); }
    void ii(int& a, int& b) { in_.line_items({&a, &b}); }
    void dd(double& a, double& b) { in_.line_items({&a, &b}); }
    void ddd(double& a, double& b, double& c) { in_.line_items({&a, &b, &c}); }
    void irun(int* p, int n, int per_line) { in_.number_run(p, n, per_line); }
    void drun(double* p, int n, int per_line) {
        if (passing_)
            in_.skip(per_line > 0 ? (n + per_line - 1) / per_line : 1);
        else
            in_.number_run(p, n, per_line);
    }
    template <class At>
    void drow(int n, At item_at) {
        double row[kova::kMostLineItems] = {};
        in_.doubles(row, n);
        for (int k = 0; k < n; ++k) item_at(k) = row[k];
    }
    void option(int& v, int low, int high) { in_.bounded_int(v, low, high); }
    void count(int& v, int capacity) { in_.bounded_int(v, 0, capacity); }
    void counts(int& a, int& b, int capacity) {
        ii(a, b);
        if (a < 0 || a > capacity || b < 0 || b > capacity) in_.damaged();
    }
    // A soil-layer count: one less than the action points of its side, or the file is damaged there.
    void computed(int derived, int& item, int low, int high) {
        in_.bounded_int(item, low, high);
        if (item != derived) in_.damaged();
    }
    void computed(int, int& item) { in_.int_item(item); }

  private:
    CalcFileInput& in_;
    bool passing_ = false;
};

void read_conditions(CalcFileInput& in) {
    // An empty file lacks even its first line, the version or, in the older form, the title.
    if (!in.next_line()) in.damaged();
    const std::string& first = in.line();
    if (!first.empty() && first[0] == '*') {
        // The version is one whole number, as the windowed program reads it.
        if (!CalcFileInput::scan_exact_ints(std::string_view(first).substr(1), &design.file_ver, 1))
            in.damaged();
        ConditionsReader(in).text(design.file_title, 0, kFileTitleRoom);
        note_conditions_head_lines(2);
    } else {
        note_conditions_head_lines(1);
        in.text_line_is_cp932();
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

// The option of a line already read (line 14, which is read only once the file is known to hold it):
// exactly one whole number within its values.
class ReadLineOption {
  public:
    explicit ReadLineOption(CalcFileInput& in) : in_(in) {}
    void option(int& v, int low, int high) {
        if (!CalcFileInput::scan_exact_ints(in_.line(), &v, 1) || v < low || v > high) in_.damaged();
    }

  private:
    CalcFileInput& in_;
};

void read_custom_data(CalcFileInput& in) {
    CustomData& c = design.cst_value;
    ConditionsReader io(in);
    custom_data_lines_1_to_13(io, c);
    // Line 14 may be missing: then it is 1. Like every last line, it counts whether or not it has an end,
    // and nothing may follow it.
    if (!in.next_line()) {
        c.PassiveVerticalOption = 1;
    } else {
        ReadLineOption line(in);
        custom_data_line_14(line, c);
        in.end_of_file();
    }
    c.PassiveVerticalOption = passive_vertical_in_effect(c);
}

// The factors that the check pages print with the digits they hold, each taken as printed: the required
// safety factors, the shape factor β of the bearing capacity, the friction coefficient μ of the sliding
// check and the coefficient of earth pressure at rest K0 of the toe pressure.
void take_factors_as_printed() {
    for (auto& factors : design.safety_fs)
        for (double& fs : factors) fs = printed_factor(fs);
    for (double* factor :
         {&design.bear_layer.beta, &design.bear_layer.mu, &design.cst_value.RestPressureCoefficient})
        *factor = printed_factor(*factor);
}

}  // namespace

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
    refuse_input_beyond_any_design();
    // After the limits, which judge a factor as the file holds it, as the window does at open.
    take_factors_as_printed();
}

}  // namespace kova::engine
