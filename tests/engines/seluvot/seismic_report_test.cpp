// The seismic earth-pressure report of a small design with clay and a liquefied layer, written in-process
// from a state set row by row; every line worked out by hand from its format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/pressure_report.h"
#include "engines/seluvot/seluvot_state.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;

namespace {
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::InFolder;
using kova::test::same_bytes;

// Land: liquefied sand 1.0 to -4.0 (its top on the R.W.L.), clay -4.0 to -10.0; sea: sand -8.0 to -14.0.
void seismic_design(SeluvotRun& run) {
    // Every field below is set on top of reset_report_state, so nothing set by an earlier test
    // reaches the written report.
    reset_report_state(run);
    // design_ep 0.15 reappears as "98    0.15" on both k' pages and as "98   0.150" on the first
    // liquefaction page.
    design.seismic_coef.design_ep = 0.15;
    design.liquefy_coef = 0.5;
    design.water_gamma = 10.0;
    // LWL 0.0 gives the sea liquefaction header "96    8.000", which is 0.0 minus the sea top
    // -8.0; RWL 1.0 matches the top of land row 0.
    design.tide_level[kLwl] = 0.0;
    design.tide_level[kRwl] = 1.0;
    run.active_seabed_level = -8.0;
    design.seismic_opt[kApparentSeismicMethod] = 1;
    design.seismic_opt[kClayZoneMethod] = 1;
    design.cst_value.ClayNegativeRootOption = 1;
    design.cst_value.ConsolidationCoefficient = 0.5;
    // The wall friction angle 15.0 is expected as "98   15.0" on the land layer page and as "98
    // -15.0" on the sea layer page.
    design.cst_value.WallFrictionAngle = 15.0;
    design.cst_value.BackfillVerticalOption = 1;
    run.earth_pressure.land_start = 0;
    // The count of 3 includes row 2, which carries only the top -10.0 and is shown as the bottom
    // "01  -10.000" of row 1 rather than as a row of its own.
    run.earth_pressure.land_row_cnt = 3;
    // The top 1.0 and thickness 5.0 are expected as "00    1.000", "02   5.000" and the bottom "01
    // -4.000"; 30.0 and 10.0 are expected as fields 03 and 06 of the layer page.
    land_row(run, 0, 1.0, 5.0, 30.0, 10.0);
    // This is the clay row; its extra values 20.0 and 32.0 are expected as fields 04 and 05 of its
    // JS_DTT2 row, and 7.0 as field 06.
    land_row(run, 1, -4.0, 6.0, 0.0, 7.0, 20.0, 32.0);
    run.earth_pressure.land_rows[2].top = -10.0;
    LandWorkRow* r = run.earth_pressure.land_rows;
    r[0].gamma_sat = 20.0, r[1].gamma_sat = 17.0;
    r[0].liquefied = 1;
    r[0].mud_gamma = 16.0;
    // The angles on the k' pages are the arctangents of these k values in degrees: atan 0.2 =
    // 11.3, atan 0.25 = 14.0, atan 0.28 = 15.6 and atan 0.30 = 16.7.
    r[0].layer_k[0] = 0.2, r[0].layer_k[1] = 0.25;
    r[1].layer_k[0] = 0.28, r[1].layer_k[1] = 0.3;
    for (int i = 0; i < 2; ++i) {
        r[i].k_kind[0] = r[i].k_kind[1] = kova::kApparentSeismicCoef;
        // The surcharge 10.0 is added to the overburden at each end: row 0 gives 10 + 0 = 10.000
        // and 10 + 50 = 60.000, and row 1 gives 60.000 and 10 + 92 = 102.000.
        r[i].surcharge[0] = r[i].surcharge[1] = 10.0;
    }
    r[0].overburden[1] = 50.0;
    r[1].overburden[0] = 50.0, r[1].overburden[1] = 92.0;
    // The angles are in radians and are written in degrees: 0.7854 becomes "04  45.0" and 0.8
    // becomes "05  45.8".
    r[1].fail_angle[0] = 0.7854, r[1].fail_angle[1] = 0.8;
    ActiveResultRow* a = run.earth_pressure.active_results;
    a[0].kh[0] = 0.35, a[0].kh[1] = 0.3;
    a[0].kv[0] = 0.09, a[0].kv[1] = 0.08;
    // 3.5 and 18.0 are expected as fields 14 and 15 of the first JS_DTK21 row and as 02 and 03 of
    // the first E_TUKI2 row.
    a[0].p_h_own[0] = 3.5, a[0].p_h_own[1] = 18.0;
    // The same 4.0 and 40.0 feed the liquefaction row ("11     4.000", "12    40.000") and both
    // intensity columns of E_TUKI2.
    a[0].p_liq[0] = a[0].p_h[0] = 4.0;
    a[0].p_liq[1] = a[0].p_h[1] = 40.0;
    a[1].clay_p1[0] = 10.0, a[1].clay_p1[1] = 22.0;
    // For the clay row, 26.5 and 31.25 are shown in fields 12 to 15 of JS_DTK21, while fields 04
    // to 05 of its E_TUKI2 row are dashed.
    a[1].clay_p2[0] = a[1].p_h_own[0] = a[1].p_h[0] = 26.5;
    a[1].clay_p2[1] = a[1].p_h_own[1] = a[1].p_h[1] = 31.25;
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    // The sea row runs from -8.0 with a thickness of 6.0, down to the top -14.0 that row 1
    // carries.
    sea_row(run, 0, -8.0, 6.0, 30.0, 9.0);
    run.earth_pressure.sea_rows[1].top = -14.0;
    SeaWorkRow& s = run.earth_pressure.sea_rows[0];
    s.gamma_sat = 19.0;
    s.layer_k[0] = s.layer_k[1] = 0.3;
    // 0.2915 rad is 16.70 degrees, which is expected as "06    16.7" and "07    16.7" on the sea
    // k' page.
    s.theta[0] = s.theta[1] = 0.2915;
    s.overburden[1] = 54.0;
    PassiveResultRow& p = run.earth_pressure.passive_results[0];
    // The passive values are expected as "04    3.0000" and "05    3.0000", and 162.0 and 150.0 as
    // "03   162.000" and "07   150.000" of the sea E_TUKI2 row.
    p.kh[0] = p.kh[1] = 3.0;
    p.p_h_own[1] = 162.0;
    p.p_h[1] = 150.0;
    run.earth_pressure.pressure_common.pw = 10.0;
}

class SeismicReport : public SeluvotTest {};

TEST_F(SeismicReport, ASmallDesignWithClayAndALiquefiedLayer) {
    // The design is set first, then the folder is entered, and the force tables are placed before
    // the report is written; the last pages of the expected output follow these tables.
    seismic_design(run);
    InFolder in;
    put_empty_force_tables(1);
    put_force_table("DAT_SYU2.DAT", std::vector<ForcePiece>(4), 0, 0);
    put_force_table("DAT_JYU2.DAT", std::vector<ForcePiece>(1), 0, 0);
    write_pressure_report(run, 1);
    const std::vector<std::string> expected = {
        "土圧及び残留水圧      〈地震時〉", "  26   3   7   9   5   3       untitled", "$1  GAI_TITL.PFM",
        "99  地震時の検討", "98  ",
        // notes
        "$0  MIKAKE2.PFM", "99  (1)", "$0  SND_MSG1.PFM",
        // k' of the land side
        "$R  12", "$T  ", "$0  HYOJN1.PFM", "99  1) 主働側", "98    0.15", "$H  HYOJN_HD.PFM", "98    0.15",
        "$0  HYOJN2.PFM", "00    1.000", "01   -4.000", "02   5.000", "03    20.000", "04    0.20",
        "05    0.25", "06    11.3", "07    14.0", "$0  HYOJN2.PFM", "00   -4.000", "01  -10.000",
        "02   6.000", "03    17.000", "04    0.28", "05    0.30", "06    15.6", "07    16.7", "$H  ", "$L  ",
        // k' of the sea side
        "$R  9", "$T  ", "$0  HYOJN1.PFM", "99  2) 受働側", "98    0.15", "$H  HYOJN_HD.PFM", "98    0.15",
        "$0  HYOJN2.PFM", "00   -8.000", "01  -14.000", "02   6.000", "03    19.000", "04    0.30",
        "05    0.30", "06    16.7", "07    16.7", "$H  ", "$L  ",
        // formula pages
        "$1  JS_DTS1.PFM     JS_DTS1.PZK", "$R  16", "$0  JS_DTS2.PFM     JS_DTS2.PZK", "$0  JS_DTS11.PFM",
        "$R  12", "$0  JS_DTS4.PFM", "$0  JS_DTSM3.PFM", "$0  JS_DTSDS.PFM", "$0  JS_DTSM3.PFM",
        "$0  JS_DTS7.PFM", "$0  JS_DTS6.PFM", "98   0.5",
        // land layers
        "$T  ", "$R  12", "$1  JS_DTT1.PFM", "99    0.0", "98   15.0", "$H  JS_DTTHD.PFM", "99    0.0",
        "98   15.0", "$0  JS_DTT2.PFM", "00    1.000", "01   -4.000", "02   5.000", "03    30.0", "04  ────",
        "05  ────", "06    10.000", "07    50.000", "08    0.20", "10    11.3", "09    0.25", "11    14.0",
        "$0  JS_DTT2.PFM", "00   -4.000", "01  -10.000", "02   6.000", "03  ───", "04    20.000",
        "05    32.000", "06     7.000", "07    42.000", "08    0.28", "10    15.6", "09    0.30",
        "11    16.7", "$H  ", "$L  ",
        // active coefficients and intensities
        "$R  9", "$T  ", "$0  JS_DTK11.PFM", "$H  JS_DTHD1.PFM", "$0  JS_DTK21.PFM", "00    1.000",
        "01   -4.000", "02    10.000", "03    60.000", "04  ──", "05  ──", "06    0.3500", "07    0.3000",
        "08    0.0900", "09    0.0800", "10  ────", "11  ────", "12  ────", "13  ────", "14     3.500",
        "15    18.000", "16     0.000", "17     0.000", "$0  JS_DTK21.PFM", "00   -4.000", "01  -10.000",
        "02    60.000", "03   102.000", "04  45.0", "06  ────", "08  ────", "10    10.000", "12    26.500",
        "05  45.8", "07  ────", "09  ────", "11    22.000", "13    31.250", "14    26.500", "15    31.250",
        "16  ────", "17  ────", "$H  ", "$L  ",
        // the fixed figure and the sea layers
        "$1  JS_DTJ.PFM      JS_DTJ.PZK", "$T  ", "$1  JS_DTT1.PFM", "99    0.0", "98  -15.0",
        "$H  JS_DTTHD.PFM", "99    0.0", "98  -15.0", "$0  JS_DTT2.PFM", "00   -8.000", "01  -14.000",
        "02   6.000", "03    30.0", "04  ────", "05  ────", "06     9.000", "07    54.000", "08    0.30",
        "09    0.30", "10    16.7", "11    16.7", "$H  ", "$L  ",
        // passive coefficients and intensities
        "$R  7", "$T  ", "$0  JU_DTP1.PFM", "$H  JU_DTPHD.PFM", "$0  JU_DTP2.PFM", "00   -8.000",
        "01  -14.000", "02     0.000", "03    54.000", "04    3.0000", "05    3.0000", "06     0.000",
        "07   162.000", "20     0.000", "21     0.000", "$H  ", "$L  ",
        // residual water
        "$1  RWL_KYO1.PFM", "00   10.000", "01    1.000", "02   10.000",
        // liquefaction
        "$1  EKI_DAT.PFM     EKI_DAT.PZK", "$R  13", "$T", "$1  E_SDAT1.PFM", "99   0.5", "98   0.150",
        "97   5.000", "$H  E_SDATHD.PFM", "99   0.5", "98   0.15", "97   5.000", "$0  E_SDAT2.PFM",
        "00    1.000", "01   -4.000", "02  砂質土", "03   ○ ", "04    10.000", "05    16.000", "06    10.000",
        "07    60.000", "09    0.000", "10    5.000", "11     4.000", "12    40.000", "$0  E_SDAT2.PFM",
        "00   -4.000", "01  -10.000", "02  粘性土", "04     7.000", "05  ────", "06    60.000",
        "07   102.000", "08  ───", "09  ───", "10  ───", "11  ────", "12  ────", "$H", "$L",
        // land intensities
        "$T", "$1  E_TUKI1.PFM", "$0  E_TUKIHD.PFM", "$H  E_TUKIHD.PFM", "$0  E_TUKI2.PFM", "00    1.000",
        "01   -4.000", "02     3.500", "03    18.000", "04     4.000", "05    40.000", "06     4.000",
        "07    40.000", "$0  E_TUKI2.PFM", "00   -4.000", "01  -10.000", "02    26.500", "03    31.250",
        "04  ────", "05  ────", "06    26.500", "07    31.250", "$H", "$L",
        // sea layers, their dynamic pressures and intensities
        "$R  8", "$T", "$1  E_JDAT1.PFM", "96      0.5", "$H  E_JDATHD.PFM", "96      0.5", "$0  E_JDAT2.PFM",
        "00   -8.000", "01  -14.000", "02  砂質土", "04     9.000", "09     0.000", "10    54.000",
        "11  ────", "12  ────", "$H", "$L", "$R  9", "$T", "$0  E_JDAT11.PFM", "99    0.000", "98   0.150",
        "97  10.000", "96    8.000", "95    0.000", "$H  E_JDAHD1.PFM", "99    0.000", "98   0.150",
        "97  10.000", "96    8.000", "95    0.000", "$0  E_JDAT22.PFM", "00   -8.000", "01  -14.000",
        "02  砂質土", "04     9.000", "07  ───", "08  ───", "09  ───", "10  ───", "11  ────", "12  ────",
        "$H", "$L", "$T", "$1  E_TUKI11.PFM", "$0  E_TUKHD1.PFM", "$H  E_TUKHD1.PFM", "$0  E_TUKI2.PFM",
        "00   -8.000", "01  -14.000", "02     0.000", "03   162.000", "04  ────", "05  ────", "06     0.000",
        "07   150.000", "$H", "$L",
        // the pressure figure and the force tables
        "$1                  DOATU_Z1.PZK", "$R  12", "$0  SD_SUI_2.PFM", "$R  8", "$0  JD_SUI_2.PFM",
        "$R  8", "$0  DOUSUI.PFM"};
    // The whole file is compared byte for byte against the expected lines in their cp932 form, so
    // any one field, blank or line ending that differs fails the test.
    EXPECT_TRUE(same_bytes(in.folder().read("DM102DAT.PDT"), cp932_lines(expected)));
}

}  // namespace
