// The calculation sections of the seismic report written in-process: the apparent seismic coefficient
// tables, the clay-zone tables, the residual water page and the liquefaction tables, each expected line
// worked out by hand from its format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/apparent_seismic_sections.h"
#include "engines/seluvot/liquefaction_sections.h"
#include "engines/seluvot/pressure_coefficients.h"
#include "engines/seluvot/seluvot_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;

namespace {
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::written;
using Lines = std::vector<std::string>;

// The field line of a table, found by its key ("04  ", "$R  ").
std::string field(const Lines& lines, const std::string& key) {
    // The prefix test rfind(key, 0) == 0 matches only at the start of a line; the first match
    // wins, so with several rows the field of the first row is returned.
    for (const std::string& l : lines)
        if (l.rfind(key, 0) == 0) return l;
    // A missing key returns this placeholder, so a failed EXPECT_EQ shows readable text instead of
    // reading past the end.
    return "(none)";
}

// The single layer runs from -2.0 to -5.0; row 1 is counted but left as reset, and k is placed at
// both ends along with the chosen kind marker.
void one_land_row_with_k(SeluvotRun& run, double k, kova::SeismicCoefKind marker) {
    reset_report_state(run);
    design.seismic_coef.design_ep = 0.15;
    design.tide_level[kRwl] = 5.0;
    run.active_seabed_level = -20.0;
    design.seismic_opt[kClayZoneMethod] = 1;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 2;
    land_row(run, 0, -2.0, 3.0, 30.0, 10.0);
    run.earth_pressure.land_rows[0].gamma_sat = 20.0;
    run.earth_pressure.land_rows[0].layer_k[0] = run.earth_pressure.land_rows[0].layer_k[1] = k;
    run.earth_pressure.land_rows[0].k_kind[0] = run.earth_pressure.land_rows[0].k_kind[1] = marker;
}

class ApparentSeismicTables : public SeluvotTest {};

// With the custom rounding, 0.234 becomes 0.25, and the angle 14.0 is atan 0.25 rather than atan
// 0.234 (13.2), so the angle is taken after rounding.
TEST_F(ApparentSeismicTables, AComputedCoefficientIsRoundedByTheCustomMethod) {
    one_land_row_with_k(run, 0.234, kova::kApparentSeismicCoef);
    design.seismic_opt[kApparentSeismicMethod] = 1;
    design.cst_value.SeismicRoundingMethod = 1;
    // With one layer row and a count of 2, the table has "$R  9", that is 3 per counted row plus
    // 3.
    const Lines expected = {
        "$R  9",      "$T  ",           "$0  HYOJN1.PFM", "99  1) 主働側", "98    0.15", "$H  HYOJN_HD.PFM",
        "98    0.15", "$0  HYOJN2.PFM", "00   -2.000",    "01   -5.000",   "02   3.000", "03    20.000",
        "04    0.25", "05    0.25",     "06    14.0",     "07    14.0",    "$H  ",       "$L  "};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_active_apparent_seismic(run, f); }), expected);

    struct Case {
        int method, rounding;
        kova::SeismicCoefKind marker;
        const char* k;
    };
    const Case cases[] = {
        {1, 0, kova::kApparentSeismicCoef, "04    0.23"},  // to 0.01
        {0, 1, kova::kApparentSeismicCoef, "04    0.23"},  // entered directly: the format alone
        {1, 1, kova::kDesignSeismicCoef, "04    0.23"},    // the in-air coefficient is never rounded
        {3, 1, kova::kApparentSeismicCoef, "08    0.25"},  // Arai and Yokoi: in field 08
    };
    // The state is rebuilt for each case, so the method and rounding set by the case before do not
    // carry over.
    for (const Case& c : cases) {
        one_land_row_with_k(run, 0.234, c.marker);
        design.seismic_opt[kApparentSeismicMethod] = c.method;
        design.cst_value.SeismicRoundingMethod = c.rounding;
        const Lines lines = written_lines([this](std::FILE* f) { write_active_apparent_seismic(run, f); });
        // Only the line whose four-character key matches the case is checked, which is 04 for most
        // methods and 08 for method 3.
        EXPECT_EQ(field(lines, std::string(c.k).substr(0, 4)), c.k) << c.method << c.rounding << c.marker;
    }
}

// Row 0 wholly above the R.W.L. (1.0), row 1 with its top on it.
void rows_around_the_residual_water(SeluvotRun& run) {
    reset_report_state(run);
    design.seismic_coef.design_ep = 0.15;
    design.water_gamma = 10.0;
    design.tide_level[kRwl] = 1.0;
    run.active_seabed_level = -20.0;
    design.seismic_opt[kClayZoneMethod] = 1;
    design.seismic_opt[kRwlCoefficientOption] = 1;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 3;
    // Row 0 runs from 5.0 to 3.0 and row 1 from 1.0 to -3.0; the bottoms are expected as top minus
    // thickness, not as the top of the next row.
    land_row(run, 0, 5.0, 2.0, 30.0, 18.0);
    land_row(run, 1, 1.0, 4.0, 30.0, 10.0);
    run.earth_pressure.land_rows[2].top = -3.0;
    LandWorkRow* r = run.earth_pressure.land_rows;
    r[0].gamma_sat = 19.0, r[1].gamma_sat = 20.0;
    r[0].overburden[1] = 36.0;
    r[1].overburden[0] = 36.0, r[1].overburden[1] = 76.0;
    // 36.0 is expected as "97    36.000" in the header of the method 3 table.
    r[1].ovb_above_rwl = 36.0;
    // In the method 2 table, "09    40.000" equals this depth of 4.0 times water_gamma 10.0, and
    // field 08 is 0.000.
    r[1].water_depth[1] = 4.0;
    for (int i = 0; i < 2; ++i) r[i].surcharge[0] = r[i].surcharge[1] = 10.0;
    r[0].layer_k[0] = r[0].layer_k[1] = 0.15;
    r[0].k_kind[0] = r[0].k_kind[1] = kova::kDesignSeismicCoef;
    r[1].layer_k[0] = 0.2, r[1].layer_k[1] = 0.25;
    r[1].k_kind[0] = r[1].k_kind[1] = kova::kApparentSeismicCoef;
}

TEST_F(ApparentSeismicTables, TheResidualWaterLevelDashesKButNeverTheAngle) {
    const Lines head_rows = {"$0  ARAYOKO1.PFM"};
    struct Case {
        int method;
        Lines expected;
    };
    // In every method, a k at or above the R.W.L. is dashed while its angle is still printed: atan
    // 0.15 gives 8.5 for row 0, and row 1 keeps 11.3 beside its dashed top k.
    const Case cases[] = {
        {3,
         {"$R  12",
          "$T  ",
          "$0  ARAYOKO1.PFM",
          "99  1) 主働側",
          "98    0.15",
          "97    36.000",
          "$H  ARAYOKOH.PFM",
          "98    0.15",
          "97    36.000",
          "$0  ARAYOKO2.PFM",
          "00    5.000",
          "01    3.000",
          "02   2.000",
          "03    19.000",
          "04    18.000",
          "05  ────",
          "06  ────",
          "07     10.00",
          "08  ───",
          "09  ───",
          "10     8.5",
          "11     8.5",
          "$0  ARAYOKO2.PFM",
          "00    1.000",
          "01   -3.000",
          "02   4.000",
          "03    20.000",
          "04    10.000",
          "05     0.000",
          "06     0.000",
          "07     10.00",
          "08  ───",
          "09    0.25",
          "10    11.3",
          "11    14.0",
          "$0  ARAYOKO3.PFM",
          "$H  ",
          "$L  "}},
        {2, {"$R  12",           "$T  ",         "$0  NIKEN1.PFM", "99  1) 主働側", "98    0.15",
             "$H  NIKEN_HD.PFM", "98    0.15",   "$0  NIKEN2.PFM", "00    5.000",   "01    3.000",
             "02   2.000",       "03    18.000", "04     0.000",   "05    36.000",  "06     10.00",
             "07     10.00",     "08  ────",     "09  ────",       "10  ───",       "11  ───",
             "12     8.5",       "13     8.5",   "$0  NIKEN2.PFM", "00    1.000",   "01   -3.000",
             "02   4.000",       "03    10.000", "04    36.000",   "05    76.000",  "06     10.00",
             "07     10.00",     "08     0.000", "09    40.000",   "10    0.20",    "11    0.25",
             "12    11.3",       "13    14.0",   "$H  ",           "$L  "}},
        {1, {"$R  12",        "$T  ",           "$0  HYOJN1.PFM",
             "99  1) 主働側", "98    0.15",     "$H  HYOJN_HD.PFM",
             "98    0.15",    "$0  HYOJN2.PFM", "00    5.000",
             "01    3.000",   "02   2.000",     "03    19.000",
             "04  ───",       "05  ───",        "06     8.5",
             "07     8.5",    "$0  HYOJN2.PFM", "00    1.000",
             "01   -3.000",   "02   4.000",     "03    20.000",
             "04  ───",       "05    0.25",     "06    11.3",
             "07    14.0",    "$H  ",           "$L  "}},
    };
    // Each method starts from a fresh state, and the method number is printed when a case fails.
    for (const Case& c : cases) {
        rows_around_the_residual_water(run);
        design.seismic_opt[kApparentSeismicMethod] = c.method;
        EXPECT_EQ(written_lines([this](std::FILE* f) { write_active_apparent_seismic(run, f); }), c.expected)
            << c.method;
    }
}

// With no layer rows set, the frame is still written with "$R  6" (3 per counted row plus 3 for a
// count of 1), but no HYOJN2 row appears.
TEST_F(ApparentSeismicTables, ASideWithoutLayerRowsKeepsItsFrame) {
    reset_report_state(run);
    design.seismic_coef.design_ep = 0.15;
    design.seismic_opt[kApparentSeismicMethod] = 1;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 1;
    const Lines expected = {"$R  6",         "$T  ",       "$0  HYOJN1.PFM",
                            "99  2) 受働側", "98    0.15", "$H  HYOJN_HD.PFM",
                            "98    0.15",    "$H  ",       "$L  "};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_passive_apparent_seismic(run, f); }), expected);
}

TEST_F(ApparentSeismicTables, SeaRowsOnTheLowWaterLevelAreDashedInTheGeneralTableOnly) {
    reset_report_state(run);
    design.seismic_coef.design_ep = 0.15;
    design.tide_level[kLwl] = 0.0;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    // The top 0.0 lies on the LWL of 0.0, which is what dashes field 04 in the method 1 table.
    sea_row(run, 0, 0.0, 6.0, 30.0, 9.0);
    run.earth_pressure.sea_rows[1].top = -6.0;
    run.earth_pressure.sea_rows[0].layer_k[0] = 0.3, run.earth_pressure.sea_rows[0].layer_k[1] = 0.31;
    run.earth_pressure.sea_rows[0].theta[0] = 0.2915,
    run.earth_pressure.sea_rows[0].theta[1] = 0.3004;  // 16.70 and 17.21 degrees
    design.seismic_opt[kApparentSeismicMethod] = 1;
    Lines lines = written_lines([this](std::FILE* f) { write_passive_apparent_seismic(run, f); });
    // Only the top k is dashed; the bottom k 0.31 and both angles from theta (16.7, 17.2) are
    // still written.
    EXPECT_EQ(field(lines, "04  "), "04  ───");
    EXPECT_EQ(field(lines, "05  "), "05    0.31");
    EXPECT_EQ(field(lines, "06  "), "06    16.7");
    EXPECT_EQ(field(lines, "07  "), "07    17.2");
    // The method 3 table shows the same top k of 0.30 in field 08 without a dash.
    design.seismic_opt[kApparentSeismicMethod] = 3;
    lines = written_lines([this](std::FILE* f) { write_passive_apparent_seismic(run, f); });
    EXPECT_EQ(field(lines, "08  "), "08    0.30");
}

// Clay rows below a sand row that ends 2 m above the seabed S = -8: one straddling S, one ending on S - 10.
void clay_band_rows(SeluvotRun& run) {
    reset_report_state(run);
    design.water_gamma = 10.0;
    design.tide_level[kRwl] = 1.0;
    run.active_seabed_level = -8.0;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 4;
    // The rows are sand from 3.0 to -6.0, clay from -6.0 to -10.0 (across S = -8), clay from -10.0
    // to -18.0 (ending on S - 10), and a closing top of -18.0.
    land_row(run, 0, 3.0, 9.0, 30.0, 18.0);
    land_row(run, 1, -6.0, 4.0, 0.0, 7.0);
    land_row(run, 2, -10.0, 8.0, 0.0, 7.0);
    run.earth_pressure.land_rows[3].top = -18.0;
    for (int i = 1; i <= 2; ++i) {
        run.earth_pressure.land_rows[i].zone_k[0] = 0.25;
        run.earth_pressure.land_rows[i].zone_theta[0] = 0.2450;  // 14.037 degrees
        run.earth_pressure.land_rows[i].zone_overburden[0] = 80.0;
    }
    run.earth_pressure.land_rows[1].layer_k[0] = 0.2, run.earth_pressure.land_rows[1].layer_k[1] = 0.22;
    run.earth_pressure.land_rows[2].layer_k[0] = 0.22, run.earth_pressure.land_rows[2].layer_k[1] = 0.3;
}

class SeismicInterpolation : public SeluvotTest {};

TEST_F(SeismicInterpolation, InterpolatedKDashesTheStraddlingTopAndTheBottomOnSMinus10) {
    clay_band_rows(run);
    design.seismic_opt[kClayZoneMethod] = 3;
    // Both clay rows show zone_k 0.25 in field 02; row 1 dashes its top k and shows its bottom
    // 0.22, and row 2 shows its top 0.22 and dashes the bottom that lies on S - 10.
    const Lines expected = {"$R  9",           "$0  HOKAN01.PFM", "$0  HOKAN02.PFM", "00   -6.00",
                            "01  -10.00",      "02      0.25",    "03  ─────",       "04        0.22",
                            "$0  HOKAN02.PFM", "00  -10.00",      "01  -18.00",      "02      0.25",
                            "03        0.22",  "04  ─────"};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_seismic_interpolation(run, f, 2); }), expected);
}

TEST_F(SeismicInterpolation, InterpolatedIntensitiesTakeTheWaterFromTheCrestWhenAsked) {
    clay_band_rows(run);
    design.seismic_opt[kClayZoneMethod] = 2;
    design.seismic_opt[kApparentSeismicMethod] = 2;
    design.cst_value.NikenResidualWaterOption = 1;
    // With rwl_row 0, the option set above measures the depth from the crest 3.0.
    run.earth_pressure.rwl_row =
        0;  // the land starts below the residual water: its depth counts from the crest, 3.0
    const Lines row = {"$0  HOKAN22.PFM", "00   -6.00", "01  -10.00", "02    80.000",
                       "03   110.000",    "04    0.25", "05    14.0"};
    Lines expected = {"$R  10", "$0  HOKAN21.PFM"};
    kova::test::append(expected, row);
    const Lines lines = written_lines([this](std::FILE* f) { write_seismic_interpolation(run, f, 2); });
    // 16 lines are two header lines plus seven per clay row; only the first nine, the header and
    // row 1, are compared in full.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9), expected);
    // Measuring from the R.W.L. at 1.0 instead of the crest at 3.0 removes 2 m times water_gamma
    // 10.0, so field 03 falls from 110.000 to 90.000.
    design.cst_value.NikenResidualWaterOption = 0;  // from the residual water level, 1.0
    EXPECT_EQ(field(written_lines([this](std::FILE* f) { write_seismic_interpolation(run, f, 2); }), "03  "),
              "03    90.000");
}

// One clay row runs from the seabed -6.0 down to -18.0, which is the seabed minus 10.
void one_clay_row_in_the_band(SeluvotRun& run) {
    reset_report_state(run);
    run.active_seabed_level = -6.0;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 2;
    land_row(run, 0, -6.0, 12.0, 0.0, 7.0);
    run.earth_pressure.land_rows[1].top = -18.0;
    LandWorkRow& r = run.earth_pressure.land_rows[0];
    r.surcharge[0] = r.surcharge[1] = 10.0;
    // Fields 01 and 08 are expected as the surcharge plus these values: 10 + 50 = 60.000 and 10 +
    // 120 = 130.000.
    r.zone_overburden[0] = 50.0, r.zone_overburden[1] = 120.0;
    r.zone_cohesion[0] = 30.0, r.zone_cohesion[1] = 42.0;
    ActiveResultRow& a = run.earth_pressure.active_results[0];
    a.zone_p1 = 15.5, a.zone_p2 = 20.25;
    a.clay_p1[1] = 40.0, a.clay_p2[1] = 38.5;
}

class ClayZoneIntensities : public SeluvotTest {};

TEST_F(ClayZoneIntensities, BothEndsAreNumberedSevenApartAndTheLargerValueIsShownEvenWhenDashed) {
    one_clay_row_in_the_band(run);
    design.seismic_opt[kClayZoneMethod] = 2;
    design.seismic_opt[kClayFormulaChoice] = 1;
    // The top uses fields 00 to 06 and the bottom uses 07 to 13; field 13 shows 40.000, the larger
    // of clay_p1[1] 40.0 and clay_p2[1] 38.5, even though field 12 is dashed.
    const Lines expected = {"$R  5",        "$0  JS_TOK4.PFM", "$0  JS_TOK5.PFM", "00   -6.000",
                            "01    60.000", "03    30.000",    "04    15.500",    "05  ────",
                            "06    20.250", "07  -18.000",     "08   130.000",    "10    42.000",
                            "11    40.000", "12  ────",        "13    40.000"};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_clay_zone_intensities(run, f, 1, 2); }), expected);

    design.seismic_opt[kClayZoneMethod] = 0;
    design.seismic_opt[kClayFormulaChoice] = 0;
    // With method 0 and a last argument of 1, only the bottom at -18.0 is written, and "06
    // 40.000" is again the larger of 40.0 and 38.5.
    const Lines deep_end = {"$R  4",           "$0  JS_TOK1.PFM", "99  (海底面下－１０ｍ位置での土圧強度)",
                            "$0  JS_TOK2.PFM", "00  -18.000",     "01   130.000",
                            "03    42.000",    "04    40.000",    "05    38.500",
                            "06    40.000"};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_clay_zone_intensities(run, f, 1, 1); }), deep_end);
}

class ActiveCoefficients : public SeluvotTest {};

TEST_F(ActiveCoefficients, AClayTopOnTheSeabedIsDashedAndMarkedItsBottomBelowTheBandIsNot) {
    one_clay_row_in_the_band(run);
    design.seismic_opt[kClayZoneMethod] = 2;
    run.earth_pressure.land_rows[0].fail_angle[0] = 0.7854;  // 45.0 degrees
    run.earth_pressure.land_rows[0].fail_angle[1] = 0.8;     // 45.8 degrees
    const Lines lines = written_lines([this](std::FILE* f) { write_active_coefficients(run, f, 1); });
    // The slice skips the first four lines and takes the 21 lines of the clay row, ending at its
    // "$H  ".
    const Lines row(lines.begin() + 4, lines.begin() + 25);
    const Lines expected = {
        "$0  JS_DTK2.PFM", "00   -6.000", "01  -18.000",  "02    10.000", "03    10.000", "04  45.0",
        "06  ────",        "08  ────",    "10  ────",     "12  ────",     "98  ※",        "05  45.8",
        "07  ────",        "09  ────",    "11    40.000", "13    38.500", "14     0.000", "15     0.000",
        "16  ────",        "17  ────",    "$H  "};
    EXPECT_EQ(row, expected);
    EXPECT_EQ(lines[0], "$R  9");  // 2 x 2 + 3, and 2 for the clay band
    // The JS_HKMSG line is expected to be the sixteenth line from the end, with 15 lines after it.
    EXPECT_EQ(lines[lines.size() - 1 - 15], "$0  JS_HKMSG.PFM");
}

TEST_F(ActiveCoefficients, TheFirstClayZoneMethodWritesNoBandTable) {
    one_clay_row_in_the_band(run);
    design.seismic_opt[kClayZoneMethod] = 1;
    const Lines lines = written_lines([this](std::FILE* f) { write_active_coefficients(run, f, 1); });
    // Without the band table the count falls by 2, from 9 to 7, and the output ends on the table's
    // "$L  ".
    EXPECT_EQ(lines[0], "$R  7");
    EXPECT_EQ(lines.back(), "$L  ");
}

class ResidualWater : public SeluvotTest {};

// After a reset the section is only the RWL_KYO2 line, ending in CR LF.
TEST_F(ResidualWater, NoResidualWaterPressureWritesTheOtherPageAlone) {
    reset_report_state(run);
    EXPECT_EQ(written([this](std::FILE* f) { write_residual_water_section(run, f); }),
              "$1  RWL_KYO2.PFM\r\n");
}

class LiquefiedLayers : public SeluvotTest {};

TEST_F(LiquefiedLayers, TwoLiquefiedLayersAroundAnotherFormOneZone) {
    reset_report_state(run);
    design.liquefy_coef = 0.5;
    design.seismic_coef.design_ep = 0.15;
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 4;
    land_row(run, 0, 2.0, 3.0, 30.0, 9.0);
    land_row(run, 1, -1.0, 2.0, 0.0, 7.0);
    land_row(run, 2, -3.0, 4.0, 30.0, 9.0);
    run.earth_pressure.land_rows[3].top = -7.0;
    // The overburden is continuous across the rows (27, 41), so fields 06 and 07 run 10/37, 37/51
    // and 51/87 once the surcharge of 10 is added.
    const double overburden[3][2] = {{0, 27}, {27, 41}, {41, 77}};
    for (int i = 0; i < 3; ++i) {
        run.earth_pressure.land_rows[i].surcharge[0] = run.earth_pressure.land_rows[i].surcharge[1] = 10.0;
        run.earth_pressure.land_rows[i].overburden[0] = overburden[i][0];
        run.earth_pressure.land_rows[i].overburden[1] = overburden[i][1];
        run.earth_pressure.land_rows[i].mud_gamma = 16.0;
    }
    // Rows 0 and 2 are liquefied and row 1 is not; the zone runs from 2.0 to -7.0, giving "97
    // 9.000".
    run.earth_pressure.land_rows[0].liquefied = run.earth_pressure.land_rows[2].liquefied = 1;
    run.earth_pressure.active_results[0].p_liq[0] = 5.0, run.earth_pressure.active_results[0].p_liq[1] = 30.5;
    run.earth_pressure.active_results[2].p_liq[0] = 40.0,
    run.earth_pressure.active_results[2].p_liq[1] = 70.25;
    // With 4 counted rows the table opens with "$R  16", against "$R  13" for 3 rows.
    const Lines expected = {"$R  16", "$T", "$1  E_SDAT1.PFM", "99   0.5", "98   0.150", "97   9.000",
                            "$H  E_SDATHD.PFM", "99   0.5", "98   0.15", "97   9.000",
                            // liquefied sand
                            "$0  E_SDAT2.PFM", "00    2.000", "01   -1.000", "02  砂質土", "03   ○ ",
                            "04     9.000", "05    16.000", "06    10.000", "07    37.000", "09    0.000",
                            "10    3.000", "11     5.000", "12    30.500",
                            // clay between, not liquefied
                            "$0  E_SDAT2.PFM", "00   -1.000", "01   -3.000", "02  粘性土", "04     7.000",
                            "05  ────", "06    37.000", "07    51.000", "08  ───", "09  ───", "10  ───",
                            "11  ────", "12  ────",
                            // liquefied sand below it, its depths from the top of the zone
                            "$0  E_SDAT2.PFM", "00   -3.000", "01   -7.000", "02  砂質土", "03   ○ ",
                            "04     9.000", "05    16.000", "06    51.000", "07    87.000", "09    5.000",
                            "10    9.000", "11    40.000", "12    70.250", "$H", "$L"};
    EXPECT_EQ(written([this](std::FILE* f) { write_liquefied_land_layers(run, f); }), cp932_lines(expected));
}

TEST_F(LiquefiedLayers, ASeaSideWithoutLiquefiedRowsHasAZoneOfNoThickness) {
    reset_report_state(run);
    design.seismic_coef.design_ep = 0.15;
    design.water_gamma = 10.0;
    // LWL 0.5 gives "99    0.500" and "96    8.500", which is 0.5 minus the sea top -8.0.
    design.tide_level[kLwl] = 0.5;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    sea_row(run, 0, -8.0, 6.0, 30.0, 9.0);
    run.earth_pressure.sea_rows[1].top = -14.0;
    // With no liquefied sea row, field 95 is 0.000 and every dynamic field of the row is dashed.
    const Lines expected = {
        "$R  9",       "$T",          "$0  E_JDAT11.PFM", "99    0.500",      "98   0.150",
        "97  10.000",  "96    8.500", "95    0.000",      "$H  E_JDAHD1.PFM", "99    0.500",
        "98   0.150",  "97  10.000",  "96    8.500",      "95    0.000",      "$0  E_JDAT22.PFM",
        "00   -8.000", "01  -14.000", "02  砂質土",       "04     9.000",     "07  ───",
        "08  ───",     "09  ───",     "10  ───",          "11  ────",         "12  ────",
        "$H",          "$L"};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_liquefied_sea_pressures(run, f); }), expected);
}

}  // namespace
