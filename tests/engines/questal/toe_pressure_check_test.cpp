// The toe-pressure check: its term texts, the restraint options, the verdict at and beyond the limit and
// without a reaction, and the reports of the three options worked by hand.
#include "engines/questal/toe_pressure_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engines/common/check_summary.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/round_to_unit.h"
#include "engines/questal/internal_checks.h"
#include "engines/questal/questal_run.h"
#include "engines/questal/resultants_stage4.h"
#include "tests/engines/questal/questal_fixtures.h"

using namespace kova;
using namespace kova::engine;

namespace {
using namespace kova::test;

// Taken rows of γ' 10 and 1 m each, seabed at 0.
SeaOverburden metre_rows(int count) {
    SeaOverburden o;
    for (int k = 0; k < count; ++k) o.terms.push_back({10, 1});
    o.sum = 10.0 * count;
    return o;
}

TEST(ToePressureTerms, FourTermsATextAndTheTotalAfterTheLastTerm) {
    ToePressureInput in;
    in.overburden = metre_rows(0);
    ToePressureResult t = compute_toe_pressure(in);
    EXPECT_EQ(t.term_text[0], cp932(" ＝    0.000kN/㎡"));
    EXPECT_EQ(t.term_text[1], "");
    EXPECT_EQ(t.term_text[2], "");

    in.overburden = metre_rows(5);
    t = compute_toe_pressure(in);
    EXPECT_EQ(t.term_text[0], "10.000x 1.000+10.000x 1.000+10.000x 1.000+10.000x 1.000");
    EXPECT_EQ(t.term_text[1], cp932("+10.000x 1.000 ＝   50.000kN/㎡"));
    EXPECT_EQ(t.term_text[2], "");

    in.overburden = metre_rows(8);
    t = compute_toe_pressure(in);
    EXPECT_EQ(t.term_text[1],
              cp932("+10.000x 1.000+10.000x 1.000+10.000x 1.000+10.000x 1.000 ＝   80.000kN/㎡"));
    EXPECT_EQ(t.term_text[2], "");

    // Twenty rows: the third text takes every term from the ninth on, whole.
    in.overburden = metre_rows(20);
    t = compute_toe_pressure(in);
    std::string third;
    for (int k = 8; k < 20; ++k) third += "+10.000x 1.000";
    EXPECT_EQ(t.term_text[2], third + cp932(" ＝  200.000kN/㎡"));
}

TEST(ToePressureTerms, OnlyRowsAtOrBelowTheSeabedCountAndEachTermIsRounded) {
    auto row = [](double top, double gamma_sub) {
        LayerRow r{};
        r.top = top;
        r.gamma_sub = gamma_sub;
        return r;
    };
    LayerRow rows[5] = {row(-9.9996, 9), row(-10.5, 10), row(-11.0, 7.3333), row(-12.0, 0), row(-99, 5)};
    // Seabed -10.0001 rounds to -10.000.
    SeaOverburden o = sea_overburden(rows, 4, -10.0001);
    ASSERT_EQ(o.terms.size(), 3u);
    // 0.5004 x 9 = 4.5036 -> 4.504; 0.5 x 10 = 5; 1 x 7.3333 = 7.3333 -> 7.333.
    EXPECT_DOUBLE_EQ(o.sum, 4.504 + 5.0 + 7.333);
    EXPECT_DOUBLE_EQ(o.terms[0].thickness, -9.9996 + 10.5);

    rows[0].top = -9.9994;  // rounds to -9.999: above the seabed, the first row taken is -10.5
    EXPECT_EQ(sea_overburden(rows, 4, -10.0001).terms.size(), 2u);
    EXPECT_TRUE(sea_overburden(rows, 1, 0).terms.empty());
}

struct VerdictCase {
    int option;
    double q1;
    BaseBearing bearing;
    double allowable;
    bool out;
};

// Only σ above the allowable stress, or a base that does not bear, fails: a σ below 0 is a restraint
// beside the toe that exceeds the reaction, still within the allowable compression.
TEST(ToePressureVerdict, AboveTheLimitOrNoReactionFailsAndASigmaBelowZeroPasses) {
    const VerdictCase cases[] = {
        {1, 200, BaseBearing::bears, 200, false},      // equal to the limit: Ｏ.Ｋ.
        {1, 0, BaseBearing::bears, 200, false},        // no pressure at all still bears
        {1, 200.001, BaseBearing::bears, 200, true},   // above the limit
        {2, 100, BaseBearing::bears, 200, false},      // P 480.69: σ -380.69
        {2, 480.689, BaseBearing::bears, 200, false},  // σ -0.001
        {0, 10, BaseBearing::bears, 200, false},       // P 13.5 from the pressure at rest: σ -3.5
        {2, 680.691, BaseBearing::bears, 200, true},   // σ 200.001
        {1, -50, BaseBearing::behind_toe, 200, true},  // no reaction to work on
        {2, 500, BaseBearing::lifted, 200, true},      //
        {2, -100, BaseBearing::toe_lifts, 200, true},  //
    };
    for (const VerdictCase& v : cases) {
        ToePressureInput in;
        in.overburden = metre_rows(3);  // Σγ'h 30
        in.k0 = 0.45;                   // P 13.5 at rest
        in.passive_p = 480.69;
        in.option = v.option;
        in.q1[1] = v.q1;
        in.bearing[1] = v.bearing;
        in.allowable[1] = v.allowable;
        ToePressureResult t = compute_toe_pressure(in);
        const double p = v.option == 1 ? 0.0 : t.p;
        SCOPED_TRACE(testing::Message() << "option " << v.option << " q1 " << v.q1);
        EXPECT_EQ(t.sigma[1], v.bearing == BaseBearing::bears ? v.q1 - p : kResultNotComputed);
        EXPECT_EQ(t.out[1], v.out);
        // only a failure its comparison cannot show has a reason
        EXPECT_EQ(t.reason[1].empty(), v.bearing == BaseBearing::bears);
    }
}

TEST(ToePressureVerdict, OptionsSetPOnceForBothCases) {
    ToePressureInput in;
    in.overburden = metre_rows(3);  // Σγ'h 30
    in.k0 = 0.45;                   // P = 13.5
    in.q1[0] = 100;
    in.q1[1] = 120;
    in.passive_p = 17.25;
    const std::pair<int, double> options[] = {{0, 13.5}, {1, 0.0}, {2, 17.25}, {5, 17.25}};
    for (auto [option, p] : options) {
        in.option = option;
        ToePressureResult t = compute_toe_pressure(in);
        EXPECT_DOUBLE_EQ(t.sigma[0], 100 - p) << option;
        EXPECT_DOUBLE_EQ(t.sigma[1], 120 - p) << option;
    }
}

// The engine's data for the sample design; the seismic case allows 300.
void set_up_engine(QuestalRun& run, int toe_option) {
    design = DesignRecord{};
    design.seismic_sw = 2;
    design.file_title = "untitled";
    const int date[3] = {6, 3, 24}, time[3] = {8, 0, 0};
    std::memcpy(design.run_date.data(), date, sizeof date);
    std::memcpy(design.run_time.data(), time, sizeof time);
    design.soil_layer[kPassiveSide][0].top = -10;
    design.cst_value.RestPressureCoefficient = 0.5;
    design.cst_value.ToeRestraintOption = toe_option;
    design.allow_stress[kAllowCompressive][kNormalCase] = 200;
    design.allow_stress[kAllowCompressive][kSeismicCase] = 300;
    run = QuestalRun{};
    run.cal_ans.third = *sample_third_stage();
}

// The state file of the normal case: four sea-side rows; the row above the base (2) has the passive
// intensity `p` at its bottom, its neighbours other values.
std::string state_file(double p = 30.125) {
    std::string bytes(32684, '\0');
    auto put_int = [&](std::size_t at, std::int32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    auto put_double = [&](std::size_t at, double v) { std::memcpy(bytes.data() + at, &v, 8); };
    put_int(20, 4);
    const std::size_t passive = 27028, row = 112;
    put_double(passive + 1 * row + 40, 888);
    put_double(passive + 2 * row + 40, p);
    put_double(passive + 2 * row + 32, 777);  // the intensity at the top of that row
    put_double(passive + 3 * row + 40, 999);
    return bytes;
}

const char* const kHeader = "   6   3  24   8   0   0       untitled";

class ToePressureReport : public QuestalTest {};

TEST_F(ToePressureReport, RestPressureOptionPrintsTheTermsAndBothCases) {
    EngineFolder folder;
    set_up_engine(run, 0);
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
    }
    // Σγ'h = 10 x 2 + 9 x 3 = 47; P = 47 x 0.5 = 23.5; σ = 150.25 - 23.5 = 126.75 <= 200.
    EXPECT_TRUE(same_bytes(folder.read("DM007TAN.PDT"),
                           cp932_lines({"改良地盤の端趾圧      〈常  時〉", kHeader, "$1  JJ_TAN02.PFM",
                                        "00   150.250", "30  10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡",
                                        "31  ", "32  ", "10   0.5", "11    47.000", "12    23.500",
                                        "13   126.750", "01  ＜ ", "02   200.000", "03  Ｏ.Ｋ."})));
    // Seismic: σ = 330 - 23.5 = 306.5 > 300.
    EXPECT_TRUE(same_bytes(folder.read("DM107TAN.PDT"),
                           cp932_lines({"改良地盤の端趾圧      〈地震時〉", kHeader, "$1  JJ_TAN02.PFM",
                                        "00   330.000", "30  10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡",
                                        "31  ", "32  ", "10   0.5", "11    47.000", "12    23.500",
                                        "13   306.500", "01  ＞ ", "02   300.000", "03  ＯＵＴ"})));
    EXPECT_EQ(run.cal_ans.internal.toe_pressure[0], 126.75);
    EXPECT_EQ(run.cal_ans.internal.toe_pressure[1], 306.5);
    EXPECT_EQ(run.check_summary[0].value[kToePressureValue], 126.75);
    EXPECT_EQ(run.check_summary[0].limit[kToePressureLimit], 200);
    EXPECT_EQ(run.check_summary[0].flag[kToePressureRow], 0);
    EXPECT_EQ(run.check_summary[1].value[kToePressureValue], 306.5);
    EXPECT_EQ(run.check_summary[1].limit[kToePressureLimit], 300);
    EXPECT_EQ(run.check_summary[1].flag[kToePressureRow], 1);
}

// K0 is printed with the decimals P = K0 x Σγ'h needs to recompute: 0.45 x 47 = 21.15.
TEST_F(ToePressureReport, TheRestPressureCoefficientKeepsItsDecimals) {
    EngineFolder folder;
    set_up_engine(run, 0);
    design.cst_value.RestPressureCoefficient = 0.45;
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
    }
    EXPECT_NE(folder.read("DM007TAN.PDT").find(cp932_lines({"10  0.45", "11    47.000", "12    21.150"})),
              std::string::npos);
}

TEST_F(ToePressureReport, NoRestraintGoesFromQ1StraightToSigma) {
    EngineFolder folder;
    set_up_engine(run, 1);
    design.seismic_sw = 0;
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
    }
    EXPECT_TRUE(
        same_bytes(folder.read("DM007TAN.PDT"),
                   cp932_lines({"改良地盤の端趾圧      〈常  時〉", kHeader, "$1  JJ_TAN01.PFM",
                                "00   150.250", "13   150.250", "01  ＜ ", "02   200.000", "03  Ｏ.Ｋ."})));
    // Without a seismic case the seismic report, result and row stay as they were.
    EXPECT_FALSE(folder.exists("DM107TAN.PDT"));
    EXPECT_EQ(run.cal_ans.internal.toe_pressure[1], -9999.99);
    EXPECT_EQ(run.check_summary[1].value[kToePressureValue], 0);
    EXPECT_EQ(run.check_summary[1].limit[kToePressureLimit], 0);
}

TEST_F(ToePressureReport, PassiveOptionTakesTheNormalCaseIntensityAtTheBaseForBothCases) {
    EngineFolder folder;
    folder.put("DAT_PRN1.DAT", state_file());
    set_up_engine(run, 2);
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
    }
    // P = 30.125; σ = 150.25 - 30.125 = 120.125 and 330 - 30.125 = 299.875 <= 300.
    EXPECT_TRUE(same_bytes(
        folder.read("DM007TAN.PDT"),
        cp932_lines({"改良地盤の端趾圧      〈常  時〉", kHeader, "$1  JJ_TAN03.PFM", "00   150.250",
                     "12    30.125", "13   120.125", "01  ＜ ", "02   200.000", "03  Ｏ.Ｋ."})));
    EXPECT_TRUE(same_bytes(
        folder.read("DM107TAN.PDT"),
        cp932_lines({"改良地盤の端趾圧      〈地震時〉", kHeader, "$1  JJ_TAN03.PFM", "00   330.000",
                     "12    30.125", "13   299.875", "01  ＜ ", "02   300.000", "03  Ｏ.Ｋ."})));
    EXPECT_EQ(run.check_summary[1].flag[kToePressureRow], 0);
}

// A restraint of more decimals leaves σ with more than its page prints: the verdict table holds σ as the
// page printed it and judged it, so that the results window shows those digits, not the six decimals
// rounded again (120.1254996 would be held as 120.125500 and shown as 120.126 ≧ 120.125 beside ○).
TEST_F(ToePressureReport, ASigmaIsHeldAsItsPagePrintedIt) {
    EngineFolder folder;
    folder.put("DAT_PRN1.DAT", state_file(30.1245004));
    set_up_engine(run, 2);
    design.allow_stress[kAllowCompressive][kNormalCase] = 120.125;
    design.allow_stress[kAllowCompressive][kSeismicCase] = 299.875;
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
        write_check_summary(run.check_summary);
    }
    // σ = 150.25 - 30.1245004 = 120.1254996 and 330 - 30.1245004 = 299.8754996.
    EXPECT_NE(folder.read("DM007TAN.PDT")
                  .find(cp932_lines({"13   120.125", "01  ≦ ", "02   120.125", "03  Ｏ.Ｋ."})),
              std::string::npos);
    EXPECT_NE(folder.read("DM107TAN.PDT")
                  .find(cp932_lines({"13   299.875", "01  ≦ ", "02   299.875", "03  Ｏ.Ｋ."})),
              std::string::npos);
    const std::string table = folder.read("CAL_ANZ.DAT");
    EXPECT_NE(table.find("\r\n120.125000,120.125000,0\r\n"), std::string::npos);
    EXPECT_NE(table.find("\r\n299.875000,299.875000,0\r\n"), std::string::npos);
}

// The restraint of the passive option exceeding the reaction in the normal case: σ below 0 and
// within the allowable stress, a pass whose sign is the one its numbers satisfy; in the seismic case a
// base that does not bear, which fails with its reason.
TEST_F(ToePressureReport, ASigmaBelowZeroPassesAndNoReactionIsNoResult) {
    EngineFolder folder;
    folder.put("DAT_PRN1.DAT", state_file(480.69));
    set_up_engine(run, 2);
    run.cal_ans.third.external.ground_reaction[0][0] = 210.551;
    run.cal_ans.third.external.ground_reaction[1][0] = kResultNotComputed;
    run.cal_ans.third.reaction_width[1] = 0;
    run.bearing[1] = BaseBearing::behind_toe;
    {
        CurrentFolder here(folder);
        check_toe_pressure(run);
    }
    // σ = 210.551 - 480.69 = -270.139.
    EXPECT_TRUE(same_bytes(
        folder.read("DM007TAN.PDT"),
        cp932_lines({"改良地盤の端趾圧      〈常  時〉", kHeader, "$1  JJ_TAN03.PFM", "00   210.551",
                     "12   480.690", "13  -270.139", "01  ＜ ", "02   200.000", "03  Ｏ.Ｋ."})));
    EXPECT_TRUE(same_bytes(folder.read("DM107TAN.PDT"),
                           cp932_lines({"改良地盤の端趾圧      〈地震時〉", kHeader, "$1  JJ_TAN04.PFM",
                                        "02   300.000", "03  ＯＵＴ（合力の作用位置が底面外）"})));
    EXPECT_DOUBLE_EQ(run.check_summary[0].value[kToePressureValue], 210.551 - 480.69);
    EXPECT_EQ(run.check_summary[0].flag[kToePressureRow], 0);
    EXPECT_TRUE(run.row_state[0][kToePressureRow].reason.empty());
    EXPECT_EQ(run.check_summary[1].flag[kToePressureRow], 1);
    EXPECT_EQ(run.check_summary[1].value[kToePressureValue], kResultNotComputed);
    EXPECT_EQ(run.row_state[1][kToePressureRow].note, RowNote::not_computable);
}

// A σ equal to its allowable stress satisfies it, whichever way the rounded σ falls beside the typed
// decimal (210551 × 0.001 lies above 210.551), and an allowable stress with more decimals than three is
// printed and judged with them, so that sign and verdict follow from the printed numbers.
TEST_F(ToePressureReport, ASigmaEqualToItsLimitPassesAndALimitKeepsItsDigits) {
    const struct {
        double q1, allowable;
        const char* sign;
        const char* limit;
        const char* verdict;
        int flag;
    } cases[] = {
        {210.551, 210.551, "01  ≦ ", "02   210.551", "03  Ｏ.Ｋ.", 0},
        {160.551, 160.551, "01  ≦ ", "02   160.551", "03  Ｏ.Ｋ.", 0},
        {210.552, 210.551, "01  ＞ ", "02   210.551", "03  ＯＵＴ", 1},
        {183.0, 182.9996, "01  ＞ ", "02  182.9996", "03  ＯＵＴ", 1},
        {182.999, 182.9996, "01  ＜ ", "02  182.9996", "03  Ｏ.Ｋ.", 0},
        // Just under its three decimals, by less than a billionth but more than half a unit of the sixth:
        // printed with the six its verdict table holds.
        {752.206, 752.2059994, "01  ＞ ", "02  752.205999", "03  ＯＵＴ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EngineFolder folder;
        set_up_engine(run, 1);
        design.seismic_sw = 0;
        design.allow_stress[kAllowCompressive][kNormalCase] = c.allowable;
        // q1 as the external engine rounds it.
        run.cal_ans.third.external.ground_reaction[0][0] = round_to_unit(c.q1, 0.001, 0);
        {
            CurrentFolder here(folder);
            check_toe_pressure(run);
        }
        EXPECT_NE(folder.read("DM007TAN.PDT").find(cp932_lines({c.sign, c.limit, c.verdict})),
                  std::string::npos);
        EXPECT_EQ(run.check_summary[0].flag[kToePressureRow], c.flag);
    }
}

}  // namespace
