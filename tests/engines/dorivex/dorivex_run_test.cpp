// DORIVEX run in a folder of fixture files: reports, the third stage of "CAL_ANS.DAT" and the check
// summary, with every expected number worked by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "design_record/design_items.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/dorivex/fixture_files.h"
#include "verdict_table/check_summary.h"

using namespace kova::engine;

namespace {
using namespace kova::test;

// Path of the engine program run by every test below; each test gives it its own folder of input
// files and reads what it writes there.
const std::filesystem::path kDorivex = program_path("DORIVEX");
// SOURCE_DATE_EPOCH of the kit: 2006-03-24 08:00:00, the year printed with two digits.
const std::string kHeader = "   6   3  24   8   0   0       untitled";

// Block form, both cases, sandy ground with mu entered as 0.6; both vertical-force options 0.
std::unique_ptr<kova::DesignData> block_conditions() {
    // Starts from a blank design and sets only what the sliding, overturning, reaction and bearing
    // checks read; tests below copy it and change single fields.
    auto d = blank_design();
    d->seismic_sw = 2;
    d->improve_type = kova::kBlockForm;
    d->improve_ratio = 100;
    d->tide_level = {1.5, 0, 0.5};
    // The four factors are, in order, sliding, overturning, bearing and one more: the pages print
    // 1.2, 1.2 and 3.00 for the normal case and 1.0, 1.100 and 2.00 for the seismic one.
    d->safety_fs[kova::kNormalCase] = {1.2, 1.2, 3.0, 1.2};
    d->safety_fs[kova::kSeismicCase] = {1.0, 1.1, 2.0, 1.0};
    // Allowed shear per case, normal then seismic: the sliding pages take R2 = 200 x 10 and 300 x
    // 10 from it and the base width.
    d->allow_stress[kova::kAllowShear] = {200, 300};  // shear
    // Width 10 is the B of every check: R2 above, the reaction's 10.000 and 1.667 = 10 / 6, and
    // the bearing page's 0.5 x 10 x 10 x 20.
    d->body_dim[kova::kBodyB] = 10;
    // Both base levels at -15, where the overburden of 47 kN/m2 (2 x 10 + 3 x 9 from the seabed at
    // -10) stops.
    d->body_dim[kova::kBodyDh1] = -15;
    d->body_dim[kova::kBodyDh2] = -15;
    kova::BearingLayer& b = d->bear_layer;
    b.gamma = 10;
    b.beta = 0.5;
    b.phi = 30;
    b.nr = 20;
    b.nq = 18;
    b.mu_opt = 0;  // mu as entered
    b.mu = 0.6;
    d->soil_layer[kova::kPassiveSide][0].top = -10;  // seabed: top of the first sea-side layer
    return d;
}

// Seabed -10, L.W.L. 0: 2 m of 10 and 3 m of 9 kN/m3 under water down to the base at -15.
ResultantsSecondStage block_stage() {
    // Zeroing the whole record, padding included, makes every unset field 0 and keeps its bytes
    // fixed, so CAL_ANS.DAT can be compared byte for byte with record_bytes of this same value.
    ResultantsSecondStage s;
    std::memset(&s, 0, sizeof s);
    s.first.weight_totals.total_weight = 1234.5;
    s.first.improvement.improvement_width = 10;
    s.first.improvement.polygon_strip_weight[1] = 77;
    s.land_layer_cnt = 2;
    // Land rows are not used by the checks here; they only have to survive unchanged into the
    // first 5040 bytes of CAL_ANS.DAT.
    s.land_layers[0].top = 999.99;
    s.land_layers[1].top = -15;
    s.land_layers[20].gamma = 5.5;  // beyond the count, passed through
    s.sea_layer_cnt = 3;
    // First two sea rows give the layer top and two unit weights, the second of which (10 and 9)
    // is the submerged one the overburden sums; the third row only closes the last layer at the
    // base.
    s.sea_layers[0] = {-10, 18, 10, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0};
    s.sea_layers[1] = {-12, 19, 9, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0};
    s.sea_layers[2].top = -15;
    // Slots count doubles from eff_weight in each record, normal then seismic, so slot 0 is the
    // 1000.000 every sliding and reaction page prints first.
    double* n = &s.first.record[0].eff_weight;
    double* e = &s.first.record[1].eff_weight;
    const std::pair<int, double> normal[] = {{0, 1000}, {1, 900},  {2, 100},   {6, 200},  {7, 30},
                                             {9, 40},   {10, 30},  {11, 50},   {12, 10},  {13, 20},
                                             {14, 10},  {15, -5},  {16, 5000}, {22, 900}, {23, 120},
                                             {25, 100}, {26, 600}, {27, 60},   {28, 150}, {29, 80}};
    // Slots 3, 8, 19 and 24 are set only here, which is why the normal sums read H = 200 + 30 + 0
    // + 10 + 0 and Mo = 0 + 120 + 0 + 900 + 60, while the seismic ones add 120, 20, 800 and 100.
    const std::pair<int, double> seismic[] = {
        {0, 1000},  {1, 900},  {2, 100},  {3, 120},  {6, 250},  {7, 30},  {8, 20},    {9, 40},
        {10, 30},   {11, 60},  {12, 10},  {13, 20},  {14, 10},  {15, -5}, {16, 5000}, {19, 800},
        {22, 1100}, {23, 120}, {24, 100}, {25, 100}, {26, 700}, {27, 60}, {28, 150},  {29, 80}};
    for (auto [slot, v] : normal) n[slot] = v;
    for (auto [slot, v] : seismic) e[slot] = v;
    return s;
}

// The engine runs once over the block conditions and the stage above; every report, both result
// files and the text listing are then checked against the hand sums.
TEST(DorivexRun, BlockFormWithBothCasesWritesItsReportsStageAndSummary) {
    EngineFolder folder;
    ResultantsSecondStage stage = block_stage();
    put_run_files(folder, *block_conditions(), stage);
    // The engine is run as a separate process; exit code 0 and no message box mean every check
    // could be computed, whether or not it passes.
    EngineRun run = run_engine(kDorivex, folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());

    // Sliding, normal: V = 1000 + 50 + 20 + 10 - 5 + 30 = 1105; R1 = 1105 x 0.6 = 663 < R2 = 200 x 10;
    // H = 200 + 30 + 0 + 10 + 0 = 240; Fs = (40 + 663) / 240 = 2.9291 -> 2.929 >= 1.2.
    EXPECT_TRUE(same_bytes(folder.read("DM003KAT.PDT"), cp932_lines({"改良地盤系の滑動      〈常  時〉",
                                                                     kHeader,
                                                                     "$1  JY_KA01M.PFM",
                                                                     "00   1.2",
                                                                     "01   1000.000",
                                                                     "02    50.000",
                                                                     "30    10.000",
                                                                     "31     5.000",
                                                                     "35   -30.000",
                                                                     "32    20.000",
                                                                     "40   1105.000",
                                                                     "03   0.60",
                                                                     "04    663.000",
                                                                     "05   200.000",
                                                                     "06   10.000",
                                                                     "07   2000.000",
                                                                     "08  ＜ ",
                                                                     "09  1$Z",
                                                                     "10    40.000",
                                                                     "11    663.000",
                                                                     "12   200.000",
                                                                     "33    10.000",
                                                                     "13    30.000",
                                                                     "14   2.929",
                                                                     "15  ＞ ",
                                                                     "16   1.200",
                                                                     "17  Ｏ.Ｋ."})));
    // Seismic: V = 1000 + 60 + 20 + 10 - 5 + 30 = 1115; R1 = 669 < 300 x 10;
    // H = 250 + 30 + 120 + 10 + 20 = 430; Fs = 709 / 430 = 1.6488 -> 1.648.
    EXPECT_TRUE(same_bytes(folder.read("DM103KAT.PDT"), cp932_lines({"改良地盤系の滑動      〈地震時〉",
                                                                     kHeader,
                                                                     "$1  JS_KA01M.PFM",
                                                                     "00   1.0",
                                                                     "01   1000.000",
                                                                     "02    60.000",
                                                                     "30    10.000",
                                                                     "31     5.000",
                                                                     "35   -30.000",
                                                                     "32    20.000",
                                                                     "40   1115.000",
                                                                     "03   0.60",
                                                                     "04    669.000",
                                                                     "05   300.000",
                                                                     "06   10.000",
                                                                     "07   3000.000",
                                                                     "08  ＜ ",
                                                                     "09  1$Z",
                                                                     "10    40.000",
                                                                     "11    669.000",
                                                                     "12   250.000",
                                                                     "33    10.000",
                                                                     "13    30.000",
                                                                     "34    20.000",
                                                                     "14  120.000",
                                                                     "15   1.648",
                                                                     "16  ＞ ",
                                                                     "17   1.000",
                                                                     "18  Ｏ.Ｋ."})));
    // Overturning, normal: Mr = 5000 + 600 + 100 + 150 + 80 = 5930; Mo = 0 + 120 + 0 + 900 + 60 = 1080;
    // Fs = 5.4907 -> 5.490.
    EXPECT_TRUE(same_bytes(folder.read("DM004TEN.PDT"), cp932_lines({"改良地盤系の転倒      〈常  時〉",
                                                                     kHeader,
                                                                     "$1  JY_TEN01.PFM",
                                                                     "00   1.2",
                                                                     "01    5000.000",
                                                                     "02     600.000",
                                                                     "20      80.000",
                                                                     "21     150.000",
                                                                     "03     100.000",
                                                                     "04    5930.000",
                                                                     "05     120.000",
                                                                     "06     900.000",
                                                                     "22      60.000",
                                                                     "07    1080.000",
                                                                     "08    5930.000",
                                                                     "09    1080.000",
                                                                     "10   5.490",
                                                                     "11  ＞ ",
                                                                     "12   1.200",
                                                                     "13  Ｏ.Ｋ."})));
    // Seismic: Mr = 6030, Mo = 800 + 120 + 100 + 1100 + 60 = 2180; Fs = 2.766.
    std::string ten1 = folder.read("DM104TEN.PDT");
    // Only the title and header before the first "$1" marker are compared whole on this page; the
    // rest is checked through its final lines.
    EXPECT_EQ(ten1.substr(0, ten1.find("$1")), cp932_lines({"改良地盤系の転倒      〈地震時〉", kHeader}));
    // 6030 / 2180 = 2.7661, printed 2.766, compared with the seismic overturning factor 1.100.
    EXPECT_NE(ten1.find(cp932_lines({"11   2.766", "12  ＞ ", "13   1.100", "14  Ｏ.Ｋ."})),
              std::string::npos);

    // Ground reaction, normal: V = 1000 + 50 + 10 - 5 + 30 + 20 = 1105; x = 4850 / 1105 = 4.389;
    // e = 5 - 4.389 = 0.611 <= 1.667: trapezoid, q = 110.5 x (1 +- 0.3666) = 151.009, 69.991.
    EXPECT_TRUE(same_bytes(folder.read("DM005HAN.PDT"), cp932_lines({"改良地盤系の地盤反力  〈常  時〉",
                                                                     kHeader,
                                                                     "$1  JY_HAN01.PFM",
                                                                     "$0  JY_HAN02.PFM",
                                                                     "00   1000.000",
                                                                     "01    50.000",
                                                                     "02    20.000",
                                                                     "03    10.000",
                                                                     "04     5.000",
                                                                     "17    30.000",
                                                                     "05   1105.000",
                                                                     "07    5930.000",
                                                                     "08    1080.000",
                                                                     "06    1080.000",
                                                                     "09    1105.000",
                                                                     "11     4.389",
                                                                     "12  10.000",
                                                                     "13     4.389",
                                                                     "14     0.611",
                                                                     "$0  JY_HAN03.PFM",
                                                                     "16  10.000",
                                                                     "17     1.667",
                                                                     "00   1105.000",
                                                                     "02   10.000",
                                                                     "03     0.611",
                                                                     "04   10.000",
                                                                     "05   151.009",
                                                                     "06   1105.000",
                                                                     "08   10.000",
                                                                     "09     0.611",
                                                                     "10   10.000",
                                                                     "11    69.991"})));
    // Seismic: V = 1115; x = 3850 / 1115 = 3.453; e = 1.547; q = 111.5 x (1 +- 0.9282) = 214.994, 8.006.
    EXPECT_TRUE(same_bytes(folder.read("DM105HAN.PDT"), cp932_lines({"改良地盤系の地盤反力  〈地震時〉",
                                                                     kHeader,
                                                                     "$1  JS_HAN01.PFM",
                                                                     "$0  JS_HAN02.PFM",
                                                                     "00   1000.000",
                                                                     "01    60.000",
                                                                     "02    20.000",
                                                                     "03    10.000",
                                                                     "04     5.000",
                                                                     "17    30.000",
                                                                     "05   1115.000",
                                                                     "08    6030.000",
                                                                     "09    2180.000",
                                                                     "06    2180.000",
                                                                     "10    1115.000",
                                                                     "12     3.453",
                                                                     "13  10.000",
                                                                     "14     3.453",
                                                                     "15     1.547",
                                                                     "$0  JS_HAN03.PFM",
                                                                     "16  10.000",
                                                                     "17     1.667",
                                                                     "00   1115.000",
                                                                     "02   10.000",
                                                                     "03     1.547",
                                                                     "04   10.000",
                                                                     "05   214.994",
                                                                     "06   1115.000",
                                                                     "08   10.000",
                                                                     "09     1.547",
                                                                     "10   10.000",
                                                                     "11     8.006"})));
    // Bearing capacity, normal: (0.5 x 10 x 10 x 20 + 47 x 18) / 3 + 47 = 662.333 >= 151.009.
    EXPECT_TRUE(same_bytes(
        folder.read("DM006SIJ.PDT"),
        cp932_lines({"原地盤の許容支持力　  〈常  時〉", kHeader, "$1  JJ_SIJ01.PFM",
                     "30  10.000x 2.000+ 9.000x 3.000 ＝   47.000kN/㎡", "31  ", "32  ", "00   0.50",
                     "01  10.000", "02  10.000", "03  20.000", "04    47.000", "05  18.000", "08   3.00",
                     "09    47.000", "10   662.333", "11  ＞ ", "12  1", "13   151.009", "14  Ｏ.Ｋ."})));
    // Seismic: 1846 / 2 + 47 = 970 >= 214.994.
    std::string sij1 = folder.read("DM106SIJ.PDT");
    // The seismic bearing page uses the same 1846 but divides by the seismic factor 2.00 and
    // compares with the seismic toe reaction 214.994.
    EXPECT_NE(sij1.find(cp932_lines({"08   2.00", "09    47.000", "10   970.000", "11  ＞ ", "12  1",
                                     "13   214.994", "14  Ｏ.Ｋ."})),
              std::string::npos);

    // 5136 = 5040 + 12 x 8: the run keeps the second-stage record as written and appends twelve
    // doubles of results.
    std::string ans = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(ans.size(), 5136u);
    EXPECT_EQ(ans.substr(0, 5040), record_bytes(stage));
    // Results in pairs: sliding Fs normal and seismic, overturning Fs normal and seismic, the
    // normal q1 and q2, the seismic q1 and q2, qa normal and seismic, and two widths of 10, the
    // full base under a trapezoidal reaction.
    const double results[] = {2.929,   1.648, 5.490,   2.766, 151.009, 69.991,
                              214.994, 8.006, 662.333, 970.0, 10.0,    10.0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(double_at(ans, 5040 + 8 * i), results[i], 1e-9) << "slot " << i;

    // CAL_ANZ.DAT holds eight rows per case, each with a value, the required value and a flag that
    // is 0 here for every row; the three checks come first, and the remaining five rows of each
    // case stay at 0, one with four numbers.
    std::string zero = "0.000000,0.000000,0\r\n";
    std::string tail = zero + zero + zero + "0.000000,0.000000,0.000000,0.000000,0\r\n" + zero;
    EXPECT_EQ(folder.read("CAL_ANZ.DAT"),
              "2.929000,1.200000,0\r\n5.490000,1.200000,0\r\n"
              "151.009000,662.333000,0\r\n" +
                  tail +
                  "1.648000,1.000000,0\r\n2.766000,1.100000,0\r\n"
                  "214.994000,970.000000,0\r\n" +
                  tail);

    // The text listing prints slots 0 to 2 of the record (1000, 900, 100, the same in both cases)
    // after a label padded with 22 blanks; the seismic heading shows a second case was listed.
    std::string txt = folder.read("CAL_ANS.TXT");
    EXPECT_NE(
        txt.find(cp932("有効重量の合力") + std::string(22, ' ') + "  1000.000    900.000    100.000\r\n"),
        std::string::npos);
    EXPECT_NE(txt.find(cp932("【地震時】\r\n")), std::string::npos);
}

// Wall form, normal case only, backfill forces left out, the resultant behind the toe.
TEST(DorivexRun, WallFormWithTheResultantBehindTheToeGoesOnAndFailsTheBearingWithItsReason) {
    EngineFolder folder;
    auto c = block_conditions();
    // Seismic switch 0: only normal pages are written, and the seismic half of both result files
    // keeps its start values.
    c->seismic_sw = 0;
    c->improve_type = kova::kWallForm;
    // Normal allowed shear 100 gives the 100 x 10 x 0.6 = 600 that Ra is limited by in the sums
    // below.
    c->allow_stress[kova::kAllowShear] = {100, 300};
    c->bear_layer.mu = 0.5;
    // Ls 4 and Ll 6 with B 10 are the wall sizes of the bearing unit test, so the same alpha 0.6,
    // r 1.667 and qa 617.889 come out here.
    c->body_dim[kova::kBodyLs] = 4;
    c->body_dim[kova::kBodyLl] = 6;
    c->cst_value.BackfillVerticalOption = 1;
    ResultantsSecondStage s = block_stage();
    // Cohesion 20 at the foot of the second sea row is the 20 in Rb = min(200 x 0.5, 20 x 10 x
    // 0.4).
    s.sea_layers[1].coh_bottom = 20;
    ResultantRecord& n = s.first.record[0];
    // Clearing the normal record leaves only the six forces set below, so V, H and both moments
    // can be traced by hand.
    std::memset(&n, 0, sizeof n);
    n.eff_weight = 1000;
    n.eff_weight_body = 800;
    n.eff_weight_unimproved = 200;
    n.active_h = 300;
    n.eff_weight_moment = 500;
    n.active_h_moment = 1500;
    put_run_files(folder, *c, s);
    EngineRun run = run_engine(kDorivex, folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());

    // None of the seismic pages is written when only the normal case is run.
    for (const char* name : {"DM103KAT.PDT", "DM104TEN.PDT", "DM105HAN.PDT", "DM106SIJ.PDT"})
        EXPECT_FALSE(folder.exists(name)) << name;
    // Sliding: Ra = min(800 x 0.5, 100 x 10 x 0.6) = 400, Rb = min(200 x 0.5, 20 x 10 x 0.4) = 80;
    // Fs = 480 / 300 = 1.6.
    std::string kat = folder.read("DM003KAT.PDT");
    // The wall form writes its own sliding and overturning templates; only the template line and
    // Fs = 480 / 300 = 1.600 are checked.
    EXPECT_NE(kat.find("$1  JY_KA4eM.PFM\r\n"), std::string::npos);
    EXPECT_NE(kat.find("25   1.600\r\n"), std::string::npos);
    EXPECT_NE(folder.read("DM004TEN.PDT").find("$1  JY_TEN1e.PFM\r\n"), std::string::npos);
    // x = (500 - 1500) / (800 + 200) = -1: the resultant acts behind the toe, the base has no reaction
    // to distribute, and the report says so in place of a distribution.
    EXPECT_TRUE(same_bytes(folder.read("DM005HAN.PDT"), cp932_lines({"改良地盤系の地盤反力  〈常  時〉",
                                                                     kHeader,
                                                                     "$1  JY_HA11e.PFM",
                                                                     "$0  JY_HA12e.PFM",
                                                                     "00    800.000",
                                                                     "01     0.000",
                                                                     "02     0.000",
                                                                     "03     0.000",
                                                                     "04     0.000",
                                                                     "17     0.000",
                                                                     "05    800.000",
                                                                     "07     500.000",
                                                                     "08    1500.000",
                                                                     "06    1500.000",
                                                                     "09     800.000",
                                                                     "10     200.000",
                                                                     "11    -1.000",
                                                                     "12  10.000",
                                                                     "13  （-1.000）",
                                                                     "14     6.000",
                                                                     "$0  JJ_HAN06.PFM",
                                                                     "00    -1.000"})));
    // Bearing between the strips: qa = 329 + 288.889 = 617.889 needs no reaction, but there is none to
    // hold it against: not satisfied, and the judgement says why.
    std::string sij = folder.read("DM006SIJ.PDT");
    // The wall-form bearing page keeps its capacity lines and ends with the judgement page that
    // has no reaction line.
    EXPECT_NE(sij.find(cp932_lines({"$1  JJ_SIJ12.PFM", "$0  JJ_SIJ16.PFM"})), std::string::npos);
    EXPECT_NE(sij.find(cp932_lines({"24   617.889", "28  ＯＵＴ（合力の作用位置が底面外）"})),
              std::string::npos);

    std::string ans = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(ans.size(), 5136u);
    EXPECT_EQ(ans.substr(0, 5040), record_bytes(s));
    // Sliding Fs 1.6 in slot 0; the seismic slot beside it stays -9999.99.
    EXPECT_DOUBLE_EQ(double_at(ans, 5040), 1.6);
    EXPECT_DOUBLE_EQ(double_at(ans, 5048), -9999.99);  // the seismic half keeps its start values
    // Overturning Fs = 500 / 1500 = 0.333, below 1.2: a failed check is still written, and the run
    // goes on to the reaction and bearing checks.
    EXPECT_DOUBLE_EQ(double_at(ans, 5056), 0.333);
    EXPECT_DOUBLE_EQ(double_at(ans, 5064), -9999.99);
    EXPECT_DOUBLE_EQ(double_at(ans, 5072), -9999.99);  // q1 and q2 not computed
    EXPECT_DOUBLE_EQ(double_at(ans, 5080), -9999.99);
    EXPECT_DOUBLE_EQ(double_at(ans, 5088), -9999.99);
    EXPECT_DOUBLE_EQ(double_at(ans, 5096), -9999.99);
    // qa of the normal case is stored even though no reaction exists to compare it with.
    EXPECT_NEAR(double_at(ans, 5104), 617.889, 1e-9);
    EXPECT_DOUBLE_EQ(double_at(ans, 5112), -9999.99);
    EXPECT_DOUBLE_EQ(double_at(ans, 5120), 0.0);  // no width
    EXPECT_DOUBLE_EQ(double_at(ans, 5128), 0.0);

    // The normal rows before the first empty row: sliding passes with flag 0, while overturning
    // and bearing carry flag 1; the bearing row has -9999.99 in place of a reaction, beside its qa
    // 617.889.
    std::string anz = folder.read("CAL_ANZ.DAT");
    EXPECT_EQ(anz.substr(0, anz.find("0.000000,0.000000,0\r\n")),
              "1.600000,1.200000,0\r\n0.333000,1.200000,1\r\n-9999.990000,617.889000,1\r\n");
    std::string zero = "0.000000,0.000000,0\r\n";
    std::string empty_case =
        zero + zero + zero + zero + zero + zero + "0.000000,0.000000,0.000000,0.000000,0\r\n" + zero;
    // The seismic half is eight zero rows, with the four-number row in sixth place as in the block
    // run.
    EXPECT_EQ(anz.substr(anz.size() - empty_case.size()), empty_case);
}

// A required factor of 0 opens and runs: the check that uses it fails with that reason on its page and
// in its row (a bearing capacity gets no number), every other row and case stays as it was, and a 0 in
// a slot DORIVEX does not use changes nothing.
TEST(DorivexRun, ARequiredFactorOfZeroFailsItsCheckWithThatReasonAndTheRunGoesOn) {
    // Writes a factor of 0 into one slot of one case, or nothing when factor is negative, and
    // returns CAL_ANZ.DAT and one page. A failed ASSERT returns only from this lambda, so the
    // strings then stay empty.
    auto run_with = [](int factor, int load_case, std::string& anz, std::string& page, const char* name) {
        EngineFolder folder;
        auto c = block_conditions();
        if (factor >= 0) c->safety_fs[load_case][factor] = 0;
        put_run_files(folder, *c, block_stage());
        EngineRun run = run_engine(kDorivex, folder);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(run.boxes.empty());
        anz = folder.read("CAL_ANZ.DAT");
        page = name ? folder.read(name) : std::string();
    };
    // Splits text at each CRLF; text after the last CRLF is dropped, which CAL_ANZ.DAT never has
    // because every row ends with one.
    auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    };
    std::string sound, ignored;
    // Baseline run with all factors as entered; every case below is compared with it row by row.
    run_with(-1, 0, sound, ignored, nullptr);
    const struct {
        int factor;
        int load_case;
        const char* page;
        int row;  // of the verdict table; -1: none changes
    } cases[] = {
        {kova::kFsSliding, kova::kNormalCase, "DM003KAT.PDT", kova::kSlidingRow},
        {kova::kFsOverturning, kova::kSeismicCase, "DM104TEN.PDT", kova::kOverturningRow},
        {kova::kFsBearing, kova::kNormalCase, "DM006SIJ.PDT", kova::kGroundReactionRow},
        {kova::kFsBearing, kova::kSeismicCase, "DM106SIJ.PDT", kova::kGroundReactionRow},
        {kova::kFsPullOut, kova::kNormalCase, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.load_case);
        std::string anz, page;
        run_with(c.factor, c.load_case, anz, page, c.page);
        const std::vector<std::string> before = lines_of(sound), after = lines_of(anz);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            // Rows are laid out eight per case, so the row of a check is 8 x case + its row number
            // within the case.
            const bool changed = c.row >= 0 && k == static_cast<std::size_t>(8 * c.load_case + c.row);
            if (!changed) {
                EXPECT_EQ(after[k], before[k]) << k;
                continue;
            }
            // Only the changed row gets flag 1. A bearing row loses its qa to -9999.99, while the
            // other rows show the required factor as 0.000000.
            EXPECT_TRUE(after[k].ends_with(",1")) << after[k];
            if (c.factor == kova::kFsBearing)
                EXPECT_NE(after[k].find(",-9999.990000,"), std::string::npos) << after[k];
            else
                EXPECT_NE(after[k].find(",0.000000,"), std::string::npos) << after[k];
        }
        // The page of the check with the 0 factor gives that reason in its verdict.
        if (c.page) {
            EXPECT_NE(page.find(cp932("ＯＵＴ（所要安全率が０）")), std::string::npos);
        }
    }
}

// Cohesive ground with c so small that k B' / c leaves the formula's range: the run shows one
// message box but still ends with exit code 0.
TEST(DorivexRun, CohesiveGroundBeyondThePracticalFormulaShowsItsNoticeAndGoesOn) {
    EngineFolder folder;
    auto c = block_conditions();
    c->seismic_sw = 0;
    c->bear_layer.bear_type = 1;  // cohesive ground, landed: sliding still on friction
    c->coh_datum = -14.9;
    c->bear_layer.co = 1;
    // Cohesion grows by k_grad per metre below coh_datum, so 0.1 m down to the base adds 0.1 to
    // Co.
    c->bear_layer.k_grad = 1;  // c at the base -15 = 0.1 x 1 + 1 = 1.1; k B' / c = 10 / 1.1 = 9.091 > 4
    put_run_files(folder, *c, block_stage());
    EngineRun run = run_engine(kDorivex, folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_EQ(run.boxes[0].text, "支持力：実用式の適用範囲を超えました ");
    // The page gives the ratio and the reason, no capacity; the verdict table and the resultants hold
    // the capacity as one without a number.
    std::string sij = folder.read("DM006SIJ.PDT");
    EXPECT_NE(sij.find(cp932_lines({"$1  JJ_SIJ04.PFM", "08   1.000", "09  10.000", "11   1.100",
                                    "21   9.091", "19   151.009", "20  ＯＵＴ（実用式の適用範囲外）"})),
              std::string::npos)
        << sij;
    // The bearing row keeps the reaction 151.009 and flag 1, with -9999.99 for the capacity that
    // has no number.
    EXPECT_NE(folder.read("CAL_ANZ.DAT").find("151.009000,-9999.990000,1\r\n"), std::string::npos);
    // Offset 5104 is the normal qa, the ninth appended double.
    EXPECT_DOUBLE_EQ(double_at(folder.read("CAL_ANS.DAT"), 5104), -9999.99);
}

// An improvement shape outside the four known values must stop the run instead of computing from
// start values.
TEST(DorivexRun, AShapeOutsideTheFourIsADamagedFileNotAStartValuePass) {
    EngineFolder folder;
    auto c = block_conditions();
    c->improve_type = 5;
    ResultantsSecondStage s = block_stage();
    put_run_files(folder, *c, s);
    EngineRun run = run_engine(kDorivex, folder);
    // Exit code 1 and a single box naming the conditions file as damaged.
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "条件設定ファイル (KOVAJKN.CAL) の内容が正しくありません。\\n（7 行目）");
    // No results are written: CAL_ANZ.DAT is absent and CAL_ANS.DAT keeps only the 5040-byte
    // record put there, without the twelve result doubles.
    EXPECT_FALSE(folder.exists("CAL_ANZ.DAT"));
    EXPECT_EQ(folder.read("CAL_ANS.DAT").size(), 5040u);
}

// Each case spoils the inputs in one way and expects exit code 1, one error box with its text and
// no result files.
TEST(DorivexRun, BadResultantsFilesAndUncomputableChecksEndWithAnErrorBox) {
    struct Case {
        const char* what;
        std::function<void(EngineFolder&, ResultantsSecondStage&)> spoil;
        const char* text;
    };
    // The first two cases change nothing in the record; their files are removed or cut down after
    // put_run_files, since that call writes a complete CAL_ANS.DAT.
    const Case cases[] = {
        {"missing", [](EngineFolder&, ResultantsSecondStage&) {},
         "計算結果ファイル (CAL_ANS.DAT) が見つかりません。"},
        {"first stage only", [](EngineFolder&, ResultantsSecondStage&) {},
         "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"one sea row", [](EngineFolder&, ResultantsSecondStage& s) { s.sea_layer_cnt = 1; },
         "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"26 land rows", [](EngineFolder&, ResultantsSecondStage& s) { s.land_layer_cnt = 26; },
         "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"a force never computed",
         [](EngineFolder&, ResultantsSecondStage& s) { s.first.record[1].active_h = std::nan(""); },
         "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"a layer top never computed",
         [](EngineFolder&, ResultantsSecondStage& s) { s.sea_layers[0].top = -HUGE_VAL; },
         "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。"},
        {"no horizontal force",
         [](EngineFolder&, ResultantsSecondStage& s) {
             // With the three horizontal terms of the normal record at 0, H is 0 and sliding Fs =
             // resistance / H has no value, which ends the run with its own message.
             ResultantRecord& r = s.first.record[0];
             r.active_h = r.residual_water = r.other_h = 0;
         },
         "滑動の安全率 Fs が計算できません。"},
    };
    for (const Case& c : cases) {
        EngineFolder folder;
        ResultantsSecondStage s = block_stage();
        c.spoil(folder, s);
        put_run_files(folder, *block_conditions(), s);
        std::string what = c.what;
        if (what == "missing") std::filesystem::remove(folder.path() / "CAL_ANS.DAT");
        // Only the leading part of the record is kept, too short for a second stage.
        if (what == "first stage only") folder.put("CAL_ANS.DAT", record_bytes(s).substr(0, 632));
        EngineRun run = run_engine(kDorivex, folder);
        EXPECT_EQ(run.exit_code, 1) << what;
        ASSERT_EQ(run.boxes.size(), 1u) << what;
        EXPECT_EQ(run.boxes[0].caption, "error");
        EXPECT_EQ(run.boxes[0].text, c.text) << what;
        // Neither the summary nor any report after sliding exists, so the run stopped before
        // writing them.
        EXPECT_FALSE(folder.exists("CAL_ANZ.DAT")) << what;
        EXPECT_FALSE(folder.exists("DM004TEN.PDT")) << what;
        // A missing file has nothing to read. In every other case CAL_ANS.DAT must not have grown
        // to the 5136 bytes of a finished run.
        if (what != "missing") {
            EXPECT_NE(folder.read("CAL_ANS.DAT").size(), 5136u) << what;
        }
    }
}

}  // namespace
