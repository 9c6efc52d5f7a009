// The stability summary of the three templates, with and without the seismic case; every line written
// out by hand from the check summary given.
#include "engines/questal/stability_summary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova;
using namespace kova::engine;

namespace {
using namespace kova::test;

// Builds the summary as the bytes the writer produces: it fills the design's title, run date and
// run time with fixed values so the header lines can be written out by hand, then captures what
// write_stability_summary_lines writes to the stream. With states left null, no row carries a
// note.
std::string summary(SummaryForm form, const CheckSummary cases[2], bool seismic,
                    const RowState (*states)[kCheckRows] = nullptr) {
    design.file_title = "untitled";
    // The six integers are copied raw into run_date and run_time. head expects each of them in its
    // own right-aligned four-column field, in this order.
    const int date[3] = {6, 3, 24}, time[3] = {8, 0, 0};
    std::memcpy(design.run_date.data(), date, sizeof date);
    std::memcpy(design.run_time.data(), time, sizeof time);
    // Only what the writer puts on the stream is compared. The design fields set above matter only
    // through the header lines.
    return written([&](std::FILE* f) { write_stability_summary_lines(f, form, cases, seismic, states); });
}

// Gives the three lines every template starts with: the heading, the run numbers followed by the
// file title, and the template's own line. They must match what summary sets byte for byte.
std::vector<std::string> head(const char* template_line) {
    return {"安定計算結果            ", "   6   3  24   8   0   0       untitled", template_line};
}

// Joins expected line lists. The left list is taken by value, so the caller's list is left as it
// was.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Zeroes every value, limit and flag, so a row a test leaves alone reads as 0 and unflagged. When
// the seismic case is shown, those zeros print as 0.000, or as 0.0 in the one-decimal limit
// fields.
CheckSummary zero() {
    CheckSummary s;
    std::memset(&s, 0, sizeof s);
    return s;
}

// Normal case: overturning fails; the shear row was filled by no check (the block form's without a plane).
CheckSummary normal_case() {
    CheckSummary s = zero();
    s.value[kSlidingValue] = 1.5;
    s.limit[kSlidingLimit] = 1.2;
    s.value[kOverturningValue] = 1.1;
    s.limit[kOverturningLimit] = 1.2;
    // The flag alone puts OUT on the overturning verdict. Comparing 1.1 against 1.2 separately
    // prints the sign ＜.
    s.flag[kOverturningRow] = 1;
    s.value[kGroundReactionValue] = 250.5;
    s.limit[kBearingLimit] = 300.25;
    s.value[kToePressureValue] = 126.75;
    s.limit[kToePressureLimit] = 200;
    return s;
}

TEST(StabilitySummary, BlockFormWithBothCases) {
    CheckSummary cases[2] = {normal_case(), zero()};
    CheckSummary& e = cases[1];
    e.value[kSlidingValue] = 0.9;
    e.limit[kSlidingLimit] = 1.0;
    e.flag[kSlidingRow] = 1;
    e.value[kOverturningValue] = 1.3;
    e.limit[kOverturningLimit] = 1.1;
    e.value[kGroundReactionValue] = 400;
    e.limit[kBearingLimit] = 350;
    e.flag[kGroundReactionRow] = 1;
    e.value[kToePressureValue] = 310;
    e.limit[kToePressureLimit] = 300;
    e.flag[kToePressureRow] = 1;
    e.value[kShearValue] = 50.5;
    e.limit[kShearLimit] = 60;
    // States default-construct with no note. Only the normal shear row is marked not made, so its
    // value and limit print as dashes, its verdict carries the not-made note and its sign is a
    // dash. The seismic shear row still prints 50.500 against 60.
    RowState states[2][kCheckRows];
    states[0][kShearRow].note = RowNote::not_made;
    // Lines come in the writer's order: values and limits, then verdicts, then relation signs,
    // first for the normal case and then the seismic one. The sign compares value with limit
    // whatever the verdict, so seismic sliding 0.9 against 1.0 gives ＜ and the ground reaction 400
    // against 350 gives ≧. Each limit keeps its row's own format: 1.2, 300.250, 200.
    EXPECT_TRUE(same_bytes(
        summary(SummaryForm::block, cases, true, states),
        cp932_lines(head("$1  CAL_ANS1.PFM") +
                    std::vector<std::string>{
                        "00     1.500", "01   1.2",     "03     1.100", "04   1.2",     "06   250.500",
                        "07   300.250", "09   126.750", "10    200",    "12        ―",  "13     ―",
                        "02  ",         "05  OUT",      "08  ",         "11  ",         "14  検討なし",
                        "40   ≧",       "41   ＜",      "42   ＜",      "43   ＜",      "44   ―",
                        "23     0.900", "24   1.0",     "26     1.300", "27   1.1",     "29   400.000",
                        "30   350.000", "32   310.000", "33    300",    "35    50.500", "36     60",
                        "25  OUT",      "28  ",         "31  OUT",      "34  OUT",      "37  ",
                        "45   ＜",      "46   ≧",       "47   ≧",       "48   ≧",       "49   ＜"})));
}

TEST(StabilitySummary, WallFormWithoutSeismicCaseLeavesTheSeismicValueFieldsEmpty) {
    CheckSummary cases[2] = {normal_case(), zero()};
    CheckSummary& n = cases[0];
    n.value[kShearValue] = 95;
    n.limit[kShearLimit] = 100;
    // The flagged short-wall shear of 180.25 puts OUT on verdict 17 and prints ≧ at sign 55. The
    // shear row, 95 against 100, prints ＜ at 54 with no OUT.
    n.value[kShortWallShearValue] = 180.25;
    n.flag[kShortWallShearRow] = 1;
    n.value[kPullOutValue] = 1.35;
    // The short-wall bottom and the pull-out level print in fields 19 and 20 with three decimals.
    // They have no sign or verdict of their own, and both are written before the pull-out value in
    // 18.
    n.value[kShortWallBottomValue] = -12.5;
    n.value[kPullOutLevelValue] = -14.75;
    n.limit[kPullOutLimit] = 1.2;
    cases[1].flag[kSlidingRow] = 1;  // never shown without the seismic case
    // Without the seismic case, each seismic field of the wall template is written as its number
    // and two blanks, in the writer's order (42 and 43 before 41). The seismic sliding flag set
    // above adds no OUT anywhere.
    EXPECT_TRUE(same_bytes(
        summary(SummaryForm::wall, cases, false),
        cp932_lines(
            head("$1  CAL_ANS2.PFM") +
            std::vector<std::string>{
                "00     1.500", "01   1.2",     "03     1.100", "04   1.2",  "06   250.500", "07   300.250",
                "09   126.750", "10    200",    "12    95.000", "13    100", "15   180.250", "16    100",
                "19   -12.500", "20   -14.750", "18     1.350", "21   1.2",  "02  ",         "05  OUT",
                "08  ",         "11  ",         "14  ",         "17  OUT",   "22  ",         "50   ≧",
                "51   ＜",      "52   ＜",      "53   ＜",      "54   ＜",   "55   ≧",       "56   ≧",
                "23  ",         "24  ",         "26  ",         "27  ",      "29  ",         "30  ",
                "32  ",         "33  ",         "35  ",         "36  ",      "38  ",         "39  ",
                "42  ",         "43  ",         "41  ",         "44  "})));
}

TEST(StabilitySummary, TangentCirclesShowTheInternalStressInPlaceOfTheToePressure) {
    CheckSummary cases[2] = {normal_case(), zero()};
    // The circle template puts the internal stress into fields 09 and 10 and into the fourth sign
    // slot, where the other rows use ＜ and ≧. Here it prints ≦ for 850.5 against 1000, and ＞ for
    // the flagged seismic 1200 against 1000. This template has no shear fields.
    cases[0].value[kInternalStressValue] = 850.5;
    cases[0].limit[kInternalStressLimit] = 1000;
    cases[1].value[kInternalStressValue] = 1200;
    cases[1].limit[kInternalStressLimit] = 1000;
    cases[1].flag[kInternalStressRow] = 1;
    // With the seismic case shown, the rows left zeroed print as 0.000 and 0.0 rather than blanks.
    // Only the flagged internal stress gets OUT.
    EXPECT_TRUE(same_bytes(
        summary(SummaryForm::circle, cases, true),
        cp932_lines(head("$1  CAL_ANS3.PFM") +
                    std::vector<std::string>{"00     1.500", "01   1.2",     "03     1.100", "04   1.2",
                                             "06   250.500", "07   300.250", "09   850.500", "10   1000",
                                             "02  ",         "05  OUT",      "08  ",         "11  ",
                                             "40   ≧",       "41   ＜",      "42   ＜",      "43   ≦",
                                             "23     0.000", "24   0.0",     "26     0.000", "27   0.0",
                                             "29     0.000", "30     0.000", "32  1200.000", "33   1000",
                                             "25  ",         "28  ",         "31  ",         "34  OUT",
                                             "45   ≧",       "46   ≧",       "47   ≦",       "48   ＞"})));
}

// Rows whose check was not made, given up, or left without a reaction to work on say so in place of
// their numbers; a failure the numbers do not show gives its reason; a limit keeps its decimals.
TEST(StabilitySummary, RowsNotMadeGivenUpOrNotComputableSaySo) {
    CheckSummary cases[2] = {normal_case(), zero()};
    CheckSummary& n = cases[0];
    n.limit[kSlidingLimit] = 1.25;             // printed as it is, not as 1.2
    // The reaction, its bearing limit and the toe pressure all carry -9999.99 and are flagged. The
    // row states below decide how each of them prints.
    n.value[kGroundReactionValue] = -9999.99;  // no reaction
    n.limit[kBearingLimit] = -9999.99;
    n.flag[kGroundReactionRow] = 1;
    n.value[kToePressureValue] = -9999.99;
    n.flag[kToePressureRow] = 1;
    // The value prints with its sign as -130.000, and the sign line compares it raw, giving ＜
    // against 120. The verdict therefore gives the absolute value, 130.000 > 120, as its reason,
    // since the printed numbers alone would read as passing.
    n.value[kShearValue] = -130;  // acting the other way, beyond the allowable
    n.limit[kShearLimit] = 120;
    n.flag[kShearRow] = 1;
    // A pull-out value of 9999.999 with a not-completed note prints the not-computable text in
    // field 18. In this case the short-wall bottom and level fields 19 and 20 print dashes, and
    // sign 56 is blank.
    n.value[kPullOutValue] = 9999.999;
    n.limit[kPullOutLimit] = 1.2;
    n.flag[kPullOutRow] = 1;
    RowState states[2][kCheckRows];
    // A not-computable note puts the not-computable text in place of the value and adds the given
    // reason after OUT on the verdict. The bearing limit of -9999.99 prints as a dash while the
    // toe-pressure limit 200 still prints, and signs 52 and 53 are left blank.
    states[0][kGroundReactionRow] = {RowNote::not_computable, kova::test::cp932("合力の作用位置が底面外")};
    states[0][kToePressureRow] = {RowNote::not_computable, kova::test::cp932("合力の作用位置が底面外")};
    // The short-wall shear row, not made, prints dashes for value and limit, the not-made note on
    // verdict 17 and a dash at sign 55, even though normal_case left its flag clear.
    states[0][kShortWallShearRow].note = RowNote::not_made;
    // A not-completed note gives OUT followed by its reason on verdict 22, although no number is
    // shown to fail.
    states[0][kPullOutRow] = {RowNote::not_completed, kova::test::cp932("受働と主働の土層が合わない")};
    EXPECT_TRUE(same_bytes(
        summary(SummaryForm::wall, cases, false, states),
        cp932_lines(head("$1  CAL_ANS2.PFM") + std::vector<std::string>{"00     1.500",
                                                                        "01  1.25",
                                                                        "03     1.100",
                                                                        "04   1.2",
                                                                        "06  算定できません",
                                                                        "07        ―",
                                                                        "09  算定できません",
                                                                        "10    200",
                                                                        "12  -130.000",
                                                                        "13    120",
                                                                        "15        ―",
                                                                        "16     ―",
                                                                        "19        ―",
                                                                        "20        ―",
                                                                        "18  算定できません",
                                                                        "21   1.2",
                                                                        "02  ",
                                                                        "05  OUT",
                                                                        "08  OUT 合力の作用位置が底面外",
                                                                        "11  OUT 合力の作用位置が底面外",
                                                                        "14  OUT ｜τ｜ ＝ 130.000 ＞ 120",
                                                                        "17  検討なし",
                                                                        "22  OUT 受働と主働の土層が合わない",
                                                                        "50   ≧",
                                                                        "51   ＜",
                                                                        "52   ",
                                                                        "53   ",
                                                                        "54   ＜",
                                                                        "55   ―",
                                                                        "56   ",
                                                                        "23  ",
                                                                        "24  ",
                                                                        "26  ",
                                                                        "27  ",
                                                                        "29  ",
                                                                        "30  ",
                                                                        "32  ",
                                                                        "33  ",
                                                                        "35  ",
                                                                        "36  ",
                                                                        "38  ",
                                                                        "39  ",
                                                                        "42  ",
                                                                        "43  ",
                                                                        "41  ",
                                                                        "44  "})));
}

// A reaction held against a capacity the bearing formula could not give, and a pull-out check that
// nothing pushes: the one fails with its reason and no sign, the other is satisfied and says why.
TEST(StabilitySummary, ACapacityWithoutANumberAndNothingPullingOutSaySo) {
    CheckSummary cases[2] = {normal_case(), zero()};
    CheckSummary& n = cases[0];
    n.value[kGroundReactionValue] = 264.519;
    // A limit_not_computable note keeps the reaction 264.519 in field 06. The limit field gets the
    // not-computable text, the verdict gets OUT with the reason but no relation, and sign 52 stays
    // blank.
    n.limit[kBearingLimit] = kNoCheckValue;
    n.flag[kGroundReactionRow] = 1;
    // kNoSafetyFactorFound together with the nothing_acts note below prints the pull-out value 18
    // and level 20 as dashes. The short-wall bottom of -11 still prints as -11.000 in field 19.
    n.value[kPullOutValue] = kNoSafetyFactorFound;
    n.value[kShortWallBottomValue] = -11;
    n.value[kPullOutLevelValue] = -20;
    n.limit[kPullOutLimit] = 1.2;
    RowState states[2][kCheckRows];
    states[0][kGroundReactionRow] = {RowNote::limit_not_computable, kova::test::cp932("実用式の適用範囲外")};
    states[0][kShearRow].note = RowNote::not_made;
    states[0][kShortWallShearRow].note = RowNote::not_made;
    // A nothing_acts note puts only its reason on verdict 22, with no OUT, since the check is
    // satisfied. Its sign 56 is blank, while the not-made short-wall row beside it shows a dash at
    // 55.
    states[0][kPullOutRow] = {RowNote::nothing_acts, kova::test::cp932("押し出す力がない")};
    // The blank seismic block of the wall template, in the same order as in the wall test without
    // the seismic case. It is appended after the normal lines.
    const std::vector<std::string> seismic_fields = {"23  ", "24  ", "26  ", "27  ", "29  ", "30  ",
                                                     "32  ", "33  ", "35  ", "36  ", "38  ", "39  ",
                                                     "42  ", "43  ", "41  ", "44  "};
    // The comparison is byte for byte after CP932 encoding, so the column widths, the line order
    // and every blank must match exactly.
    EXPECT_TRUE(same_bytes(summary(SummaryForm::wall, cases, false, states),
                           cp932_lines(head("$1  CAL_ANS2.PFM") +
                                       std::vector<std::string>{"00     1.500",
                                                                "01   1.2",
                                                                "03     1.100",
                                                                "04   1.2",
                                                                "06   264.519",
                                                                "07  算定できません",
                                                                "09   126.750",
                                                                "10    200",
                                                                "12        ―",
                                                                "13     ―",
                                                                "15        ―",
                                                                "16     ―",
                                                                "19   -11.000",
                                                                "20        ―",
                                                                "18        ―",
                                                                "21   1.2",
                                                                "02  ",
                                                                "05  OUT",
                                                                "08  OUT 実用式の適用範囲外",
                                                                "11  ",
                                                                "14  検討なし",
                                                                "17  検討なし",
                                                                "22  押し出す力がない",
                                                                "50   ≧",
                                                                "51   ＜",
                                                                "52   ",
                                                                "53   ＜",
                                                                "54   ―",
                                                                "55   ―",
                                                                "56   "} +
                                       seismic_fields)));
}

}  // namespace
