/*
 * Builds this engine's fourth stage of the resultants file. start_stage gives the
 * internal-stability results their start values. read_cal_ans fills the third stage from the file
 * and ends the run on a short or inconsistent one. After the checks, write_cal_ans makes sure the
 * results are finite, writes the whole stage as raw bytes and rewrites the text twin. The text
 * twin follows kTextLines, which maps each label to up to three member pointers into one load
 * case's ResultantRecord, so the file takes the table's order.
 */
#include "engines/questal/resultants_stage4.h"

#include <array>
#include <cstring>
#include <string>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "engines/questal/questal_run.h"

namespace kova::engine {

namespace {

using R = ResultantRecord;  // shortens the table below

struct TextLine {
    int load_case;  // -1: the heading of a case block, label only
    const char* label;
    // Slots left out of an initializer are value-initialized to null, so {&R::active_h} leaves
    // slots 1 and 2 null and its line carries one number.
    std::array<double R::*, 3> slots;  // the values of the case's record on the line; a null ends them
};

// The table order is the output order. There are 17 value lines for case 0 and 21 for case 1,
// because only the seismic block has the inertia and hydrodynamic lines, plus the two heading
// lines.
constexpr TextLine kTextLines[] = {
    {-1, "常時", {}},
    {0, "有効重量の合力", {&R::eff_weight, &R::eff_weight_body, &R::eff_weight_unimproved}},
    {0, "主働土圧の水平成分合力", {&R::active_h}},
    {0, "主働土圧の鉛直成分合力", {&R::active_v}},
    {0, "残留水圧の合力", {&R::residual_water}},
    {0, "受働土圧の水平合力", {&R::passive_h}},
    {0, "その他の外力の水平成分合力", {&R::other_h}},
    {0, "その他の外力の鉛直成分合力", {&R::other_v}},
    {0, "主働側側面付着合力", {&R::adhesion_active}},
    {0, "受働側側面付着合力", {&R::adhesion_passive}},
    {0,
     "有効重量によるモーメント",
     {&R::eff_weight_moment, &R::eff_weight_body_moment, &R::eff_weight_unimproved_moment}},
    {0, "主働土圧水平成分によるモーメント", {&R::active_h_moment}},
    {0, "主働土圧の鉛直成分によるモーメント", {&R::active_v_moment}},
    {0, "残留水圧によるモーメント", {&R::residual_water_moment}},
    {0, "受働土圧水平成分によるモーメント", {&R::passive_h_moment}},
    {0, "その他の外力の水平成分モーメント", {&R::other_h_moment}},
    {0, "その他の外力の鉛直成分モーメント", {&R::other_v_moment}},
    {0, "主働側側面付着力によるモーメント", {&R::adhesion_active_moment}},
    {-1, "地震時", {}},
    {1, "有効重量の合力", {&R::eff_weight, &R::eff_weight_body, &R::eff_weight_unimproved}},
    {1, "地震時慣性力の合力", {&R::inertia, &R::inertia_body, &R::inertia_unimproved}},
    {1, "主働土圧の水平成分合力", {&R::active_h}},
    {1, "主働土圧の鉛直成分合力", {&R::active_v}},
    {1, "残留水圧の合力", {&R::residual_water}},
    {1, "動水圧の合力", {&R::hydrodynamic}},
    {1, "受働土圧の水平合力", {&R::passive_h}},
    {1, "その他の外力の水平成分合力", {&R::other_h}},
    {1, "その他の外力の鉛直成分合力", {&R::other_v}},
    {1, "主働側側面付着合力", {&R::adhesion_active}},
    {1, "受働側側面付着合力", {&R::adhesion_passive}},
    {1,
     "有効重量によるモーメント",
     {&R::eff_weight_moment, &R::eff_weight_body_moment, &R::eff_weight_unimproved_moment}},
    {1,
     "地震時慣性力によるモーメント",
     {&R::inertia_moment, &R::inertia_body_moment, &R::inertia_unimproved_moment}},
    {1, "主働土圧水平成分によるモーメント", {&R::active_h_moment}},
    {1, "主働土圧の鉛直成分によるモーメント", {&R::active_v_moment}},
    {1, "残留水圧によるモーメント", {&R::residual_water_moment}},
    {1, "動水圧によるモーメント", {&R::hydrodynamic_moment}},
    {1, "受働土圧水平成分によるモーメント", {&R::passive_h_moment}},
    {1, "その他の外力の水平成分モーメント", {&R::other_h_moment}},
    {1, "その他の外力の鉛直成分モーメント", {&R::other_v_moment}},
    {1, "主働側側面付着力によるモーメント", {&R::adhesion_active_moment}},
};
// 2 headings + 17 + 21 = 40 lines; adding or dropping an entry without updating the count stops
// the build.
static_assert(std::size(kTextLines) == 40);

}  // namespace

// Every check result starts as kResultNotComputed, so a check that never runs leaves that value in
// the written stage. internal_stress is not set here and keeps the 0 of the value-initialized
// stage.
ResultantsFourthStage QuestalRun::start_stage() {
    ResultantsFourthStage stage{};
    InternalStabilityBlock& x = stage.internal;
    for (int c = 0; c < 2; ++c) {
        x.toe_pressure[c] = kResultNotComputed;
        x.shear_stress[c] = kResultNotComputed;
        x.short_wall_shear[c] = kResultNotComputed;
        for (double& fs : x.pull_out_fs[c]) fs = kResultNotComputed;
    }
    return stage;
}

void read_cal_ans(QuestalRun& run) {
    ResultantsFourthStage& cal_ans = run.cal_ans;
    std::FILE* file = open_input_file(kResultantsFileName, "計算結果ファイル (CAL_ANS.DAT)");
    // The && chain means the length test only runs when the third stage was read completely.
    bool complete = read_resultants_third_stage(file, cal_ans.third);
    complete = complete && resultants_length_fits(file, 3);
    // The file is closed before fail_damaged_file, which ends the run.
    std::fclose(file);
    // The top of the last sea-side row is the base of the improved body.
    if (!complete || cal_ans.third.second.sea_layer_cnt < 1) {
        fail_damaged_file("計算結果ファイル (CAL_ANS.DAT)");
    }
}

// A heading line (load_case -1) gets its quoted label only. A value line appends ",%1.3lf" for
// each slot up to the first null, so the eff_weight line carries eff_weight, eff_weight_body and
// eff_weight_unimproved.
void write_final_resultants_text(std::FILE* file, const ResultantRecord record[2]) {
    for (const TextLine& line : kTextLines) {
        std::string text = std::string("\"") + line.label + "\"";
        if (line.load_case >= 0) {
            for (double R::*slot : line.slots) {
                if (slot == nullptr) break;
                text += data_text(",%1.3lf", record[line.load_case].*slot);
            }
        }
        put_line(file, text);
    }
}

void write_cal_ans(const QuestalRun& run) {
    const ResultantsFourthStage& cal_ans = run.cal_ans;
    // The block holds only doubles: 464 / 8 = 58 values, covering both cases of every result
    // including the 2 × kLayerTableRows pull-out factors.
    constexpr int kResults = sizeof(InternalStabilityBlock) / sizeof(double);
    double results[kResults];
    // The results are copied into a flat array so require_finite_values can scan them before
    // CAL_ANS.DAT is created.
    std::memcpy(results, &cal_ans.internal, sizeof results);
    require_finite_values(results, kResults, "内的安定");
    std::FILE* file = create_output_file(kResultantsFileName);
    // The stage goes out as its in-memory bytes (5,600 bytes), so its layout is fixed by the
    // static_asserts of the header.
    write_output_bytes(file, kResultantsFileName, &cal_ans, sizeof cal_ans);
    close_output_file(file, kResultantsFileName);

    std::FILE* text = create_output_file(kResultantsTextName);
    // The text twin is built from the third stage's records, not from the internal-stability
    // results.
    write_final_resultants_text(text, cal_ans.third.second.first.record);
    close_output_file(text, kResultantsTextName);
}

}  // namespace kova::engine
