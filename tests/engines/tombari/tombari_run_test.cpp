// TOMBARI run on calculation files: every report, form and result file of a design holding one block of
// each type it computes, with the residual water level cutting some of them and a surcharge strip on the
// wall top. Every expected number is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/tombari/calc_files.h"
#include "tests/engines/tombari/tombari_test_kit.h"

namespace {
using namespace tombari_test;
using namespace kova::test;

// The body's name takes 7 bytes of code page 932; "%-16s" pads it with 9 blanks.
const char* const kBody = "改良体A";
const std::string kBody16 = std::string(kBody) + std::string(9, ' ');

// R.W.L. 0, water 10 kN/m3, wall-form improvement, seismic coefficient 0.2.
//   slot 0  improved rectangle (label 0): 12 x 5 from (0, -10); short-wall depth 3, so the short-wall bottom
//           lies at -10 + 5 - 3 = -8; pattern Ls 1, Ll 3 (shares 0.25, 0.75), Bl1 2, Bs 10, Bl2 0
//   slot 1  improved polygon (label 1): the rectangle 12 x 2 from (0, -12), wet = saturated 18
//   slot 2  rectangular block (label 2): 4 x 6 from (0, -5), top at 1
//   slot 3  polygon block (label 3): 4 x 6 from (4, -5), wet 19 and saturated 20, cut by the water
//   slot 4  four-corner block (label 4): 4 x 6 x 2, 1056 kN, displacing 40 m3, from (8, -5), centroid (10,
//   -2)
// The improved-ground origin is (0, -12). A surcharge from x 2 to 6, 10 kN/m2 (5 in the seismic case),
// stands on the level wall top at 1; the rear top corner is (12, 1).
std::unique_ptr<kova::DesignData> e2e_design() {
    auto d = block_run_design();
    d->file_title = "E2E";
    d->seismic_sw = 1;
    d->improve_type = kova::kWallForm;
    d->tide_level[kova::kRwl] = 0.0;
    d->water_gamma = 10.0;
    d->seismic_coef.design_inertia = 0.2;
    d->body_dim[kova::kBodyDs] = 3.0;
    d->body_dim[kova::kBodyLs] = 1.0;
    d->body_dim[kova::kBodyBs] = 10.0;
    d->body_dim[kova::kBodyLl] = 3.0;
    d->body_dim[kova::kBodyBl1] = 2.0;
    d->top_load[0] = {2.0, 6.0, 10.0, 5.0};
    d->dyn_water = {30.0, -2.0};
    rectangle(*d, 0, kova::kBlockImprovedRectangle, kBody, 0, -10, 12, 5, 17, 8, 18);
    polygon(*d, 1, kova::kBlockImprovedPolygon, "SUB", 0, -12, {0, 0, 12, 12}, {0, 2, 2, 0}, 18, 8, 18);
    rectangle(*d, 2, kova::kBlockRectangle, "RECT", 0, -5, 4, 6, 18, 10, 20);
    polygon(*d, 3, kova::kBlockPolygon, "POLY", 4, -5, {0, 0, 4, 4}, {0, 6, 6, 0}, 19, 10, 20);
    kova::WallBlock& quad = d->wall_blk[4];
    quad.type = kova::kBlockFourCorner;
    quad.quad.name = "QUAD";
    quad.quad.origin_x = 8;
    quad.quad.origin_y = -5;
    quad.quad.head_value = 40;
    quad.quad.aux_x = 10;
    quad.quad.aux_y = -2;
    quad.quad.quad_value = {1056, 4, 6, 2};
    quad.quad.corner_x = {8, 8, 12, 12};
    quad.quad.corner_y = {-5, 1, 1, -5};
    return d;
}

void put_design(const EngineFolder& folder, kova::DesignData& d) {
    put_calc_files(folder, d, {0, 1, 2, 3, 4});
}

std::vector<std::string> parts(double iw, double ix, double iy, double imx, double imy, double uw, double ux,
                               double uy, double umx, double umy) {
    return {"$0  DUZ_BK04.PFM",
            f("00  %9.3f ", iw),
            f("01  %7.3f ", ix),
            f("02  %7.3f ", iy),
            f("03  %10.3f ", imx),
            f("04  %12.3f ", imy),
            f("05  %9.3f ", uw),
            f("06  %7.3f ", ux),
            f("07  %7.3f ", uy),
            f("08  %10.3f ", umx),
            f("09  %12.3f ", umy),
            "$H  ",
            "$L  "};
}

std::vector<std::string> weight_table(const char* name, double strip_weight, double strip_moment,
                                      double total, double total_moment) {
    std::vector<std::string> l = {name, "10,6,0,1"};
    append(l, kWeightHeader);
    // the body: improved 945 at arm 6.143 (945 x 6.143 = 5805.135), unimproved 135 at 5
    append(l, {"3,2,2,1,1,1",
               f("%2d, %-16s, 改 良 体,%8.3f ,%8.3f ,%12.3f ", 1, kBody16.c_str(), 945.0, 6.143, 5805.135),
               kPart, kPartBelow});
    append(l, {"3,2,2,1,1,1", f(",, 未改良体,%8.3f ,%8.3f ,%12.3f ", 135.0, 5.0, 675.0), kPart, kPartBelow});
    append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 2, "SUB", 432.0, 6.0, 2592.0), kRow,
               kRowBelow});
    append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 3, "RECT", 472.0, 2.0, 944.0), kRow,
               kRowBelow});
    append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 4, "POLY", 476.0, 6.0, 2856.0), kRow,
               kRowBelow});
    append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 5, "QUAD", 528.0, 10.0, 5280.0), kRow,
               kRowBelow});
    append(l, {"3,2,1,@,1,1",
               f("%2d, 上載荷重%-2d,%8.3f ,@,%8.3f ,%12.3f ", 6, 1, strip_weight, 4.0, strip_moment), kRow,
               kRowBelow});
    append(l, {"3,@,1,@,3,1", f("計,@,%10.3f ,@,,%12.3f ,", total, total_moment), "1111,@,1111,@,1111,1111"});
    return l;
}

TEST(TombariRun, WritesEveryReportFormAndResultOfADesignWithEachBlockType) {
    EngineFolder folder;
    put_design(folder, *e2e_design());
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());

    // ---- normal case ----
    std::vector<std::string> pdt = {"改良地盤系重量及び浮力〈常  時〉",
                                    // SOURCE_DATE_EPOCH 1143187200 is 2006-03-24 08:00:00 UTC
                                    "   6   3  24   8   0   0        E2E", "$1  DUZ_BWT.PFM",
                                    "$0  DUZ_BLK.PFM"};
    // body, weight: hu = -5 + 8 = 3, hl = 2; pieces Bs x hu x 0.25, B x H x 0.75, B x hl x 0.25, Bl1 x hu x
    // 0.25 with 18: 135, 810, 108, 27 at x 10/2 + 2 = 7, 6, 6, 1 and y (-5 - 8)/2 = -6.5, -7.5, (-10 - 8)/2 =
    // -9, -6.5
    append(pdt, opening(14, kBody, " γ   ×割合"));
    append(pdt, piece(1, 10, 3, 18, 0.25, 135, 7, -6.5, 945, -877.5));
    append(pdt, piece(2, 12, 5, 18, 0.75, 810, 6, -7.5, 4860, -6075));
    append(pdt, piece(3, 12, 2, 18, 0.25, 108, 6, -9, 648, -972));
    append(pdt, piece(4, 2, 3, 18, 0.25, 27, 1, -6.5, 27, -175.5));
    // improved 945: x 5805 / 945 = 6.1429, y -6952.5 / 945 = -7.3571; unimproved 135: 675 / 135, -1147.5 /
    // 135
    append(pdt, parts(945, 6.143, -7.357, 5805, -6952.5, 135, 5, -8.5, 675, -1147.5));
    // improved polygon: one rectangle 12 x 2 x 18 = 432 at (6, -11)
    append(pdt, opening(7, "SUB", " γ   "));
    append(pdt, slice(1, "     ", 12, 2, 18, 432, 6, -11, 2592, -4752));
    append(pdt, totals(432, 6, -11, 2592, -4752));
    // rectangle: 1 m dry above the water, 4 x 1 x 18 = 72 at y 0.5; 5 m below, 4 x 5 x 20 = 400 at -2.5
    append(pdt, opening(9, "RECT", " γ   "));
    append(pdt, slice(1, nullptr, 4, 1, 18, 72, 2, 0.5, 144, 36));
    append(pdt, slice(2, nullptr, 4, 5, 20, 400, 2, -2.5, 800, -1000));
    append(pdt, totals(472, 2, -2.042, 944, -964));  // -964 / 472 = -2.0424
    // polygon cut at 0: upper 4 x 1 x 19 = 76 at (6, 0.5), lower 4 x 5 x 20 = 400 at (6, -2.5)
    append(pdt, opening(9, "POLY", " γ   "));
    append(pdt, slice(1, "     ", 4, 1, 19, 76, 6, 0.5, 456, 38));
    append(pdt, slice(2, "     ", 4, 5, 20, 400, 6, -2.5, 2400, -1000));
    append(pdt, totals(476, 6, -2.021, 2856, -962));  // -962 / 476 = -2.0210
    // four-corner block: gamma_t 1056 / 48 = 22, weighed dry: 4 x 6 x 22 = 528 at its centroid (10, -2)
    append(pdt, opening(0, "QUAD", " γ   "));
    append(pdt, slice(1, nullptr, 4, 6, 22, 528, 10, -2, 5280, -1056, "09  %10.3f "));
    append(pdt, totals(528, 10, -2, 5280, -1056, "04  %10.3f "));
    append(pdt, {"$0  DUZ_BXY.PFM", "$1  DUZ_BLV.PFM", "$0  M_BLKV_A.PFM", "$1  DUZ_FRK.PFM"});
    // body, buoyancy: the same pieces with 18 - 8 = 10: 75, 450, 60, 15
    append(pdt, opening(14, kBody, "γ-γ'×割合"));
    append(pdt, piece(1, 10, 3, 10, 0.25, 75, 7, -6.5, 525, -487.5));
    append(pdt, piece(2, 12, 5, 10, 0.75, 450, 6, -7.5, 2700, -3375));
    append(pdt, piece(3, 12, 2, 10, 0.25, 60, 6, -9, 360, -540));
    append(pdt, piece(4, 2, 3, 10, 0.25, 15, 1, -6.5, 15, -97.5));
    // improved 525: 3225 / 525 = 6.1429, -3862.5 / 525 = -7.3571; unimproved 75: 375 / 75, -637.5 / 75
    append(pdt, parts(525, 6.143, -7.357, 3225, -3862.5, 75, 5, -8.5, 375, -637.5));
    append(pdt, opening(7, "SUB", "γ-γ'"));
    append(pdt, slice(1, "     ", 12, 2, 10, 240, 6, -11, 1440, -2640));
    append(pdt, totals(240, 6, -11, 1440, -2640));
    append(pdt, opening(7, "RECT", "γ-γ'"));
    append(pdt, slice(1, nullptr, 4, 5, 10, 200, 2, -2.5, 400, -500));
    append(pdt, totals(200, 2, -2.5, 400, -500));
    append(pdt, opening(7, "POLY", "γ-γ'"));
    append(pdt, slice(1, "     ", 4, 5, 10, 200, 6, -2.5, 1200, -500));
    append(pdt, totals(200, 6, -2.5, 1200, -500));
    // gamma' = (1056 - 400) / 48 = 13.667; 5 m below the water with 22 - 13.667 = 8.333: 166.66
    append(pdt, opening(0, "QUAD", "γ-γ'"));
    append(pdt, slice(1, nullptr, 4, 5, 8.333, 166.66, 10, -2, 1666.6, -333.32, "09  %10.3f "));
    append(pdt, totals(166.66, 10, -2, 1666.6, -333.32, "04  %10.3f "));
    append(pdt, {"$0  DUZ_BXY.PFM", "$1  DUZ_FRV.PFM", "$0  M_FRKV_A.PFM", "$0  HEK_JRYO.PFM"});
    // W 3028, U 1406.66 (the tables below)
    append(pdt, {f("00  %12.3lf", 3028.0), f("01  %12.3lf", 1406.66), f("02  %12.3lf", 1621.34)});
    EXPECT_TRUE(same_bytes(folder.read("DM000BLK.PDT"), cp932_lines(pdt)));

    // strip 2..6 of 10 kN/m2: 40 at arm 4, 160; total 945 + 135 + 432 + 472 + 476 + 528 + 40 = 3028,
    // moment 5805.135 + 675 + 2592 + 944 + 2856 + 5280 + 160 = 18312.135
    EXPECT_TRUE(same_bytes(folder.read("M_BLKV_A.PFM"),
                           cp932_lines(weight_table("M_BLKV_A.PFM", 40, 160, 3028, 18312.135))));

    {
        std::vector<std::string> l = {"M_FRKV_A.PFM", "9,6,0,1"};
        append(l, kWeightHeader);
        // 525 x 6.143 = 3225.075
        append(l,
               {"3,2,2,1,1,1",
                f("%2d, %-16s, 改 良 体,%8.3f ,%8.3f ,%12.3f ", 1, kBody16.c_str(), 525.0, 6.143, 3225.075),
                kPart, kPartBelow});
        append(l,
               {"3,2,2,1,1,1", f(",, 未改良体,%8.3f ,%8.3f ,%12.3f ", 75.0, 5.0, 375.0), kPart, kPartBelow});
        append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 2, "SUB", 240.0, 6.0, 1440.0), kRow,
                   kRowBelow});
        append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 3, "RECT", 200.0, 2.0, 400.0), kRow,
                   kRowBelow});
        append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 4, "POLY", 200.0, 6.0, 1200.0),
                   kRow, kRowBelow});
        append(l, {"3,2,1,@,1,1", f("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 5, "QUAD", 166.66, 10.0, 1666.6),
                   kRow, kRowBelow});
        // 525 + 75 + 240 + 200 + 200 + 166.66; 3225.075 + 375 + 1440 + 400 + 1200 + 1666.6
        append(l,
               {"3,@,1,@,3,1", f("計,@,%10.3f ,@,,%12.3f ,", 1406.66, 8306.675), "1111,@,1111,@,1111,1111"});
        EXPECT_TRUE(same_bytes(folder.read("M_FRKV_A.PFM"), cp932_lines(l)));
    }

    // ---- seismic case ----
    std::vector<std::string> seismic = {
        "改良地盤系重量及び浮力〈地震時〉", "   6   3  24   8   0   0        E2E", "$1  DUZ_BWT.PFM",
        "$0  DUZ_BLV.PFM", "$0  M_BLKS_A.PFM", "$0  HEK_JRYO.PFM",
        // the strip now 4 x 5 = 20: W 3028 - 40 + 20 = 3008; U of the normal case
        f("00  %12.3lf", 3008.0), f("01  %12.3lf", 1406.66), f("02  %12.3lf", 1601.34), "$0  DUZ_BLH.PFM",
        "$0  M_BLKH_A.PFM"};
    EXPECT_TRUE(same_bytes(folder.read("DM100BLK.PDT"), cp932_lines(seismic)));
    EXPECT_TRUE(same_bytes(folder.read("M_BLKS_A.PFM"),
                           cp932_lines(weight_table("M_BLKS_A.PFM", 20, 80, 3008, 18232.135))));
    {
        const char* b = "1010,1010,1010,1010,1010,1010,1010";
        const char* bb = "1110,1110,1110,1110,1110,1110,1110";
        const char* row = "%2d , %-16s,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ";
        std::vector<std::string> l = {"M_BLKH_A.PFM",
                                      "10,7,0,1",
                                      "4,18,12,8,12,10,14",
                                      "3,3,3,3,3,3,3",
                                      "No,名 称,W (kN/m),Kh,Wh (kN/m),y (m),Mwh(kN・m/m)",
                                      "1111,1111,1111,1111,1111,1111,1111"};
        append(l, {"1,2,1,1,1,1,1", f("%2d , %-16s,,,,,", 1, kBody16.c_str()), b, bb});
        // improved: 945 x 0.2 = 189 at y -7.357 + 12 = 4.643: 877.527; unimproved: 27 at 3.5: 94.5
        append(l,
               {"1,1,1,1,1,1,1",
                f(",改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", 945.0, 0.2, 189.0, 4.643, 877.527),
                b, bb});
        append(l, {"1,1,1,1,1,1,1",
                   f(",未改良体 ,%10.3lf ,%5.3lf ,%8.3lf ,%8.3lf ,%12.3lf ,", 135.0, 0.2, 27.0, 3.5, 94.5), b,
                   bb});
        append(l, {"1,2,1,1,1,1,1", f(row, 2, "SUB", 432.0, 0.2, 86.4, 1.0, 86.4), b, bb});
        // 94.4 x (12 - 2.042) = 94.4 x 9.958 = 940.0352
        append(l, {"1,2,1,1,1,1,1", f(row, 3, "RECT", 472.0, 0.2, 94.4, 9.958, 940.035), b, bb});
        // 95.2 x 9.979 = 950.0008
        append(l, {"1,2,1,1,1,1,1", f(row, 4, "POLY", 476.0, 0.2, 95.2, 9.979, 950.001), b, bb});
        append(l, {"1,2,1,1,1,1,1", f(row, 5, "QUAD", 528.0, 0.2, 105.6, 10.0, 1056.0), b, bb});
        // strip: 20 x 0.2 = 4 at (1 + 1) / 2 + 12 = 13
        append(l, {"1,2,1,1,1,1,1",
                   f("%2d , 上載荷重%-2d,%10.3f ,%5.3lf ,%8.3f ,%8.3lf ,%12.3f ", 6, 1, 20.0, 0.2, 4.0, 13.0,
                     52.0),
                   b, bb});
        // 189 + 27 + 86.4 + 94.4 + 95.2 + 105.6 + 4 = 601.6;
        // 877.527 + 94.5 + 86.4 + 940.035 + 950.001 + 1056 + 52 = 4056.463
        append(l, {"3,@,1,@,1,1,1", f("計,@,,@,%8.3lf ,,%12.3f ", 601.6, 4056.463),
                   "1111,@,1111,@,1111,1111,1111"});
        EXPECT_TRUE(same_bytes(folder.read("M_BLKH_A.PFM"), cp932_lines(l)));
    }

    // ---- resultants ----
    const std::string dat = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(dat.size(), 632u);
    struct Slot {
        std::size_t offset;
        double value;
    };
    const Slot slots[] = {
        // weight totals: those of the last tables written (seismic weight table)
        {6 * 8, 3008},
        {7 * 8, 18232.135},
        {8 * 8, 601.6},
        {9 * 8, 4056.463},
        {10 * 8, 1406.66},
        {11 * 8, 8306.675},
        // normal record: W - U = 3028 - 1406.66; without the unimproved parts (3028 - 135) - (1406.66 - 75);
        // unimproved 135 - 75; moments 18312.135 - 8306.675, (18312.135 - 675) - (8306.675 - 375), 675 - 375
        {128 + 0 * 8, 1621.34},
        {128 + 1 * 8, 1561.34},
        {128 + 2 * 8, 60},
        {128 + 3 * 8, 0},
        {128 + 8 * 8, 0},
        {128 + 16 * 8, 10005.46},
        {128 + 17 * 8, 9705.46},
        {128 + 18 * 8, 300},
        {128 + 19 * 8, 0},
        {128 + 24 * 8, 0},
        // seismic record: W 3008; inertia 601.6, without the unimproved 27: 574.6; moments 4056.463,
        // less 94.5
        {368 + 0 * 8, 1601.34},
        {368 + 1 * 8, 1541.34},
        {368 + 2 * 8, 60},
        {368 + 3 * 8, 601.6},
        {368 + 4 * 8, 574.6},
        {368 + 5 * 8, 27},
        {368 + 8 * 8, 30},
        {368 + 16 * 8, 9925.46},
        {368 + 17 * 8, 9625.46},
        {368 + 18 * 8, 300},
        {368 + 19 * 8, 4056.463},
        {368 + 20 * 8, 3961.963},
        {368 + 21 * 8, 94.5},
        {368 + 24 * 8, 300},  // 30 x (-2 + 12)
        // improvement width 0; polygon 476 plus the strip of each case
        {608, 0},
        {616, 516},
        {624, 496},
    };
    for (const Slot& s : slots) EXPECT_NEAR(double_at(dat, s.offset), s.value, 1e-9) << "offset " << s.offset;
    for (std::size_t off : {0u, 40u, 96u, 120u, 128u + 6 * 8, 128u + 14 * 8, 128u + 29 * 8, 368u + 10 * 8})
        EXPECT_EQ(double_at(dat, off), 0.0) << "offset " << off;

    const std::string text = folder.read("CAL_ANS.TXT");
    auto has = [&](const char* label, const std::string& values) {
        std::string l = cp932(label);
        l.resize(36, ' ');
        return text.find(l + values + "\r\n") != std::string::npos;
    };
    EXPECT_TRUE(has("有効重量の合力", "  1621.340   1561.340     60.000"));
    EXPECT_TRUE(has("有効重量によるモーメント", " 10005.460   9705.460    300.000"));
    EXPECT_TRUE(has("地震時慣性力の合力", "   601.600    574.600     27.000"));
    EXPECT_TRUE(has("地震時慣性力によるモーメント", "  4056.463   3961.963     94.500"));
    EXPECT_TRUE(has("有効重量の合力", "  1601.340   1541.340     60.000"));

    // SOURCE_DATE_EPOCH makes a second run byte-identical
    EngineFolder again;
    put_design(again, *e2e_design());
    ASSERT_EQ(run_engine(program_path("TOMBARI"), again).exit_code, 0);
    for (const char* name : {"DM000BLK.PDT", "DM100BLK.PDT", "M_BLKV_A.PFM", "M_FRKV_A.PFM", "M_BLKS_A.PFM",
                             "M_BLKH_A.PFM", "CAL_ANS.DAT", "CAL_ANS.TXT"})
        EXPECT_TRUE(same_bytes(again.read(name), folder.read(name))) << name;
}

TEST(TombariRun, WithoutTheSeismicCaseOnlyTheNormalReportIsWrittenAndTheSeismicRecordHoldsTheWaterForce) {
    EngineFolder folder;
    auto d = e2e_design();
    d->seismic_sw = 0;
    put_design(folder, *d);
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(folder.exists("DM000BLK.PDT"));
    EXPECT_FALSE(folder.exists("DM100BLK.PDT"));
    EXPECT_FALSE(folder.exists("M_BLKH_A.PFM"));
    const std::string dat = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(dat.size(), 632u);
    EXPECT_NEAR(double_at(dat, 6 * 8), 3028, 1e-9);  // the normal weight table was the last
    EXPECT_EQ(double_at(dat, 8 * 8), 0.0);
    for (int k = 0; k < 30; ++k) {
        const double expected = k == 8 ? 30.0 : k == 24 ? 300.0 : 0.0;
        EXPECT_NEAR(double_at(dat, 368 + 8 * static_cast<std::size_t>(k)), expected, 1e-9)
            << "seismic slot " << k;
    }
    EXPECT_NEAR(double_at(dat, 616), 516, 1e-9);
    EXPECT_NEAR(double_at(dat, 624), 476, 1e-9);  // the polygon block alone
    const std::string text = folder.read("CAL_ANS.TXT");
    std::string seismic_weight = cp932("有効重量の合力");
    seismic_weight.resize(36, ' ');
    EXPECT_NE(text.find(cp932("【地震時】\r\n") + seismic_weight + "     0.000      0.000      0.000\r\n"),
              std::string::npos);
}

TEST(TombariRun, WaterBelowTheImprovedGroundLeavesNoBuoyancy) {
    EngineFolder folder;
    auto d = e2e_design();
    d->seismic_sw = 0;
    d->tide_level[kova::kRwl] = -20.0;
    put_design(folder, *d);
    ASSERT_EQ(run_engine(program_path("TOMBARI"), folder).exit_code, 0);
    EXPECT_TRUE(same_bytes(folder.read("M_FRKV_A.PFM"),
                           cp932_lines({"M_FRKV_A.PFM", "4", "", "", "   この検討面で浮力は作用しない"})));
    // every block is dry: each gets its note, named in the report
    const std::string pdt = folder.read("DM000BLK.PDT");
    for (const char* form :
         {"FRKNI_00.PFM", "FRKNI_01.PFM", "FKNI_002.PFM", "FRKNI_03.PFM", "FRKNI_04.PFM"}) {
        EXPECT_NE(pdt.find(std::string("$0  ") + form + "\r\n"), std::string::npos) << form;
        EXPECT_TRUE(folder.exists(form)) << form;
    }
    EXPECT_TRUE(same_bytes(folder.read("FRKNI_00.PFM"),
                           cp932_lines({"FRKNI_00.PFM", "2", "", "《改良体A》 浮力は作用しない"})));
    const std::string dat = folder.read("CAL_ANS.DAT");
    EXPECT_EQ(double_at(dat, 10 * 8), 0.0);
}

}  // namespace

namespace {

TEST(TombariRun, AMissingCalculationFileEndsTheRunBeforeAnythingIsWritten) {
    EngineFolder folder;
    put_design(folder, *e2e_design());
    std::filesystem::remove(folder.path() / "KOVABLK.CAL");
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_NE(run.boxes[0].text.find("KOVABLK.CAL"), std::string::npos);
    EXPECT_FALSE(folder.exists("DM000BLK.PDT"));
    EXPECT_FALSE(folder.exists("CAL_ANS.DAT"));
}

}  // namespace

namespace {

// A force finite as read whose moment would go beyond every double is beyond any design quantity: it is
// refused at its line before any result is computed, and no results file is left.
TEST(TombariRun, AnInputWhoseResultCannotBeComputedIsRefusedAtItsLineAndNoResultsFileIsLeft) {
    EngineFolder folder;
    auto d = e2e_design();
    d->dyn_water[kova::kDynWaterForce] = 1e308;
    put_design(folder, *d);
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "条件設定ファイル (KOVAJKN.CAL) の内容が正しくありません。\\n（520 行目）");
    EXPECT_FALSE(folder.exists("CAL_ANS.DAT"));
    EXPECT_FALSE(folder.exists("CAL_ANS.TXT"));
}

}  // namespace

namespace {

// The caisson of the load-table example: 10 x 15 x 11 with one cell 9 x 14, concrete 22, 8.5 m of fill of
// 20; 30000 kN in all.
kova::WallBlock example_caisson(const char* name = "CAISSON") {
    kova::WallBlock w;
    w.type = kova::kBlockCaisson;
    w.sub_kind = 5;
    kova::CaissonLayout& b = w.cais;
    b.name = name;
    b.origin_x = 0;
    b.origin_y = -5;
    b.unit_weight[kova::kWetUnitWeight] = 22, b.unit_weight[kova::kSubmergedUnitWeight] = 12;
    b.count_a = 1, b.count_b = 1;
    const double dims[4][4] = {{11, 1, 0, 0}, {10, 0, 0.5, 0.4}, {15, 0.5, 0.4, 0}, {0, 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) b.dim_table[i][j] = dims[i][j];
    b.dim_rows[0][0] = 9;
    b.dim_rows[1][0] = 14;
    b.part_count = 1;
    b.part_name[0] = "中詰砂";
    b.part_dim[kova::kFillThickness][0] = 8.5, b.part_dim[kova::kFillGammaSaturated][0] = 20,
    b.part_dim[kova::kFillGammaWet][0] = 18, b.part_dim[kova::kFillGammaSubmerged][0] = 10;
    return w;
}

kova::WallBlock bottomless_caisson() {
    kova::WallBlock w = example_caisson("NOSLAB");
    w.type = kova::kBlockCaissonNoSlab;
    w.sub_kind = 6;
    w.cais.dim_table[3][0] = 0.25;
    return w;
}

kova::WallBlock l_block(int sub_kind, const char* name) {
    kova::WallBlock w;
    w.type = kova::kBlockLShaped;
    kova::LBlockLayout& b = w.lblk;
    b.sub_kind = sub_kind;
    b.name = name;
    b.origin_x = 0;
    b.origin_y = -5;
    b.unit_weight[kova::kWetUnitWeight] = 24, b.unit_weight[kova::kSubmergedUnitWeight] = 14;
    b.count_a = 2;
    const double kind1[4][4] = {{6, 1, 1, 0.8}, {5, 0.5, 0.5, 1}, {4, 0.4, 0, 0}, {0.2, 0.3, 0, 0}};
    const double kind3[4][4] = {{5.5, 1, 1.5, 0.5}, {5, 0.5, 3, 1}, {2, 0.4, 0, 0}, {0.2, 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) b.dim_table[i][j] = sub_kind == 3 ? kind3[i][j] : kind1[i][j];
    b.part_count = 2;
    b.part_name[0] = "裏込石";
    b.part_name[1] = "砂";
    const double layers[2][4] = {{3, 20, 18, 10}, {2, 19, 17, 9}};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) b.part_dim[i][k] = layers[k][i];
    return w;
}

kova::WallBlock catalogue_block(const char* name = "CATALOG") {
    kova::WallBlock w;
    w.type = kova::kBlockCatalogue;
    w.cat.name = name;
    w.cat.origin_x = 5;
    w.cat.origin_y = -3;
    w.cat.unit_weight[kova::kWetUnitWeight] = 23;
    w.cat.shape_index = 0;
    return w;
}

// The one shape of the catalogue: width 3, length 2, height 4, centroid (1, 1.5), volume 20; submersion
// rows of water depth, an unused value and the volume below that depth.
void put_catalogue_shape(kova::DesignData& d) {
    d.shape_cnt = 1;
    kova::ShapeCatalogEntry& e = d.shape_cat[0];
    e.name1 = "SHAPE";
    e.name2 = "S";
    e.shape_value = {3, 2, 4, 1, 1.5, 20, 0};
    const double points[3][3] = {{1, 0, 4}, {2, 0, 9}, {4, 0, 20}};
    e.point_count = 3;
    for (int r = 0; r < 3; ++r) {
        e.point_x[r] = points[r][0];
        e.point_y[r] = points[r][1];
        e.point_z[r] = points[r][2];
    }
}

// The design of the first run with a block of every further type and the side adhesion asked for: clay
// from 2 to -5 on the land side with a cohesion of 10, the improvement width 12.
void put_every_type(const EngineFolder& folder, const std::vector<kova::WallBlock>& extra = {}) {
    auto d = e2e_design();
    d->cst_value.BackfillVerticalOption = 0;
    d->body_dim[kova::kBodyB] = 12;
    add_layer(*d, kova::kActiveSide, 2, -5, 1, 10, 0);
    std::vector<kova::WallBlock> blocks = {example_caisson(), bottomless_caisson(), l_block(1, "LBLOCK"),
                                           l_block(3, "LBLOCK3"), catalogue_block()};
    blocks.insert(blocks.end(), extra.begin(), extra.end());
    int slot = 5;  // after the five of the first run
    for (const kova::WallBlock& b : blocks) d->wall_blk[slot++] = b;
    std::vector<int> labels;
    for (int s = 0; s < slot; ++s) labels.push_back(s);
    put_catalogue_shape(*d);
    put_calc_files(folder, *d, labels);
}

TEST(TombariRun, ADesignHoldingEveryBlockTypeRunsThroughWithTheSideAdhesion) {
    EngineFolder folder;
    put_every_type(folder);
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(run.err.empty()) << run.err;  // nothing from the sanitizers either

    // every family's forms, named in the report in label order
    const std::string pdt = folder.read("DM000BLK.PDT");
    std::size_t at_pos = 0;
    for (const char* form :
         {"BLKVV_05.PFM", "BLKVM_05.PFM", "BLKVV_06.PFM", "BLKVM_06.PFM", "BKVV_07.PFM", "BKVM_07.PFM",
          "BKVV_08.PFM", "BKVM_08.PFM", "BKST_09.PFM", "FRKVV_05.PFM", "FRKVVV05.PFM", "FRKVV_06.PFM",
          "FRKVM_06.PFM", "FKVV_07.PFM", "FKVM_07.PFM", "FKVV_08.PFM", "FKVM_08.PFM", "FKST_09.PFM"}) {
        const std::size_t found = pdt.find(std::string("$0  ") + form + "\r\n", at_pos);
        ASSERT_NE(found, std::string::npos) << form;
        at_pos = found;
        EXPECT_TRUE(folder.exists(form)) << form;
    }
    // the side-adhesion forms are named in no report
    EXPECT_TRUE(folder.exists("M_FTYA_A.PFM"));
    EXPECT_TRUE(folder.exists("M_FTYA_B.PFM"));
    EXPECT_EQ(pdt.find("M_FTYA"), std::string::npos);

    // the caisson (the sixth numbered row: the body has two rows) with its 30000 kN over 15 m, 2000 kN/m at
    // the arm 5 - 0
    const std::string caisson_row = cp932_lines({f("%2d, %-16s, %10.3f / %6.3f %8.3f,@,%8.3f ,%12.3f ", 6,
                                                   "CAISSON", 30000.0, 15.0, 2000.0, 5.0, 10000.0)});
    EXPECT_NE(folder.read("M_BLKV_A.PFM").find(caisson_row), std::string::npos);
    EXPECT_NE(folder.read("M_BLKS_A.PFM").find(caisson_row), std::string::npos);

    // the clay from 2 to -5 against the rear of the body: 7 x 10 = 70 kN/m, x 12 = 840, in both records;
    // nothing on the sea side
    const std::string dat = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(dat.size(), 632u);
    for (std::size_t record : {128u, 368u}) {
        EXPECT_NEAR(double_at(dat, record + 14 * 8), 70.0, 1e-9);
        EXPECT_EQ(double_at(dat, record + 15 * 8), 0.0);
        EXPECT_NEAR(double_at(dat, record + 29 * 8), 840.0, 1e-9);
    }
}

struct BadBlock {
    const char* what;
    int field;  // 0 count_a, 1 FootingForm, 2 shape index, 3 fill layers of an L-shaped block
    int value;
    const char* text;
};

class TombariRefuses : public ::testing::TestWithParam<BadBlock> {};

TEST_P(TombariRefuses, BlockDataOutOfRangeWithAnErrorBeforeAnythingIsWritten) {
    const BadBlock& bad = GetParam();
    kova::WallBlock b = bad.field == 2   ? catalogue_block("BAD")
                        : bad.field == 3 ? l_block(1, "BAD")
                                         : example_caisson("BAD");
    if (bad.field == 0) b.cais.count_a = bad.value;
    if (bad.field == 1) b.sub_kind = bad.value;
    if (bad.field == 2) b.cat.shape_index = bad.value;
    EngineFolder folder;
    put_every_type(folder, {b});
    long count_line = 0;
    if (bad.field == 3) {
        // a negative count of fill layers, as a damaged file may hold it
        std::string file = folder.read("KOVABLK.CAL");
        const std::string names = "\r\n2\r\n" + cp932("裏込石");
        const std::size_t last = file.rfind(names);
        ASSERT_NE(last, std::string::npos);
        file.replace(last, 5, "\r\n-1\r\n");
        folder.put("KOVABLK.CAL", file);
        count_line = std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(last) + 2, '\n') + 1;
    }
    EngineRun run = run_engine(program_path("TOMBARI"), folder);
    EXPECT_EQ(run.exit_code, 1) << bad.what;
    ASSERT_EQ(run.boxes.size(), 1u) << bad.what;
    EXPECT_EQ(run.boxes[0].caption, "error");
    // A negative count never reaches the engine: the block-file reader refuses the file as damaged at
    // the line of the count.
    const std::string expected = bad.field == 3
                                     ? "初期条件設定ファイル (KOVABLK.CAL) の内容が正しくありません。\\n（" +
                                           std::to_string(count_line) + " 行目）"
                                     : std::string("《BAD》 ") + bad.text + "が正しくありません。";
    EXPECT_EQ(run.boxes[0].text, expected);
    EXPECT_FALSE(folder.exists("DM000BLK.PDT"));
    EXPECT_FALSE(folder.exists("CAL_ANS.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Blocks, TombariRefuses,
                         ::testing::Values(BadBlock{"no cell across", 0, 0, "横断方向の隔室数"},
                                           BadBlock{"an unknown footing", 1, 8, "フーチング形状"},
                                           BadBlock{"no such shape", 2, 1, "形状カタログの番号"},
                                           BadBlock{"negative fill count", 3, -1, "中詰め層の数"}));

}  // namespace
