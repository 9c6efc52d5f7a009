#include "kova_win/mainwin/results_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "design_record/design_items.h"
#include "kova_win/design/conditions_file.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/design_text_io.h"
#include "platform/regular_file.h"
#include "verdict_table/check_summary_lines.h"
#include "verdict_table/limit_verdict.h"
#include "verdict_table/row_comparison.h"

namespace kova {
namespace {

const char* const kNone = "－";

const std::string kLiftedText = "算定できません（浮き上がり）";
const std::string kNoReactionText = "地盤反力を算定できません";
const std::string kNeedsReactionText = "算定できません（地盤反力）";
const std::string kNoFactorText = "算定できません 所要";
const std::string kNotMadeText = "検討なし";
const std::string kBeyondFormulaText = "算定できません（適用範囲外）";
const std::string kNothingPullsText = "押し出す力なし";
const std::string kNoRatioText = "算定できません（改良率）";
const std::string kZeroFactorText = std::string("（") + kZeroRequiredFactor + "）";
// Shorter than the other "算定できません" texts: the cell has room for no more.
const std::string kZeroFactorBearingText = "算定不可" + kZeroFactorText;

const char* const kCaseNames[2] = {"常時", "地震時"};

// Places in the chain of the engines that write the verdict table.
constexpr int kDorivexPosition = 6;
constexpr int kQuestalPosition = 7;
static_assert(std::string_view(kCalculationChain[kDorivexPosition]) == "DORIVEX" &&
              std::string_view(kCalculationChain[kQuestalPosition]) == "QUESTAL");

// A row of the window: the row of the summary it shows, with its comparison (row_comparison.h).
struct RowRule {
    CheckRow record;
    const char* negative = nullptr;  // why a value below 0 fails although it stands below its limit
};

bool same(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

// A shear check that found no plane in the body leaves its row as the external check wrote it: zeros.
bool not_made(const RowRule& rule, const CheckRowView& rec) {
    return kRowComparisons[rule.record].magnitude && rec.value == 0.0 && rec.limit == 0.0 && rec.flag == 0;
}

// The value, its sign and its limit as the numbers shown satisfy them, and the reason of a failure that
// they do not show.
std::string comparison(const RowRule& rule, const CheckRowView& rec) {
    const RowComparison& c = kRowComparisons[rule.record];
    const bool reversed = c.magnitude && rec.value < 0.0;
    const std::string value = checked_value_text(reversed ? -rec.value : rec.value);
    const std::string limit = limit_text(rec.limit, 0, 3);
    const int order = printed_order(value, limit);
    std::string text = (reversed ? std::string(c.magnitude) : std::string()) + value + " " +
                       row_sign(rule.record, order) + " " + limit;
    const bool shows_failure = !meets_printed_limit(order, c.at_least);
    // Below 0 the limit is beside the point: the value and why it fails.
    if (rec.flag != 0 && !shows_failure && rule.negative && rec.value < 0.0) return value + rule.negative;
    return text;
}

// Why the cells of a case that need a ground reaction have none, by the cause that case shows: its
// sliding cell tells a base that lifts from a resultant outside the base; a reaction with a number left
// its checks without one only by being below 0 at the toe. One note a cause, naming its cases.
std::vector<std::string> reaction_notes(const ResultsTable& t) {
    enum Cause { lifted, outside, toe_negative, causes };
    static const char* const kTexts[causes][2] = {
        {"地盤反力を算定できません", "底面が浮き上がるため、底面に地盤反力が分布しません"},
        {"地盤反力を算定できません", "合力の作用位置が底面外のため、底面に地盤反力が分布しません"},
        {"端趾圧・せん断", "前趾の地盤反力が負のため、算定できません"},
    };
    std::string cases[causes];
    for (int c = 0; c < 2; ++c) {
        bool needs = false;
        for (const auto& row : t.value) needs = needs || row[c] == kNeedsReactionText;
        int cause = causes;
        if (t.value[kBearingLine][c] == kNoReactionText)
            cause = t.value[kSlidingLine][c] == kLiftedText ? lifted : outside;
        else if (needs)
            cause = toe_negative;
        if (cause == causes) continue;
        cases[cause] += (cases[cause].empty() ? "" : "・") + std::string(kCaseNames[c]);
    }
    std::vector<std::string> notes;
    for (int k = 0; k < causes; ++k)
        if (!cases[k].empty())
            notes.push_back(std::string(kTexts[k][0]) + "（" + cases[k] + "）：" + kTexts[k][1] +
                            "（地盤反力の帳票を参照）。");
    return notes;
}

}  // namespace

bool ReadCheckSummary(const std::filesystem::path& file, CheckSummaryCases& summary) {
    std::FILE* f = open_regular_file(file.c_str());
    if (!f) return false;
    const bool read = read_check_summary_lines(f, summary.data());
    std::fclose(f);
    return read;
}

std::optional<RunConditions> ReadRunConditions(const std::filesystem::path& folder,
                                               const DesignData& design) {
    std::vector<std::string> lines;
    if (!read_file_lines(WorkConditionsFile(folder, "CAL"), lines)) return std::nullopt;
    DesignData read = design;
    FieldReader conditions(std::move(lines), FieldReader::Lines::by_lines);
    if (!ReadConditionsFile(conditions, read)) return std::nullopt;
    RunConditions run{read.improve_type, read.seismic_sw, read.safety_fs};
    // The factors as the engines took them.
    for (auto& factors : run.safety_fs)
        for (double& fs : factors) fs = printed_factor(fs);
    return run;
}

CheckRow ResultsLineRecord(ResultsRow line, int improve_type) {
    static constexpr CheckRow kShown[kResultsRows] = {kSlidingRow,     kOverturningRow, kGroundReactionRow,
                                                      kToePressureRow, kShearRow,       kShortWallShearRow,
                                                      kPullOutRow};
    return line == kToePressureLine && improve_type == kTangentCircles ? kInternalStressRow : kShown[line];
}

namespace {

// The rows a run's summary fills, with the sign and the reason of each row of the window.
struct ShownRows {
    RowRule rules[kResultsRows];
    explicit ShownRows(int improve_type) {
        for (ResultsRow line : kResultsRowOrder) rules[line].record = ResultsLineRecord(line, improve_type);
        rules[kBearingLine].negative = "（反力が負）";
        if (rules[kToePressureLine].record == kToePressureRow)
            rules[kToePressureLine].negative = "（端趾圧が負）";
    }
};

// Whether the engine that fills a row of the window was reached: the external checks, then the internal
// ones.
bool row_reached(ResultsRow line, const RunStop* stop) {
    const int engine = line <= kBearingLine ? kDorivexPosition : kQuestalPosition;
    return !stop || stop->position > engine;
}

// The value cell of a row of a case whose engine was reached: its numbers, or what it holds in their
// place.
std::string value_cell(const CheckSummary& summary, ResultsRow line, const RowRule& rule,
                       double required_bearing) {
    const CheckRowView rec = check_row(summary, rule.record);
    if (not_made(rule, rec)) return kNotMadeText;
    if (rec.flag != 0 && same(rec.value, kNoCheckValue)) {
        // Sliding and overturning have no number only when the base lifts.
        if (line == kSlidingLine || line == kOverturningLine) return kLiftedText;
        const CheckRowView reaction = check_row(summary, kGroundReactionRow);
        // The internal stress with a reaction to work on: no columns carry it (a ratio of 0 or less).
        if (rule.record == kInternalStressRow && !same(reaction.value, kNoCheckValue) &&
            reaction.value >= 0.0)
            return kNoRatioText;
        // The reaction itself, or a value that needs one.
        return line == kBearingLine ? kNoReactionText : kNeedsReactionText;
    }
    if (rec.flag != 0 && line == kPullOutLine && same(rec.value, kNoSafetyFactorFound))
        return kNoFactorText + limit_text(rec.limit, 0, 3);
    if (rec.flag != 0 && line == kBearingLine && same(rec.limit, kNoCheckValue)) {
        // A reaction without a capacity: the bearing formula gives none for this base, or its required
        // factor of 0 gives none to any.
        return sets_requirement(required_bearing) ? kBeyondFormulaText : kZeroFactorBearingText;
    }
    // Satisfied without a factor: no level has a force that pushes the soil out.
    if (rec.flag == 0 && line == kPullOutLine && same(rec.value, kNoSafetyFactorFound))
        return kNothingPullsText;
    // A safety factor that fails against a required 0: the limit is beside the point (every factor meets
    // it), so the value and why it fails, in the room of the cell.
    if (rec.flag != 0 && kRowComparisons[rule.record].at_least &&
        required_factor_verdict(rec.value, rec.limit) == FactorVerdict::no_requirement)
        return checked_value_text(rec.value) + kZeroFactorText;
    return comparison(rule, rec);
}

// "－" in the rows and captions that the improvement shape and the seismic switch leave out.
void strike_rows_not_checked(ResultsTable& t, int improve_type, int seismic_sw) {
    if (seismic_sw == 0)
        for (int r = 0; r < kResultsRows; ++r) t.value[r][1] = t.verdict[r][1] = kNone;
    auto strike = [&t](std::initializer_list<ResultsRow> rows) {
        for (int r : rows)
            for (int c = 0; c < 2; ++c) t.value[r][c] = t.verdict[r][c] = kNone;
    };
    if (improve_type == kBlockForm) {
        t.label7 = "せん断";
        t.label8 = t.label12 = kNone;
        strike({kShortWallLine, kPullOutLine});
    } else if (improve_type == kTangentCircles) {
        t.label6 = "内部応力";
        t.label7 = t.label8 = t.label12 = kNone;
        strike({kShearLine, kShortWallLine, kPullOutLine});
    } else if (improve_type == kGridForm) {
        // The grid form checks no pull-out.
        t.label12 = kNone;
        strike({kPullOutLine});
    }
}

// "（常時・地震時）" of the cases in which one of the rows shows a cell that `shows` picks; "" for none.
template <typename Shows>
std::string cases_showing(const ResultsTable& t, std::initializer_list<ResultsRow> rows, Shows shows) {
    std::string cases;
    for (int c = 0; c < 2; ++c) {
        bool shown = false;
        for (int r : rows) shown = shown || shows(t.value[r][c]);
        if (shown) cases += (cases.empty() ? "" : "・") + std::string(kCaseNames[c]);
    }
    return cases.empty() ? cases : "（" + cases + "）";
}

std::string cases_showing(const ResultsTable& t, const std::string& text,
                          std::initializer_list<ResultsRow> rows) {
    return cases_showing(t, rows, [&text](const std::string& v) { return v == text; });
}

// The checks that show a cell that `shows` picks, each with the cases it shows it in; checks with the same
// cases share them: "滑動・転倒（常時・地震時）・支持力（地震時）". "" for none.
template <typename Shows>
std::string checks_with_their_cases(const ResultsTable& t,
                                    std::initializer_list<std::pair<ResultsRow, const char*>> rows,
                                    Shows shows) {
    std::vector<std::pair<std::string, std::string>> groups;  // cases, checks
    for (const auto& [r, name] : rows) {
        const std::string cases = cases_showing(t, {r}, shows);
        if (cases.empty()) continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == cases; });
        if (group == groups.end()) group = groups.insert(groups.end(), {cases, std::string()});
        group->second += (group->second.empty() ? "" : "・") + std::string(name);
    }
    std::string text;
    for (const auto& [cases, checks] : groups) text += (text.empty() ? "" : "・") + checks + cases;
    return text;
}

// The checks of the window that show a text, without their cases: "滑動・転倒".
std::string checks_showing(const ResultsTable& t, const std::string& text,
                           std::initializer_list<std::pair<ResultsRow, const char*>> rows) {
    std::string checks;
    for (const auto& [r, name] : rows)
        if (t.value[r][0] == text || t.value[r][1] == text)
            checks += (checks.empty() ? "" : "・") + std::string(name);
    return checks;
}

// Why the cells shown as not computed have no number, one note a reason, naming the checks and the cases
// that show it.
void add_notes(ResultsTable& t, const RunStop* stop) {
    if (stop) t.notes.push_back(RunStopText(*stop) + "中断のため未計算の検討は × で示します。");
    if (const std::string cases = cases_showing(t, kLiftedText, {kSlidingLine, kOverturningLine});
        !cases.empty())
        t.notes.push_back(
            checks_showing(t, kLiftedText, {{kSlidingLine, "滑動"}, {kOverturningLine, "転倒"}}) + cases +
            "：鉛直力の合計が０以下で底面が浮き上がるため、安全率を算定できません。");
    for (const std::string& note : reaction_notes(t)) t.notes.push_back(note);
    // Only a shear check that found no plane in the body is shown as not made.
    if (const std::string cases = cases_showing(t, kNotMadeText, {kShearLine, kShortWallLine});
        !cases.empty())
        t.notes.push_back("せん断" + cases +
                          "：改良体内にせん断面がないため、検討していません（せん断の帳票を参照）。");
    if (const std::string cases = cases_showing(t, kBeyondFormulaText, {kBearingLine}); !cases.empty())
        t.notes.push_back(
            "支持力" + cases +
            "：ｋ・Ｂ'／ｃ が４を超えるか改良体下端の粘着力 ｃ が０以下のため、実用式の適用範囲外で"
            "許容支持力を算定できません（支持力の帳票を参照）。");
    if (const std::string cases = cases_showing(t, kNoRatioText, {kToePressureLine}); !cases.empty())
        t.notes.push_back(
            "内部応力" + cases +
            "：改良率が０以下のため、改良柱体の応力度を算定できません（内部応力の帳票を参照）。");
    // A check whose required factor is 0, shown by the reason after its numbers: each such check with the
    // cases that hold the 0.
    if (const std::string checks =
            checks_with_their_cases(t,
                                    {{kSlidingLine, "滑動"},
                                     {kOverturningLine, "転倒"},
                                     {kBearingLine, "支持力"},
                                     {kPullOutLine, "抜け出し"}},
                                    [](const std::string& v) { return v.ends_with(kZeroFactorText); });
        !checks.empty())
        t.notes.push_back(checks +
                          "：所要安全率 ０ は何も要求しないため、所要安全率を入力するまで判定できず、"
                          "満足しないものとします（各帳票を参照）。");
    if (const std::string cases = cases_showing(t, kNothingPullsText, {kPullOutLine}); !cases.empty())
        t.notes.push_back(
            "抜け出し" + cases +
            "：どの検討深さにも無改良土を押し出す力がないため、抜け出しません（抜け出しの帳票を参照）"
            "。");
    if (const std::string cases = cases_showing(
            t, {kPullOutLine}, [](const std::string& v) { return v.starts_with(kNoFactorText); });
        !cases.empty())
        t.notes.push_back("抜け出し" + cases +
                          "：安全率を算定できません（理由は抜け出しの帳票と安定計算のまとめを参照）。");
}

}  // namespace

ResultsTable BuildResultsTable(const CheckSummaryCases* summary, int improve_type, int seismic_sw,
                               const RunStop* stop, const SafetyFactors* safety_fs) {
    ResultsTable t;
    if (!summary) {
        // Without a table the stop is still worth saying.
        if (stop) t.notes.push_back(RunStopText(*stop));
        return t;
    }
    const ShownRows shown(improve_type);
    for (int c = 0; c < 2; ++c) {
        // Without the run's factors, a bearing capacity without a limit is taken as one beyond the formula.
        const double required_bearing = safety_fs ? (*safety_fs)[c][kFsBearing] : 1.0;
        for (ResultsRow r : kResultsRowOrder) {
            if (!row_reached(r, stop)) {
                t.value[r][c] = "中断のため未計算";
                t.verdict[r][c] = "×";
                continue;
            }
            const RowRule& rule = shown.rules[r];
            t.value[r][c] = value_cell((*summary)[c], r, rule, required_bearing);
            t.verdict[r][c] = t.value[r][c] == kNotMadeText                     ? kNone
                              : check_row((*summary)[c], rule.record).flag == 0 ? "○"
                                                                                : "×";
        }
    }
    strike_rows_not_checked(t, improve_type, seismic_sw);
    add_notes(t, stop);
    return t;
}

}  // namespace kova
