// The force tables written in-process from a state and force-table files set by hand: the forms' bytes,
// the rows each layer gives, the break of a long active table and the readers' messages.
#include "engines/seluvot/force_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/common/engine_design_data.h"
#include "engines/seluvot/force_table_readers.h"
#include "engines/seluvot/layer_pieces.h"
#include "engines/seluvot/seluvot_state.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;
using namespace seluvot_test;
using kova::test::cp932_lines;
using kova::test::InFolder;
using kova::test::same_bytes;
using kova::test::written;
using Lines = std::vector<std::string>;

// Builds a ForcePiece from zero and sets only the fields the force-table readers hand to the
// forms. The printed formula does not follow from kind: the cohesive-layer test gives every piece
// kind 0, yet its fifth row prints as a rectangle.
ForcePiece piece(int kind, double arm, double width, double height, double force, double moment) {
    ForcePiece p{};
    p.kind = kind;
    p.lever_arm = arm;
    p.width = width;
    p.height = height;
    p.force = force;
    p.moment = moment;
    return p;
}

// The head the active horizontal form prints in three-line groups: a layout row, the text row and
// a flag row. There are five groups: title, a blank, subtitle, column heads and units.
const Lines kHeaderRows = {"2,@,@,@,@",
                           "主働土圧合力,@,@,@,@",
                           "0000,@,@,@,@",
                           "2,@,@,@,@",
                           ",@,@,@,@",
                           "0000,@,@,@,@",
                           "2,@,@,@,@",
                           "《主働土圧／水平成分》,@,@,@,@",
                           "0100,@,@,@,@",
                           "3,3,3,3,3",
                           "番号,算      式,水平力,作用高,モーメント",
                           "1011,1011,1011,1011,1011",
                           "3,3,3,3,3",
                           ",,(kN/m),(m),(kN･m/m)",
                           "1110,1110,1110,1110,1110"};

// Both ends are rounded to three decimals before they are compared. So ±0.0004 counts as zero and
// 12.5004 as 12.5. Differing ends that are both nonzero give two triangles even when their signs
// differ.
TEST(LayerPieces, RoundedEndsDecideTheRows) {
    struct Case {
        double top, bottom;
        LayerPieces pieces;
    };
    const Case cases[] = {{0.0, 0.0, LayerPieces::None},           {0.0004, -0.0004, LayerPieces::None},
                          {12.5, 12.5, LayerPieces::Rectangle},    {12.5, 12.5004, LayerPieces::Rectangle},
                          {0.0, 8.0, LayerPieces::BottomTriangle}, {8.0, 0.0, LayerPieces::TopTriangle},
                          {5.0, 9.0, LayerPieces::TwoTriangles},   {5.0, -3.0, LayerPieces::TwoTriangles}};
    for (const Case& c : cases)
        EXPECT_EQ(layer_pieces(c.top, c.bottom), c.pieces) << c.top << " " << c.bottom;
}

// Land: a triangle 0 to 30 over 5 m and a rectangle of 30 over 5 m; sea: one layer without pressure; one
// external force whose name holds a comma.
void two_piece_case(SeluvotRun& run) {
    // Starts from a reset report state, so values left by an earlier test cannot add rows.
    reset_report_state(run);
    design.cst_value.BackfillVerticalOption = 1;
    // Three land rows make two layers: the third row only gives the bottom of the second, at -10.
    run.earth_pressure.land_start = 0;
    run.earth_pressure.land_row_cnt = 3;
    land_row(run, 0, 0.0, 5.0, 30.0, 18.0);
    land_row(run, 1, -5.0, 5.0, 30.0, 10.0);
    run.earth_pressure.land_rows[2].top = -10.0;
    // Layer 0 runs from 0 to 30 (a bottom triangle, 1/2 × 30 × 5 = 75). Layer 1 is 30 at both ends
    // (a rectangle, 30 × 5 = 150). These are the pieces later put in DAT_SYU1.DAT.
    run.earth_pressure.active_results[0].p_h[1] = 30.0;
    run.earth_pressure.active_results[1].p_h[0] = run.earth_pressure.active_results[1].p_h[1] = 30.0;
    // The sea layer keeps zero pressure at both ends, so it gives no rows.
    run.earth_pressure.sea_start = 0;
    run.earth_pressure.sea_row_cnt = 2;
    sea_row(run, 0, -4.0, 6.0, 30.0, 9.0);
    design.force_cnt[kNormalCase] = 1;
    ExternalForceRow& f = design.ext_force[kNormalCase][0];
    // The comma in the name tests that the form, whose fields are comma-separated, prints it as a
    // full-width comma.
    f.name = "A,B";
    f.v = 10.0, f.h = 5.0;
    OtherForceRow& o = run.earth_pressure.other_forces[0];
    // The moments are set directly, not derived: 5 × 2.5 = 12.5 and 10 × 3 = 30 are only chosen to
    // agree.
    o.h_moment = 12.5, o.v_moment = 30.0, o.y_arm = 2.5, o.x_arm = 3.0;
}

class ForceTables : public SeluvotTest {};

TEST_F(ForceTables, TwoPiecesOfTheNormalCase) {
    two_piece_case(run);
    InFolder in;
    put_empty_force_tables(0);
    // The totals 225 and 1000 are the sums of the two pieces (75 + 150, 625 + 375).
    put_force_table("DAT_SYU1.DAT", {piece(0, 8.333, 30, 5, 75, 625), piece(1, 2.5, 30, 5, 150, 375)}, 225,
                    1000);
    // The report names each written form on a "$0" line, after a "$R" line.
    const std::string report = written([this](std::FILE* f) { write_force_tables(run, f, 0); });
    EXPECT_EQ(utf8_lines(report), (Lines{"$R  9", "$0  SD_SUI_1.PFM", "$R  7", "$0  JD_SUI_1.PFM", "$R  8",
                                         "$0  SONOTA_1.PFM", "$R  6", "$0  SONOTA_3.PFM"}));
    // "8,5,0,1" counts eight three-line groups (five of head, two pieces, the total) in five
    // columns.
    Lines form = {"SD_SUI_1.PFM", "8,5,0,1", "6,24,12,10,12"};
    kova::test::append(form, kHeaderRows);
    kova::test::append(
        form,
        {"1,1,1,1,1", " 1 ,1/2x  30.000x 5.000 ,    75.000 ,  8.333 ,   625.000 ", "1111,1111,1111,1111,1111",
         "1,1,1,1,1", " 2 ,  30.000x 5.000 ,   150.000 ,  2.500 ,   375.000 ", "1111,1111,1111,1111,1111",
         "3,@,1,1,1", "合　　　計,@,   225.000 ,,  1000.000 ", "1111,@,1111,1111,1111"});
    EXPECT_TRUE(same_bytes(in.folder().read("SD_SUI_1.PFM"), cp932_lines(form)));
    const Lines other = {"SONOTA_1.PFM",
                         "7,5,0,1",
                         "6,24,12,10,12",
                         "2,@,@,@,@",
                         "その他の外力合力,@,@,@,@",
                         "0000,@,@,@,@",
                         "2,@,@,@,@",
                         ",@,@,@,@",
                         "0000,@,@,@,@",
                         "2,@,@,@,@",
                         "《その他の外力／水平成分》,@,@,@,@",
                         "0100,@,@,@,@",
                         "3,3,3,3,3",
                         "番号,名      称,水平力,作用高,モーメント",
                         "1011,1011,1011,1011,1011",
                         "3,3,3,3,3",
                         ",,(kN/m),(m),(kN･m/m)",
                         "1110,1110,1110,1110,1110",
                         "1,2,1,1,1",
                         "1 , A，B                  ,     5.000 ,  2.500 ,    12.500 ",
                         "1111,1111,1111,1111,1111",
                         "3,@,1,1,1",
                         "合　　　計,@,     5.000 ,,    12.500 ",
                         "1111,@,1111,1111,1111"};
    EXPECT_TRUE(same_bytes(in.folder().read("SONOTA_1.PFM"), cp932_lines(other)));
    const Lines vertical = utf8_lines(in.folder().read("SONOTA_3.PFM"));
    // SONOTA_3 has a short head of three groups, then one force and the total: five groups after
    // the three opening lines.
    ASSERT_EQ(vertical.size(), 3u + 3 * 5);  // the short head of three rows
    EXPECT_EQ(vertical[13], "1 , A，B                  ,    10.000 ,  3.000 ,    30.000 ");
}

// 2.0125 lies a little above the tie in binary: its row prints 2.013, and the total adds the rows as printed
// (2.013 + 1.000), not the moments rounded half to even (2.012 + 1.000).
TEST_F(ForceTables, TheExternalForceTotalAddsTheMomentsAsTheRowsPrintThem) {
    two_piece_case(run);
    design.force_cnt[kNormalCase] = 2;
    design.ext_force[kNormalCase][1] = design.ext_force[kNormalCase][0];
    // 2.0125 prints as 2.013. The total must read 3.013, the sum of the rows as printed.
    run.earth_pressure.other_forces[0].h_moment = 2.0125;
    run.earth_pressure.other_forces[1] = run.earth_pressure.other_forces[0];
    run.earth_pressure.other_forces[1].h_moment = 1.0;
    InFolder in;
    put_empty_force_tables(0);
    put_force_table("DAT_SYU1.DAT", {piece(0, 8.333, 30, 5, 75, 625), piece(1, 2.5, 30, 5, 150, 375)}, 225,
                    1000);
    written([this](std::FILE* f) { write_force_tables(run, f, 0); });
    const Lines other = utf8_lines(in.folder().read("SONOTA_1.PFM"));
    // Five head groups, two forces and the total make eight groups. Index 4 + 3 × g is the text
    // row of group g.
    ASSERT_EQ(other.size(), 3u + 3 * 8);
    EXPECT_EQ(other[19], "1 , A，B                  ,     5.000 ,  2.500 ,     2.013 ");
    EXPECT_EQ(other[22], "2 , A，B                  ,     5.000 ,  2.500 ,     1.000 ");
    EXPECT_EQ(other[25], "合　　　計,@,    10.000 ,,     3.013 ");
}

TEST_F(ForceTables, ACohesiveLayerAdvancesTheVerticalTableByTwo) {
    two_piece_case(run);
    // Option 0 makes the run write the vertical table SD_EN_1.PFM, which the two-piece report did
    // not list.
    design.cst_value.BackfillVerticalOption = 0;
    run.earth_pressure.land_row_cnt = 4;
    land_row(run, 0, 0.0, 2.0, 30.0, 18.0);
    land_row(run, 1, -2.0, 2.0, 0.0, 7.0);
    land_row(run, 2, -4.0, 2.0, 30.0, 10.0);
    run.earth_pressure.land_rows[3].top = -6.0;
    // Layer 0 (10 to 20) and the cohesive layer 1 (20 to 30) each give two triangles. Layer 2 (30
    // to 30) gives one rectangle. That is five horizontal pieces, matching the five put in
    // DAT_SYU1.DAT.
    const double p[3][2] = {{10, 20}, {20, 30}, {30, 30}};
    for (int i = 0; i < 3; ++i)
        run.earth_pressure.active_results[i].p_h[0] = p[i][0],
        run.earth_pressure.active_results[i].p_h[1] = p[i][1];
    InFolder in;
    put_empty_force_tables(0);
    put_force_table("DAT_SYU1.DAT", std::vector<ForcePiece>(5), 0, 0);
    // The vertical file holds three pieces only, yet they are numbered 1, 2 and 5. The numbers
    // stay in step with the horizontal table across the cohesive layer.
    put_force_table("DAT_ENT1.DAT", std::vector<ForcePiece>(3, piece(0, 1, 2, 2, 2, 2)), 6, 6);
    written([this](std::FILE* f) { write_force_tables(run, f, 0); });
    const Lines form = utf8_lines(in.folder().read("SD_EN_1.PFM"));
    // A short head of three groups, three pieces and the total.
    ASSERT_EQ(form.size(), 3u + 3 * (3 + 3 + 1));
    EXPECT_EQ(form[1], "7,5,0,1");
    EXPECT_EQ(form[13].substr(0, 4), " 1 ,");
    EXPECT_EQ(form[16].substr(0, 4), " 2 ,");
    EXPECT_EQ(form[19].substr(0, 4), " 5 ,");  // the clay layer took numbers 3 and 4
    EXPECT_EQ(form[19].substr(4, 2), "  ");    // a rectangle, without "1/2x"
}

TEST_F(ForceTables, TheHydrodynamicTableHasItsSevenRowsWithoutForce) {
    two_piece_case(run);
    // With no seismic external forces, the report lists no SONOTA form, only the two
    // earth-pressure forms and DOUSUI.
    design.force_cnt[kSeismicCase] = 0;
    // The hydrodynamic row prints this elevation as its lever arm, with zero force and moment.
    design.dyn_water[kDynWaterElevation] = 3.0;
    InFolder in;
    put_empty_force_tables(1);
    put_force_table("DAT_SYU2.DAT", std::vector<ForcePiece>(2), 0, 0);
    const Lines report = utf8_lines(written([this](std::FILE* f) { write_force_tables(run, f, 1); }));
    // This form has four columns and no formula column. Its total therefore fills "合計" into one
    // cell, without the "@" merge of the five-column forms.
    const Lines form = {"DOUSUI.PFM",
                        "7,4,0,1",
                        "6,12,10,12",
                        "2,@,@,@",
                        "動水圧合力,@,@,@",
                        "0000,@,@,@",
                        "2,@,@,@",
                        ",@,@,@",
                        "0000,@,@,@",
                        "2,@,@,@",
                        "《動水圧》,@,@,@",
                        "0100,@,@,@",
                        "3,3,3,3",
                        "番号,水平力,作用高,モーメント",
                        "1011,1011,1011,1011",
                        "3,3,3,3",
                        ",(kN/m),(m),(kN･m/m)",
                        "1110,1110,1110,1110",
                        "1,1,1,1",
                        "1 ,     0.000 ,  3.000 ,     0.000 ",
                        "1111,1111,1111,1111",
                        "3,1,1,1",
                        "合計,     0.000 ,,     0.000 ",
                        "1111,1111,1111,1111"};
    EXPECT_TRUE(same_bytes(in.folder().read("DOUSUI.PFM"), cp932_lines(form)));
    EXPECT_EQ(report,
              (Lines{"$R  10", "$0  SD_SUI_2.PFM", "$R  7", "$0  JD_SUI_2.PFM", "$R  8", "$0  DOUSUI.PFM"}));
}

TEST_F(ForceTables, ALongSeismicTableBreaksIntoItsContinuationWithNumbersCarriedOn) {
    reset_report_state(run);
    design.cst_value.BackfillVerticalOption = 1;
    run.earth_pressure.land_start = 0;
    // Each of the 24 land layers runs from 1 to 2, so each gives two triangles: 48 active pieces.
    run.earth_pressure.land_row_cnt = 25;  // 24 layers of two triangles
    for (int i = 0; i < 24; ++i) {
        land_row(run, i, -i, 1.0, 30.0, 10.0);
        run.earth_pressure.active_results[i].p_h[0] = 1.0, run.earth_pressure.active_results[i].p_h[1] = 2.0;
    }
    run.earth_pressure.land_rows[24].top = -24.0;
    run.earth_pressure.sea_start = 0;
    // Four liquefied layers from 1 to 2 give two triangles each, and the fifth, 3 to 3, gives a
    // rectangle. That is 9 pieces, matching DAT_EKI2.DAT.
    run.earth_pressure.sea_row_cnt = 6;  // five liquefied layers: four of two triangles, one rectangle
    for (int i = 0; i < 5; ++i) {
        sea_row(run, i, -4.0 - i, 1.0, 30.0, 9.0);
        run.earth_pressure.sea_rows[i].liquefied = 1;
        run.earth_pressure.passive_results[i].p_liq_dyn[0] = i < 4 ? 1.0 : 3.0;
        run.earth_pressure.passive_results[i].p_liq_dyn[1] = i < 4 ? 2.0 : 3.0;
    }
    InFolder in;
    put_empty_force_tables(1);
    put_force_table("DAT_SYU2.DAT", std::vector<ForcePiece>(48, piece(0, 1, 1, 1, 1, 1)), 48, 48);
    // The totals 60 and 70 do not match the pieces. The continuation still prints them, so this
    // table's total comes from the file, not from summing its rows.
    put_force_table("DAT_EKI2.DAT", std::vector<ForcePiece>(9, piece(0, 1, 1, 1, 1, 1)), 60, 70);
    const Lines report = utf8_lines(written([this](std::FILE* f) { write_force_tables(run, f, 1); }));
    // 58 items: 57 piece rows and the note; the first form holds 56 piece rows
    EXPECT_EQ(Lines(report.begin(), report.begin() + 4),
              (Lines{"$R  62", "$0  SD_SUI_2.PFM", "$R  6", "$0  SD_SUI12.PFM"}));
    const Lines first = utf8_lines(in.folder().read("SD_SUI_2.PFM"));
    // 61 groups: five of head, the 48 active pieces and the liquefied pieces marked ※ 1 to ※ 8.
    EXPECT_EQ(first[1], "61,5,0,1");
    ASSERT_EQ(first.size(), 3u + 3 * 61);
    // The liquefied pieces are numbered from 1 on their own, so the first form ends at ※ 8.
    EXPECT_EQ(first[first.size() - 2].substr(0, 7), "※ 8 ,");  // the UTF-8 mark takes three bytes
    const Lines rest = utf8_lines(in.folder().read("SD_SUI12.PFM"));
    // The continuation repeats only the subtitle, heads and units. It then carries ※ 9, the total
    // and the note explaining the mark: six groups.
    const Lines expected_rest = {"SD_SUI12.PFM",
                                 "6,5,0,1",
                                 "6,24,12,10,12",
                                 "2,@,@,@,@",
                                 "《主働土圧／水平成分》,@,@,@,@",
                                 "0100,@,@,@,@",
                                 "3,3,3,3,3",
                                 "番号,算      式,水平力,作用高,モーメント",
                                 "1011,1011,1011,1011,1011",
                                 "3,3,3,3,3",
                                 ",,(kN/m),(m),(kN･m/m)",
                                 "1110,1110,1110,1110,1110",
                                 "1,1,1,1,1",
                                 "※ 9 ,   1.000x 1.000 ,     1.000 ,  1.000 ,     1.000 ",
                                 "1111,1111,1111,1111,1111",
                                 "3,@,1,1,1",
                                 "合　　　計,@,    60.000 ,,    70.000 ",
                                 "1111,@,1111,1111,1111",
                                 "2,@,@,@,@",
                                 "※ 受動側の液状化泥土圧（動的圧力）,@,@,@,@",
                                 "0001,@,@,@,@"};
    EXPECT_EQ(rest, expected_rest);
}

TEST_F(ForceTables, ARowAskingForAPieceTheFileLacksEndsTheRun) {
    // The variable is cleared so that failure_of reads the message box text, whatever the
    // environment left set.
    unsetenv("KOVA_MESSAGE_PIPE");
    two_piece_case(run);
    InFolder in;
    put_empty_force_tables(0);
    // One piece against layers needing two (a triangle and a rectangle) must stop the run, naming
    // the file.
    put_force_table("DAT_SYU1.DAT", {piece(0, 8.333, 30, 5, 75, 625)}, 75, 625);
    EXPECT_EQ(failure_of([&] { written([this](std::FILE* f) { write_force_tables(run, f, 0); }); }).box(),
              "error: (ERROR)-土圧計算結果ファイル(DAT_SYU1.DAT)の分割数が土層と合いません.");
}

TEST_F(ForceTables, AFormThatCannotBeCreatedIsNamedLikeTheOtherOutputs) {
    unsetenv("KOVA_MESSAGE_PIPE");
    two_piece_case(run);
    InFolder in;
    put_empty_force_tables(0);
    put_force_table("DAT_SYU1.DAT", std::vector<ForcePiece>(2), 0, 0);
    // A folder named like the form keeps the file from opening. The message names the form and
    // adds why, with a literal backslash-n between the two parts.
    std::filesystem::create_directory(in.folder().path() / "JD_SUI_1.PFM");
    EXPECT_EQ(failure_of([&] { written([this](std::FILE* f) { write_force_tables(run, f, 0); }); }).box(),
              "error: 印字用ファイル(JD_SUI_1.PFM)がオープンできません.\\n(同じ名前のフォルダがあります)");
}

// Each reader names its own file in the message. Case 0 gives DAT_JYU1.DAT, the passive seismic
// reader gives DAT_ENT4.DAT, and the liquefied reader adds its own kind to the text.
TEST(ForceTableReaders, AMissingTableNamesItsKindAndTheFileItself) {
    unsetenv("KOVA_MESSAGE_PIPE");
    InFolder in;
    EXPECT_EQ(failure_of([&] { read_dat_jyu(0); }).box(),
              "error: (ERROR)-土圧計算結果ファイル(DAT_JYU1.DAT)がオープンできません.");
    EXPECT_EQ(failure_of([&] { read_dat_ent_passive(1); }).box(),
              "error: (ERROR)-土圧計算結果ファイル(DAT_ENT4.DAT)がオープンできません.");
    EXPECT_EQ(failure_of([&] { read_dat_eki2(); }).box(),
              "error: (ERROR)-液状化土圧計算結果ファイル(DAT_EKI2.DAT)がオープンできません.");
}

}  // namespace
