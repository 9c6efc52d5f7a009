// The earth-pressure report written in-process from a state set row by row: the file's head, the title
// page, the formula pages and the soil layer tables, with every expected line worked out by hand from
// the line formats.
#include "engines/seluvot/pressure_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/formula_pages.h"
#include "engines/seluvot/seluvot_state.h"
#include "engines/seluvot/soil_layer_tables.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;

namespace {
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::InFolder;
using kova::test::same_bytes;
using Lines = std::vector<std::string>;

// Land: sand 3.0 to 1.0, clay 1.0 to -8.0; sea: sand -8.0 to -14.5.
void small_design(SeluvotRun& run) {
    // Sets the state field by field so that each expected report line can be worked out by hand.
    // The reset comes first, so nothing is left over from an earlier test.
    reset_report_state(run);
    // The coefficient 0.5 prints as "98   0.5" after JO_DTS2. The friction angle 15 heads the land
    // table as "98   15.0" and the sea table negated as "98  -15.0".
    design.cst_value.ConsolidationCoefficient = 0.5;
    design.cst_value.WallFrictionAngle = 15.0;
    // With the start at row 1 and four rows, the report shows two land layers: rows 1 and 2. Row 3
    // only gives the bottom of the clay, and row 0 at 999.99 lies before the start and never
    // prints.
    run.earth_pressure.land_start = 1;
    run.earth_pressure.land_row_cnt = 4;
    run.earth_pressure.land_rows[0].top = 999.99;
    land_row(run, 1, 3.0, 2.0, 30.0, 18.0);
    // A friction angle of 0 prints as the dash "03  ───". The two extra values print as fields 04
    // and 05 of the clay's row. Its overburden field 07 is 7.5 x 9 = 67.500.
    land_row(run, 2, 1.0, 9.0, 0.0, 7.5, 20.0, 38.0);
    run.earth_pressure.land_rows[3].top = -8.0;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    // The sea sand runs from -8.0 to -8.0 - 6.5 = -14.5. Its field 07 is 9 x 6.5 = 58.500.
    sea_row(run, 0, -8.0, 6.5, 35.0, 9.0);
    run.earth_pressure.sea_rows[1].top = -14.5;
    design.water_gamma = 10.0;
    design.tide_level[kLwl] = 0.0;
    design.tide_level[kRwl] = 1.0;
    run.earth_pressure.pressure_common.pw = 10.0;
    // What the earth-pressure engine left for the normal case.
    LandWorkRow* land = run.earth_pressure.land_rows;
    // The pressure table prints surcharge plus overburden. For the sand that is 10 + 0 = 10.000 at
    // the top and 10 + 36 = 46.000 at the bottom. For the clay it is 10 + 36 = 46.000 and 10 +
    // 103.5 = 113.500.
    land[1].surcharge[0] = land[1].surcharge[1] = 10.0;
    land[1].overburden[1] = 36.0;
    land[2].surcharge[0] = land[2].surcharge[1] = 10.0;
    land[2].overburden[0] = 36.0;
    land[2].overburden[1] = 103.5;
    // The sand's k and pressures fill fields 04 to 07 and 12 to 15, while its clay fields 08 to 11
    // print as dashes.
    ActiveResultRow& sand = run.earth_pressure.active_results[1];
    sand.kh[0] = sand.kh[1] = 0.3014;
    sand.kv[0] = sand.kv[1] = 0.0808;
    sand.p_h_own[0] = sand.p_h[0] = 3.014;
    sand.p_h_own[1] = sand.p_h[1] = 13.864;
    sand.p_v[0] = 0.808, sand.p_v[1] = 3.716;
    // The clay fills the clay fields 08 to 11 and the pressures 12 and 13, while its k fields 04
    // to 07 and the vertical pressures 14 and 15 print as dashes.
    ActiveResultRow& clay = run.earth_pressure.active_results[2];
    clay.clay_p1[0] = 6.0, clay.clay_p1[1] = 73.5;
    clay.clay_p2[0] = 23.0, clay.clay_p2[1] = 56.75;
    clay.p_h_own[0] = clay.p_h[0] = 6.0;
    clay.p_h_own[1] = clay.p_h[1] = 73.5;
    // Appears twice: as field 07 of the sea layer table and as field 03 of the passive page
    // JU_DTP22.
    run.earth_pressure.sea_rows[0].overburden[1] = 58.5;
    // Only the bottom values are set, so the top fields 02, 06 and 10 of JU_DTP22 print as 0.000.
    PassiveResultRow& passive = run.earth_pressure.passive_results[0];
    passive.kh[0] = passive.kh[1] = 3.6902;
    passive.kv[0] = passive.kv[1] = -0.9888;
    passive.p_h_own[1] = passive.p_h[1] = 215.877;
    passive.p_v[1] = -57.845;
}

// The force tables of the small design: two triangles in each land layer, one in the sea layer.
void small_design_tables() {
    // Called after InFolder so the tables land in the test folder. Four pieces are put on the
    // active side and one on the passive side, ahead of the "$R" lines before SD_SUI_1 and
    // JD_SUI_1.
    put_empty_force_tables(0);
    put_force_table("DAT_SYU1.DAT", std::vector<ForcePiece>(4), 0, 0);
    put_force_table("DAT_JYU1.DAT", std::vector<ForcePiece>(1), 0, 0);
}

class PressureReport : public SeluvotTest {};

TEST_F(PressureReport, NormalCaseOfASmallDesign) {
    small_design(run);
    InFolder in;
    small_design_tables();
    // Writes DM002DAT.PDT into the folder opened just above.
    write_pressure_report(run, 0);
    const Lines expected = {
        "土圧及び残留水圧      〈常  時〉",
        "  26   3   7   9   5   3       untitled",
        "$1  GAI_TITL.PFM",
        "99  常時の検討",
        "98  ",
        "$0  JO_DTS1.PFM     JO_DTS1.PZK",
        "$0  JO_DTS2.PFM",
        "98   0.5",
        "$T  ",
        "$1  JO_DTT1.PFM",
        "99    0.0",
        "98   15.0",
        "$H  JO_DTTHD.PFM",
        "99    0.0",
        "98   15.0",
        "$0  JO_DTT2.PFM",
        "00    3.000",
        "01    1.000",
        "02   2.000",
        "03    30.0",
        "04  ────",
        "05  ────",
        "06    18.000",
        "07    36.000",
        "$0  JO_DTT2.PFM",
        "00    1.000",
        "01   -8.000",
        "02   9.000",
        "03  ───",
        "04    20.000",
        "05    38.000",
        "06     7.500",
        "07    67.500",
        "$H  ",
        "$L  ",
        "$R  9",
        "$T  ",
        "$0  JO_DTK1.PFM",
        "$H  JO_DTKHD.PFM",
        "$0  JO_DTK2.PFM",
        "00    3.000",
        "01    1.000",
        "02    10.000",
        "03    46.000",
        "04    0.3014",
        "05    0.3014",
        "06    0.0808",
        "07    0.0808",
        "08  ────",
        "09  ────",
        "10  ────",
        "11  ────",
        "12     3.014",
        "13    13.864",
        "14     0.808",
        "15     3.716",
        "$0  JO_DTK2.PFM",
        "00    1.000",
        "01   -8.000",
        "02    46.000",
        "03   113.500",
        "04  ────",
        "05  ────",
        "06  ────",
        "07  ────",
        "08     6.000",
        "09    73.500",
        "10    23.000",
        "11    56.750",
        "12     6.000",
        "13    73.500",
        "14  ────",
        "15  ────",
        "$H  ",
        "$L  ",
        "$1  JO_DTJ.PFM      JO_DTJ.PZK",
        "$T  ",
        "$1  JO_DTT1.PFM",
        "99    0.0",
        "98  -15.0",
        "$H  JO_DTTHD.PFM",
        "99    0.0",
        "98  -15.0",
        "$0  JO_DTT2.PFM",
        "00   -8.000",
        "01  -14.500",
        "02   6.500",
        "03    35.0",
        "04  ────",
        "05  ────",
        "06     9.000",
        "07    58.500",
        "$H  ",
        "$L  ",
        "$R  7",
        "$T  ",
        "$0  JU_DTP11.PFM",
        "$H  JU_DTPHE.PFM",
        "$0  JU_DTP22.PFM",
        "00   -8.000",
        "01  -14.500",
        "02     0.000",
        "03    58.500",
        "04    3.6902",
        "05    3.6902",
        "06     0.000",
        "07   215.877",
        "08   -0.9888",
        "09   -0.9888",
        "10     0.000",
        "11   -57.845",
        "20     0.000",
        "21     0.000",
        "$H  ",
        "$L  ",
        "$1  RWL_KYO1.PFM",
        "00   10.000",
        "01    1.000",
        "02   10.000",
        // the pressure figure and the force tables
        "$1                  DOATU_Z0.PZK",
        "$R  11",
        "$0  SD_SUI_1.PFM",
        "$R  8",
        "$0  JD_SUI_1.PFM",
        "$0  M_FTYA_A.PFM",
        "$0  M_FTYA_B.PFM",
    };
    // The file is compared byte for byte against the expected lines encoded by cp932_lines.
    EXPECT_TRUE(same_bytes(in.folder().read("DM002DAT.PDT"), cp932_lines(expected)));
}

TEST_F(PressureReport, AGroundGivenPointByPointLeavesTheTitlePageToTheSurchargeReport) {
    small_design(run);
    // With a ground given point by point, JO_DTS3 takes the place of JO_DTS2 and its "98   0.5"
    // line. The "$T" table head then follows at once.
    design.grd_arb = 1;
    design.clay_formula = 1;
    InFolder in;
    small_design_tables();
    write_pressure_report(run, 0);
    const Lines lines = report_lines("DM002DAT.PDT");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "$0  JO_DTS1.PFM     JO_DTS1.PZK");
    EXPECT_EQ(lines[3], "$0  JO_DTS3.PFM");
    EXPECT_EQ(lines[4], "$T  ");
}

// Liquefied rows count only from the start row up to the row before the closing one. On the land
// side that means rows 1 and 2, and on the sea side only row 0.
TEST_F(PressureReport, LiquefiedRowsCountOnlyInsideTheLayerRows) {
    small_design(run);
    run.earth_pressure.land_rows[0].liquefied = 1;  // an embankment row before the start row
    run.earth_pressure.land_rows[3].liquefied = 1;  // the closing row
    run.earth_pressure.sea_rows[1].liquefied = 1;
    EXPECT_FALSE(liquefied_layer_exists(run));
    run.earth_pressure.sea_rows[0].liquefied = 1;  // the sea side alone is enough
    EXPECT_TRUE(liquefied_layer_exists(run));
}

// Each field sets one seismic option of the design. middle holds the pages those options select.
struct FormulaCase {
    int clay_choice, negative_root, zone_method, top_comparison, deep_comparison;
    Lines middle;  // the lines between the first page and the last pair of formula pages
};

class FormulaPages : public SeluvotTest {};

TEST_F(FormulaPages, SeismicPagesFollowTheClayOptions) {
    const FormulaCase cases[] = {
        {0,
         2,
         2,
         1,
         0,
         {"$R  16", "$0  JS_DTS2.PFM     JS_DTS2.PZK", "$0  JS_DTS12.PFM", "$0  JS_DTS16.PFM    JS_DTS16.PZK",
          "$R  25", "$0  JS_DTS14.PFM", "$0  JS_DTSM2.PFM", "$0  JS_DTSDS.PFM", "$0  JS_DTSM3.PFM"}},
        {1,
         0,
         0,
         0,
         1,
         {"$R  12", "$0  JS_DTS3.PFM     JS_DTS3.PZK", "$0  JS_DTS10.PFM", "99  40.0", "$R  23",
          "$0  JS_DTS5.PFM", "$0  JS_DTSM3.PFM", "$0  JS_DTSDS.PFM", "$0  JS_DTSM1.PFM"}},
        {0,
         1,
         1,
         1,
         1,
         {"$R  16", "$0  JS_DTS2.PFM     JS_DTS2.PZK", "$0  JS_DTS11.PFM", "$R  12", "$0  JS_DTS4.PFM",
          "$0  JS_DTSM1.PFM", "$0  JS_DTSDS.PFM", "$0  JS_DTSM1.PFM"}},
        {1,
         3,
         3,
         1,
         1,
         {"$R  12", "$0  JS_DTS3.PFM     JS_DTS3.PZK", "$0  JS_DTS13.PFM", "$R  18", "$0  JS_DTS15.PFM",
          "$0  JS_DTSM2.PFM", "$0  JS_DTSDS.PFM", "$0  JS_DTSM2.PFM"}},
        // an unknown option of the negative root writes no page of its own
        {0,
         4,
         0,
         0,
         0,
         {"$R  16", "$0  JS_DTS2.PFM     JS_DTS2.PZK", "$R  23", "$0  JS_DTS5.PFM", "$0  JS_DTSM3.PFM",
          "$0  JS_DTSDS.PFM", "$0  JS_DTSM3.PFM"}},
    };
    // Each case resets the state first, so the options of the previous case do not carry over.
    for (const FormulaCase& c : cases) {
        reset_report_state(run);
        // The 12.5 closes every case as "98  12.5". Only the seismic collapse angle 40, never the
        // normal 50, prints, and only after JS_DTS10.
        design.cst_value.ConsolidationCoefficient = 12.5;
        design.cst_value.ClayCollapseAngle[kNormalCase] = 50.0;
        design.cst_value.ClayCollapseAngle[kSeismicCase] = 40.0;
        design.seismic_opt[kClayFormulaChoice] = c.clay_choice;
        design.cst_value.ClayNegativeRootOption = c.negative_root;
        design.seismic_opt[kClayZoneMethod] = c.zone_method;
        design.seismic_opt[kClayTopComparison] = c.top_comparison;
        design.seismic_opt[kClayDeepComparison] = c.deep_comparison;
        Lines expected = {"$1  JS_DTS1.PFM     JS_DTS1.PZK"};
        kova::test::append(expected, c.middle);
        // The last pair of pages depends on the clay choice alone: JS_DTS7 and JS_DTS6 for 0,
        // JS_DTS8 and JS_DTS9 for 1.
        if (c.clay_choice == 0)
            kova::test::append(expected, {"$0  JS_DTS7.PFM", "$0  JS_DTS6.PFM"});
        else
            kova::test::append(expected, {"$0  JS_DTS8.PFM", "$0  JS_DTS9.PFM"});
        expected.push_back("98  12.5");
        // The streamed options name the case that failed.
        EXPECT_EQ(written_lines([](std::FILE* f) { write_formula_pages(f, 1); }), expected)
            << c.clay_choice << c.negative_root << c.zone_method;
    }
}

// Land rows around the seabed S = -8 and S - 10 = -18, the R.W.L. at 1.0.
void seismic_land_rows(SeluvotRun& run) {
    // The seabed S is -8, so the band below it runs from -8 to -18. Zone method 2 marks the rows
    // in that band with "99  ※" and ends the table with the note page JS_DLMSG.
    reset_report_state(run);
    design.cst_value.WallFrictionAngle = 15.0;
    // The surface angle 2.5 prints as "99    2.5" in both table heads.
    design.surf_angle = 2.5;
    design.tide_level[kRwl] = 1.0;
    run.active_seabed_level = -8.0;
    design.seismic_opt[kClayZoneMethod] = 2;
    // Rounding method 1 rounds k' up to the next 0.05: 0.234 gives 0.25 and 0.33 gives 0.35. Field
    // 10 or 11 is the angle atan k in degrees, for example atan 0.25 = 14.0.
    design.cst_value.SeismicRoundingMethod = 1;
    run.earth_pressure.land_start = 1;
    run.earth_pressure.land_row_cnt = 6;
    land_row(run, 1, 3.0, 2.0, 30.0, 18.0);
    land_row(run, 2, 1.0, 9.0, 0.0, 7.5, 20.0, 38.0);    // ends on S
    land_row(run, 3, -8.0, 5.0, 0.0, 7.0, 40.0, 50.0);   // ends inside the band
    land_row(run, 4, -13.0, 5.0, 0.0, 7.0, 50.0, 60.0);  // ends on S - 10
    run.earth_pressure.land_rows[5].top = -18.0;
    // Each pair is k and k' of one row. The first pair prints as 0.15 with 8.5 degrees and 0.25
    // with 14.0 degrees. 0.31 rounds to 0.30 with 16.7 degrees.
    const double k[4][2] = {{0.15, 0.234}, {0.2, 0.3}, {0.31, 0.33}, {0.33, 0.35}};
    for (int i = 0; i < 4; ++i) {
        run.earth_pressure.land_rows[i + 1].layer_k[0] = k[i][0];
        run.earth_pressure.land_rows[i + 1].layer_k[1] = k[i][1];
    }
}

class LandLayerTable : public SeluvotTest {};

// The head "$R  20" here becomes "$R  18" once the zone method is 0, as the next test checks.
TEST_F(LandLayerTable, SeismicTableRoundsKAndMarksTheClayBandBelowTheSeabed) {
    seismic_land_rows(run);
    const Lines lines = written_lines([this](std::FILE* f) { write_land_layer_table(run, f, 1); });
    const Lines expected = {
        "$T  ", "$R  20", "$1  JS_DTT1.PFM", "99    2.5", "98   15.0", "$H  JS_DTTHD.PFM", "99    2.5",
        "98   15.0",
        // sand above the water: k' 0.234 in steps of 0.05 is 0.25
        "$0  JS_DTT2.PFM", "00    3.000", "01    1.000", "02   2.000", "03    30.0", "04  ────", "05  ────",
        "06    18.000", "07    36.000", "08    0.15", "10     8.5", "09    0.25", "11    14.0",
        // clay ending exactly on the seabed: neither counted nor marked
        "$0  JS_DTT2.PFM", "00    1.000", "01   -8.000", "02   9.000", "03  ───", "04    20.000",
        "05    38.000", "06     7.500", "07    67.500", "08    0.20", "10    11.3", "09    0.30",
        "11    16.7",
        // clay ending inside the band: the bottom's k' is dashed and marked
        "$0  JS_DTT2.PFM", "00   -8.000", "01  -13.000", "02   5.000", "03  ───", "04    40.000",
        "05    50.000", "06     7.000", "07    35.000", "08    0.30", "10    16.7", "09  ───", "11  ───",
        "99  ※",
        // clay ending on S - 10: values shown, and marked
        "$0  JS_DTT2.PFM", "00  -13.000", "01  -18.000", "02   5.000", "03  ───", "04    50.000",
        "05    60.000", "06     7.000", "07    35.000", "08    0.35", "10    19.3", "09    0.35",
        "11    19.3", "99  ※", "$H  ", "$L  ", "$0  JS_DLMSG.PFM"};
    EXPECT_EQ(lines, expected);
}

// Reuses the rows from seismic_land_rows and changes only the two options. This shows that each
// option touches only its own fields.
TEST_F(LandLayerTable, RoundingMethodAndZoneMethodChangeOnlyTheirFields) {
    seismic_land_rows(run);
    design.cst_value.SeismicRoundingMethod = 0;  // 0.234 to 0.01
    design.seismic_opt[kClayZoneMethod] = 0;     // dashes in the band, no mark, no note, no extra rows
    const Lines lines = written_lines([this](std::FILE* f) { write_land_layer_table(run, f, 1); });
    EXPECT_EQ(lines[1], "$R  18");
    EXPECT_EQ(lines[19], "09    0.23");
    EXPECT_EQ(lines[20], "11    13.0");  // atan 0.23 = 12.95 degrees
    const Lines band_row(lines.begin() + 45, lines.begin() + 47);
    EXPECT_EQ(band_row, (Lines{"09  ───", "11  ───"}));
    // The last line is "$L  " with no JS_DLMSG after it: method 0 writes no note page.
    EXPECT_EQ(lines.back(), "$L  ");
    for (const std::string& l : lines) EXPECT_NE(l, "99  ※");
}

class SeaLayerTable : public SeluvotTest {};

TEST_F(SeaLayerTable, SeismicTablePrintsTheStoredKAndAngles) {
    small_design(run);
    design.cst_value.WallFrictionAngle = 0.0;  // the negated friction angle of 0 prints without a sign
    // The seabed angle -1.5 heads the table as "99   -1.5".
    design.seabed_angle = -1.5;
    design.cst_value.SeismicRoundingMethod = 1;
    run.earth_pressure.sea_rows[0].layer_k[0] = 0.234;
    run.earth_pressure.sea_rows[0].layer_k[1] = 0.1;
    // Theta is given in radians and printed in degrees to one place: 0.2298 x 57.296 = 13.166,
    // shown as 13.2.
    run.earth_pressure.sea_rows[0].theta[0] = 0.2298;  // 13.166 degrees
    run.earth_pressure.sea_rows[0].theta[1] = 0.0997;  // 5.712 degrees
    const Lines expected = {
        "$T  ",       "$1  JS_DTT1.PFM", "99   -1.5",    "98    0.0",    "$H  JS_DTTHD.PFM", "99   -1.5",
        "98    0.0",  "$0  JS_DTT2.PFM", "00   -8.000",  "01  -14.500",  "02   6.500",       "03    35.0",
        "04  ────",   "05  ────",        "06     9.000", "07    58.500", "08    0.23",       "09    0.10",
        "10    13.2", "11     5.7",      "$H  ",         "$L  "};
    EXPECT_EQ(written_lines([this](std::FILE* f) { write_sea_layer_table(run, f, 1); }), expected);
}

}  // namespace
