#include "engines/questal/resultants_stage4.h"

#include <array>
#include <cstring>
#include <string>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"
#include "engines/common/output_file.h"
#include "engines/questal/format_text.h"
#include "engines/questal/questal_run.h"

namespace kova::engine {

namespace {

struct TextLine {
    int load_case;  // -1: the heading of a case block, label only
    const char* label;
    std::array<int, 3> slots;  // slots of the case's ResultantRecord; -1 ends the list
};

constexpr TextLine kTextLines[] = {
    {-1, "常時", {-1, -1, -1}},
    {0, "有効重量の合力", {0, 1, 2}},
    {0, "主働土圧の水平成分合力", {6, -1, -1}},
    {0, "主働土圧の鉛直成分合力", {11, -1, -1}},
    {0, "残留水圧の合力", {7, -1, -1}},
    {0, "受働土圧の水平合力", {9, -1, -1}},
    {0, "その他の外力の水平成分合力", {12, -1, -1}},
    {0, "その他の外力の鉛直成分合力", {13, -1, -1}},
    {0, "主働側側面付着合力", {14, -1, -1}},
    {0, "受働側側面付着合力", {15, -1, -1}},
    {0, "有効重量によるモーメント", {16, 17, 18}},
    {0, "主働土圧水平成分によるモーメント", {22, -1, -1}},
    {0, "主働土圧の鉛直成分によるモーメント", {26, -1, -1}},
    {0, "残留水圧によるモーメント", {23, -1, -1}},
    {0, "受働土圧水平成分によるモーメント", {25, -1, -1}},
    {0, "その他の外力の水平成分モーメント", {27, -1, -1}},
    {0, "その他の外力の鉛直成分モーメント", {28, -1, -1}},
    {0, "主働側側面付着力によるモーメント", {29, -1, -1}},
    {-1, "地震時", {-1, -1, -1}},
    {1, "有効重量の合力", {0, 1, 2}},
    {1, "地震時慣性力の合力", {3, 4, 5}},
    {1, "主働土圧の水平成分合力", {6, -1, -1}},
    {1, "主働土圧の鉛直成分合力", {11, -1, -1}},
    {1, "残留水圧の合力", {7, -1, -1}},
    {1, "動水圧の合力", {8, -1, -1}},
    {1, "受働土圧の水平合力", {9, -1, -1}},
    {1, "その他の外力の水平成分合力", {12, -1, -1}},
    {1, "その他の外力の鉛直成分合力", {13, -1, -1}},
    {1, "主働側側面付着合力", {14, -1, -1}},
    {1, "受働側側面付着合力", {15, -1, -1}},
    {1, "有効重量によるモーメント", {16, 17, 18}},
    {1, "地震時慣性力によるモーメント", {19, 20, 21}},
    {1, "主働土圧水平成分によるモーメント", {22, -1, -1}},
    {1, "主働土圧の鉛直成分によるモーメント", {26, -1, -1}},
    {1, "残留水圧によるモーメント", {23, -1, -1}},
    {1, "動水圧によるモーメント", {24, -1, -1}},
    {1, "受働土圧水平成分によるモーメント", {25, -1, -1}},
    {1, "その他の外力の水平成分モーメント", {27, -1, -1}},
    {1, "その他の外力の鉛直成分モーメント", {28, -1, -1}},
    {1, "主働側側面付着力によるモーメント", {29, -1, -1}},
};
static_assert(std::size(kTextLines) == 40);

}  // namespace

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

int read_cal_ans(QuestalRun& run) {
    ResultantsFourthStage& cal_ans = run.cal_ans;
    std::FILE* file = open_input_file(kResultantsFileName, "計算結果ファイル (CAL_ANS.DAT)",
                                      "計算結果ファイル (CAL_ANS.DAT) が見つかりません。");
    bool complete = read_resultants_third_stage(file, cal_ans.third);
    complete = complete && resultants_length_fits(file, 3);
    std::fclose(file);
    // The top of the last sea-side row is the base of the improved body.
    if (!complete || cal_ans.third.second.sea_layer_cnt < 1) {
        fail_damaged_file("計算結果ファイル (CAL_ANS.DAT)");
    }
    return 0;
}

void write_final_resultants_text(std::FILE* file, const ResultantRecord record[2]) {
    for (const TextLine& line : kTextLines) {
        std::string text = std::string("\"") + line.label + "\"";
        if (line.load_case >= 0) {
            double slots[30];
            static_assert(sizeof slots == sizeof(ResultantRecord));
            std::memcpy(slots, &record[line.load_case], sizeof slots);
            for (int slot : line.slots) {
                if (slot < 0) break;
                text += format_text(",%1.3lf", slots[slot]);
            }
        }
        put_line(file, text);
    }
}

int write_cal_ans(const QuestalRun& run) {
    const ResultantsFourthStage& cal_ans = run.cal_ans;
    constexpr int kResults = sizeof(InternalStabilityBlock) / sizeof(double);
    double results[kResults];
    std::memcpy(results, &cal_ans.internal, sizeof results);
    require_finite_values(results, kResults, "内的安定");
    std::FILE* file = create_output_file(kResultantsFileName);
    write_output_bytes(file, kResultantsFileName, &cal_ans, sizeof cal_ans);
    close_output_file(file, kResultantsFileName);

    std::FILE* text = create_output_file(kResultantsTextName);
    write_final_resultants_text(text, cal_ans.third.second.first.record);
    close_output_file(text, kResultantsTextName);
    return 0;
}

}  // namespace kova::engine
