/*
 * Checks WriteDesignFiles, which writes a design's conditions file and block file, and
 * ReadProjectFiles, which reads such a pair back. With mode 1 the pair goes out as KOVAJKN and
 * KOVABLK work files with the given extension; with mode 0 it goes to the given base as .MSJ and
 * .MBJ. Expected lines come from default_conditions and default_blocks, built from the layout. The
 * version tests read fixture pairs in which each value encodes its line and place through D, I, B
 * and O, so a field taken from a wrong line shows at once.
 */
#include "kova_win/design/conditions_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "design_record/design_items.h"
#include "design_test_kit.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"

namespace {

using namespace kova;
using namespace kova::test;

std::vector<std::string> repeat(int times, const std::string& line) {
    return std::vector<std::string>(times, line);
}

// The conditions file of a new design, line by line from the layout table.
std::vector<std::string> default_conditions() {
    std::vector<std::string> l = {"*000013", "untitled", "0,0,0",   "0,0,0",   std::string(64, ' '),
                                  "0",       "0",        "100",     "0,0,0",   "10.1",
                                  "0",       "0",        "1.2,1",   "1.2,1.1", "2.5,1.5",
                                  "1.2,1",   "600,900",  "300,450", "0,0"};
    append(l, repeat(6, "0"));        // 20 to 25
    append(l, {"1", "1"});            // 26, 27
    append(l, repeat(3, "0"));        // 28 to 30
    append(l, repeat(3, "0,0"));      // 31 to 33
    append(l, {"1", "1", "0", "0"});  // 34 to 37
    append(l, {"-1", "0", "0", "0", "0"});
    for (int side = 0; side < 2; ++side) {
        l.push_back("0");
        append(l, repeat(6, "0,0,0,0,0"));
    }
    append(l, repeat(12, "0"));     // 57 to 68
    append(l, repeat(3, "0"));      // 69 to 71
    append(l, {"-1", "-1"});        // 72, 73: no action points, so -1 soil layers
    append(l, repeat(7, "0"));      // 74 to 80
    append(l, repeat(3, "0,0,0"));  // 81 to 83
    append(l, repeat(16, "-1,-1,-1,-1,-1"));
    append(l, repeat(32, "0,0,0,0,0"));
    append(l, repeat(2, "0,0"));
    append(l, repeat(4, "0,0,0,0,0"));
    append(l, repeat(4, "0,0,0,0"));
    l.push_back("0");                                                                   // 142
    append(l, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1", "0"});  // 143 to 156
    for (int row = 0; row < 6; ++row) {
        l.push_back(std::string(5, ' '));
        append(l, repeat(4, "0"));
    }
    append(l, repeat(300, "0"));
    l.push_back("0,0");
    append(l, repeat(20, "0,0,0,0,0,0,0,0,0,0"));
    append(l, repeat(14, "0"));
    return l;
}

std::vector<std::string> default_blocks() {
    std::vector<std::string> l = {"0", "0"};
    const std::string nines10 = "9999,9999,9999,9999,9999,9999,9999,9999,9999,9999";
    const std::string nines8 = "9999,9999,9999,9999,9999,9999,9999,9999";
    for (int s = 0; s < 20; ++s) {
        // Each empty slot has type -1 and a 16-blank name. Its outlines hold 118 points per axis,
        // all 9999, in 37 lines.
        append(l,
               {"-1", "0", "0", std::string(16, ' '), "0", "0", "0", "0,0,0,0,0,0", "0,0", "0,0", "0", "0"});
        for (int xy = 0; xy < 2; ++xy) {
            append(l, repeat(11, nines10));
            l.push_back(nines8);
        }
        l.push_back("0,0,0");
    }
    // The label line for the 20 slots and a catalogue count of 0 close the file.
    l.push_back("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    l.push_back("0");
    return l;
}

TEST(ConditionsFile, ANewDesignsWorkFilesAreWrittenLineByLine) {
    TempFolder dir;
    auto d = new_design(dir.path());
    RecordingPrompt prompt;
    // status starts at 1, so a call that does not set it to 0 fails the test.
    int status = 1;
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());

    std::vector<std::string> expected = default_conditions();
    ASSERT_EQ(expected.size(), 521u);
    EXPECT_EQ(read_bytes(dir / "KOVAJKN.EDT"), cp932_file(expected));
    std::vector<std::string> blocks = default_blocks();
    ASSERT_EQ(blocks.size(), 2u + 20 * 37 + 1 + 1);
    EXPECT_EQ(read_bytes(dir / "KOVABLK.EDT"), cp932_file(blocks));

    // Written again, the pair is the same to the byte.
    WriteDesignFiles(*d, "ORG", 1, status, prompt);
    EXPECT_EQ(read_bytes(dir / "KOVAJKN.ORG"), read_bytes(dir / "KOVAJKN.EDT"));
    EXPECT_EQ(read_bytes(dir / "KOVABLK.ORG"), read_bytes(dir / "KOVABLK.EDT"));
}

TEST(ConditionsFile, TextsAreTrimmedAndEmptyOnesBecomeBlanks) {
    TempFolder dir;
    auto d = new_design(dir.path());
    d->project_name = "  港湾,第２工区 ";
    d->ext_force[kNormalCase][1].name = " 係船柱 ";
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(d->project_name, "港湾,第２工区");  // trimmed in the design itself
    EXPECT_EQ(d->ext_force[kNormalCase][1].name, "係船柱");

    std::vector<std::string> lines = file_lines(dir / "P.MSJ");
    ASSERT_EQ(lines.size(), 521u);
    EXPECT_EQ(lines[1], "untitled");
    EXPECT_EQ(lines[4], "港湾,第２工区");
    EXPECT_EQ(lines[156], std::string(5, ' '));  // force row 0 of the normal case, no name
    EXPECT_EQ(lines[161], "係船柱");

    auto back = new_design(dir.path());
    back->file_title = "前の題名";
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(back->file_title, "");
    EXPECT_EQ(back->project_name, "港湾,第２工区");
    EXPECT_EQ(back->ext_force[kNormalCase][0].name, "");
    EXPECT_EQ(back->ext_force[kNormalCase][1].name, "係船柱");
}

// Line 25 of a work file: 1 in place of ClayZoneMethod under a surcharge method from the angles and
// an arbitrary ground surface; the project file keeps the design's value.
TEST(ConditionsFile, Line25OfWorkFilesFollowsTheCustomData) {
    const struct {
        int surcharge_method;
        int grd_arb;
        int clay_zone;
        const char* work_line;
    } cases[] = {
        {1, 1, 2, "1"}, {2, 1, 0, "1"}, {1, 1, 3, "1"}, {0, 1, 2, "2"}, {1, 0, 2, "2"}, {1, 1, 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surcharge_method << "," << c.grd_arb << "," << c.clay_zone);
        TempFolder dir;
        CustomData custom;
        custom.SurchargeLoadMethod = c.surcharge_method;
        // The surcharge method comes from DUZ_DAT.CST, so the file is written before the design is
        // made.
        ASSERT_TRUE(WriteCustomDataFile(dir / "DUZ_DAT.CST", custom));
        auto d = new_design(dir.path());
        d->grd_arb = c.grd_arb;
        d->seismic_opt[kClayZoneMethod] = c.clay_zone;
        RecordingPrompt prompt;
        int status = 1;
        WriteDesignFiles(*d, "EDT", 1, status, prompt);
        WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
        EXPECT_TRUE(prompt.boxes.empty());
        EXPECT_EQ(file_lines(dir / "KOVAJKN.EDT")[24], c.work_line);
        EXPECT_EQ(file_lines(dir / "P.MSJ")[24], std::to_string(c.clay_zone));
        // The forced 1 goes only into the file; the design keeps its value.
        EXPECT_EQ(d->seismic_opt[kClayZoneMethod], c.clay_zone);

        // Only the CAL extension warns, and only when the forced 1 differs from the design's
        // value: {1,1,0} warns, {1,1,1} does not.
        WriteDesignFiles(*d, "CAL", 1, status, prompt);
        EXPECT_EQ(status, 0);
        bool forced = std::string(c.work_line) == "1" && c.clay_zone != 1;
        ASSERT_EQ(prompt.boxes.size(), forced ? 1u : 0u);
        if (forced) {
            EXPECT_EQ(prompt.boxes[0].text,
                      "海底面～海底面-10ｍ位置にある粘土層の土圧は\n"
                      "見かけの震度を用いて算出します（直線補間は行いません）");
            EXPECT_EQ(prompt.boxes[0].title, "粘土層の土圧");
            EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

TEST(ConditionsFile, WithoutReadableCustomDataTheSurchargeMethodCountsAsZero) {
    TempFolder dir;
    auto d = new_design(dir.path());
    d->grd_arb = 1;
    d->seismic_opt[kClayZoneMethod] = 2;
    d->cst_value.SurchargeLoadMethod = 1;  // memory alone does not decide
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file_lines(dir / "KOVAJKN.EDT")[24], "2");
}

// ---- Reading the versions: fixtures made from the layout tables (fixtures/make_version_fixtures.py).
// An integer item of line L (numbered as in version 13), position k, holds L*10+k, a double L+k/100;
// in the block file an item k of a run starting at section line m of slot s holds s*1000+m+k/100, an
// integer s*100+m.

double value_of(int whole, int hundredths) {
    // Printing and parsing the text gives exactly the double the reader gets from that text, which
    // 9 + 2 / 100.0 need not equal in its last bit.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d.%02d", whole, hundredths);
    return std::strtod(buf, nullptr);
}
double D(int line, int k = 0) {
    return value_of(line, k);
}
int I(int line, int k = 0) {
    return line * 10 + k;
}
// For example I(38) is 380 and D(9, 2) is 9.02. B(0, 33, 147) is value_of(34, 47), that is 34.47,
// and B(1, 13, 117) is 1014.17.
double B(int slot, int m, int k = 0) {
    return value_of(slot * 1000 + m + k / 100, k % 100);
}
// The options and switches hold values within what they may take, each other than a version that
// lacks its line fills in; a soil layer's clay and liquefied flags alternate with the layer.
int O(int line) {
    // at throws for a line not listed, so asking for an unplanned line fails loudly.
    static const std::map<int, int> options = {
        {6, 2},  {7, 3},  {12, 1}, {20, 1}, {21, 3},  {23, 1},  {24, 1},  {25, 2},  {26, 0},  {27, 0},
        {35, 2}, {37, 1}, {77, 1}, {78, 1}, {142, 1}, {143, 1}, {147, 5}, {153, 0}, {155, 0}, {156, 1}};
    // In a layer, offset 4 is the clay flag and gets layer % 2. Every other offset, here the
    // liquefied flag at 8, gets (layer + 1) % 2. So layer 0 is liquefied but not clay, and layer 1
    // the reverse.
    if (line >= 187 && line <= 486) {
        const int layer = (line - 187) / 10;
        return (line - 187) % 10 == 4 ? layer % 2 : (layer + 1) % 2;
    }
    return options.at(line);
}

class ConditionsVersion : public testing::TestWithParam<int> {};

TEST_P(ConditionsVersion, ReadsToTheValuesTheLayoutPrescribes) {
    const int v = GetParam();
    char base[32];
    // Versions 0 and 13 read the fixture bases V00 and V13.
    std::snprintf(base, sizeof base, "V%02d", v);
    auto d = new_design();
    RecordingPrompt prompt;
    ReadProjectFiles(*d, (fs::path(KOVA_DESIGN_FIXTURES) / base).string(), prompt);
    // gtest builds the message only on failure, so boxes[0] is read only when a box exists.
    ASSERT_TRUE(prompt.boxes.empty()) << prompt.boxes[0].text;

    EXPECT_EQ(d->file_ver, v);
    EXPECT_EQ(d->file_title, "版" + std::to_string(v) + " の題名");
    EXPECT_EQ(d->project_name, "業務名称, その" + std::to_string(v));
    EXPECT_EQ(d->run_date, (std::array<int, 3>{30, 31, 32}));
    EXPECT_EQ(d->improve_ratio, v <= 1 ? 100 : D(8));
    EXPECT_EQ(d->tide_level[kRwl], D(9, 2));
    EXPECT_EQ(d->safety_fs[kSeismicCase][kFsPullOut], D(16, 1));
    EXPECT_EQ(d->allow_stress[kAllowShear][kSeismicCase], D(18, 1));
    EXPECT_EQ(d->allow_stress[kDesignStrength][kNormalCase], v <= 4 ? 0 : D(19, 0));
    EXPECT_EQ(d->allow_stress[kDesignStrength][kSeismicCase], v <= 4 ? 0 : D(19, 1));
    EXPECT_EQ(d->seismic_sw, O(6));
    EXPECT_EQ(d->improve_type, O(7));
    EXPECT_EQ(d->clay_formula, O(12));
    EXPECT_EQ(d->seismic_opt[kApparentSeismicMethod], O(21));
    EXPECT_EQ(d->seismic_opt[kSeismicOptUnset], I(22));  // no option: taken as it stands
    EXPECT_EQ(d->seismic_opt[kClayFormulaChoice], O(24));
    EXPECT_EQ(d->seismic_opt[kClayZoneMethod], O(25));
    EXPECT_EQ(d->seismic_opt[kClayTopComparison], v <= 8 ? 1 : O(26));
    EXPECT_EQ(d->seismic_opt[kClayDeepComparison], v <= 8 ? 1 : O(27));
    EXPECT_EQ(d->seismic_coef.design_ep, D(28));
    EXPECT_EQ(d->seismic_coef.importance[kForInertia], D(33, 1));
    EXPECT_EQ(d->liquefy_coef, v <= 3 ? 1.0 : D(34));
    EXPECT_EQ(d->liquefy_opt, v <= 3 ? 1 : O(35));
    EXPECT_EQ(d->seabed_level, v <= 10 ? 0 : D(36));
    EXPECT_EQ(d->seabed_opt, v <= 10 ? 0 : O(37));
    EXPECT_EQ(d->quay_ref.lead_code, I(38));
    EXPECT_EQ(d->quay_ref.origin, (std::array<double, 2>{D(39), D(40)}));
    EXPECT_EQ(d->quay_ref.third_value, D(41));
    EXPECT_EQ(d->quay_ref.tail_code, I(42));
    // Counts are fixed numbers in the fixtures, not I() values.
    EXPECT_EQ(d->action_pt[kPassiveSide].count, 4);
    EXPECT_EQ(d->action_pt[kPassiveSide].x[14], D(46, 4));
    EXPECT_EQ(d->action_pt[kPassiveSide].y[0], D(47, 0));
    EXPECT_EQ(d->action_pt[kActiveSide].count, 5);
    EXPECT_EQ(d->action_pt[kActiveSide].y[14], D(56, 4));
    EXPECT_EQ(d->body_dim[kBodyRefX], D(57));
    EXPECT_EQ(d->body_dim[kBodyBl2], D(68));
    EXPECT_EQ(d->grd_cnt, 7);
    EXPECT_EQ(d->emb_cnt, 2);
    EXPECT_EQ(d->load_cnt, 3);
    EXPECT_EQ(d->force_cnt, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(d->grd_arb, O(77));
    EXPECT_EQ(d->collapse_opt, v <= 7 ? 0 : O(78));
    EXPECT_EQ(d->surf_angle, D(79));
    EXPECT_EQ(d->emb_layer[2][kEmbTop], D(81, 2));
    EXPECT_EQ(d->emb_layer[0][kEmbGammaSub], D(83, 0));
    EXPECT_EQ(d->grd_no[0], I(84, 0));
    EXPECT_EQ(d->grd_no[79], I(99, 4));
    EXPECT_EQ(d->grd_y[79], D(131, 4));
    EXPECT_EQ(d->surf_load[kSeismicCase], D(132, 1));
    EXPECT_EQ(d->seabed_load[kNormalCase], v <= 12 ? 0 : D(133, 0));
    EXPECT_EQ(d->seabed_load[kSeismicCase], v <= 12 ? 0 : D(133, 1));
    EXPECT_EQ(d->load_strip[0][kLoadXmin], D(134, 0));
    EXPECT_EQ(d->load_strip[4][kLoadSeismic], D(137, 4));
    EXPECT_EQ(d->top_load[3][kLoadXmax], D(139, 3));
    EXPECT_EQ(d->top_load_sw, O(142));
    EXPECT_EQ(d->bear_layer.bear_type, O(143));
    EXPECT_EQ(d->bear_layer.phi_formula, O(147));
    EXPECT_EQ(d->bear_layer.k_grad, D(152));
    EXPECT_EQ(d->bear_layer.mu_opt, v <= 6 ? 1 : O(153));
    EXPECT_EQ(d->bear_layer.mu, v <= 6 ? 0 : D(154));
    EXPECT_EQ(d->bear_layer.landing, v <= 9 ? 1 : O(155));
    EXPECT_EQ(d->bear_layer.incl_width, v <= 11 ? 0 : O(156));
    // Force names carry their own line number. The blank name of row 1 reads back empty, and the
    // comma of row 2 stays inside the name.
    EXPECT_EQ(d->ext_force[kNormalCase][0].name, "外力157");
    EXPECT_EQ(d->ext_force[kNormalCase][0].v, D(158));
    EXPECT_EQ(d->ext_force[kNormalCase][1].name, "");
    EXPECT_EQ(d->ext_force[kNormalCase][2].name, "風,圧力");
    EXPECT_EQ(d->ext_force[kSeismicCase][2].name, "外力182");
    EXPECT_EQ(d->ext_force[kSeismicCase][2].y, D(186));
    const SoilLayerProps& first = d->soil_layer[kPassiveSide][0];
    EXPECT_EQ(first.top, D(187));
    EXPECT_EQ(first.clay, O(191));
    EXPECT_EQ(first.cohesion_grad, D(194));
    EXPECT_EQ(first.liquefied, v <= 3 ? 0 : O(195));
    EXPECT_EQ(first.mud_gamma, v <= 3 ? 0 : D(196));
    const SoilLayerProps& last = d->soil_layer[kActiveSide][14];  // layer 29 of the file: lines 477 to 486
    EXPECT_EQ(last.top, D(477));
    EXPECT_EQ(last.cohesion_grad, D(484));
    EXPECT_EQ(last.mud_gamma, v <= 3 ? 0 : D(486));
    EXPECT_EQ(d->dim_cnt, (std::array<int, 2>{6, 7}));
    EXPECT_EQ(d->dim_x[0][0], D(488, 0));
    EXPECT_EQ(d->dim_y[1][49], D(507, 9));
    EXPECT_EQ(d->check_pt[kNormalCase][kCheckX], D(508));
    EXPECT_EQ(d->check_pt[kSeismicCase][kCheckImportedAngle], D(519));
    EXPECT_EQ(d->dyn_water[kDynWaterForce], D(520));
    // Version 0 held the elevation of the hydrodynamic force relative to the seismic check point.
    EXPECT_EQ(d->dyn_water[kDynWaterElevation], v == 0 ? D(521) + D(515) : D(521));

    // The block file, read with the version of its conditions file.
    EXPECT_EQ(d->blk_cnt, 6);
    const WallBlock* w = d->wall_blk.data();
    EXPECT_EQ(w[0].type, 2);
    EXPECT_EQ(w[0].sub_kind, 3);
    EXPECT_EQ(w[0].cais.name, "函0");
    EXPECT_EQ(w[0].cais.unit_weight[5], B(0, 8, 5));
    EXPECT_EQ(w[0].cais.aux_y, B(0, 10, 1));
    EXPECT_EQ(w[0].cais.count_a, 7);
    EXPECT_EQ(w[0].cais.count_b, 8);
    EXPECT_EQ(w[0].cais.dim_table[3][3], B(0, 16, 3));
    EXPECT_EQ(w[0].cais.dim_rows[1][7], B(0, 18, 7));
    EXPECT_EQ(w[0].cais.part_count, 3);
    EXPECT_EQ(w[0].cais.part_name[7], "中詰7");
    EXPECT_EQ(w[0].cais.part_dim[kFillGammaSubmerged][7], B(0, 31, 7));
    EXPECT_EQ(w[0].cais.outline_count, 10);
    EXPECT_EQ(w[0].cais.outline_x[73], B(0, 33, 73));
    if (v < 3) {
        EXPECT_EQ(w[0].cais.outline_y[73], B(0, 41, 73));
        EXPECT_EQ(w[0].cais.outline_x[74], 0);  // beyond an old file's outline: as it was
        EXPECT_EQ(w[0].cais.tail_value, 49);
    } else {
        EXPECT_EQ(w[0].cais.outline_x[147], B(0, 33, 147));
        EXPECT_EQ(w[0].cais.outline_y[147], B(0, 48, 147));
        EXPECT_EQ(w[0].cais.tail_value, 63);
    }
    // An empty slot is still read in full: its sub_kind and vertices come from the file.
    EXPECT_EQ(w[1].type, -1);
    EXPECT_EQ(w[1].sub_kind, 1);
    EXPECT_EQ(w[1].vtx.name, "");
    EXPECT_EQ(w[1].vtx.vertex_flag, 112);
    EXPECT_EQ(w[1].vtx.x[117], B(1, 13, 117));
    EXPECT_EQ(w[2].type, 0);
    EXPECT_EQ(w[2].vtx.name, "多角形");
    EXPECT_EQ(w[2].vtx.y[0], B(2, 25, 0));
    EXPECT_EQ(w[3].type, 4);
    EXPECT_EQ(w[3].quad.name, "四3");
    EXPECT_EQ(w[3].quad.quad_value[kQuadLength], B(3, 14));
    EXPECT_EQ(w[3].quad.corner_y[3], B(3, 16, 3));
    EXPECT_EQ(w[3].quad.quad_extra, B(3, 17));
    EXPECT_EQ(w[4].type, 5);
    EXPECT_EQ(w[4].lblk.sub_kind, 3);
    EXPECT_EQ(w[4].lblk.name, "函4");
    for (const std::string& n : w[4].lblk.part_name) EXPECT_EQ(n, "");
    EXPECT_EQ(w[4].lblk.outline_x[73], B(4, 33, 73));
    EXPECT_EQ(w[4].lblk.outline_y[73], B(4, 41, 73));
    EXPECT_EQ(w[4].lblk.tail_value, 449);
    EXPECT_EQ(w[5].type, 8);
    EXPECT_EQ(w[5].cat.quad_extra, B(5, 17));
    EXPECT_EQ(w[5].cat.shape_index, 518);
    EXPECT_EQ(w[5].cat.mirror, 519);
    // An empty slot between used ones keeps its label and lets the next one read right.
    EXPECT_EQ(w[6].type, -1);
    EXPECT_EQ(w[6].vtx.name, "");
    EXPECT_EQ(w[7].type, 7);
    EXPECT_EQ(w[7].vtx.name, "改良矩形");
    EXPECT_EQ(w[7].vtx.y[117], B(7, 25, 117));
    EXPECT_EQ(w[19].type, -1);

    if (v < 6) {
        // Used slots are numbered in slot order; empty ones keep their label.
        const int labels[] = {0, 0, 1, 2, 3, 4, 0, 5};
        for (int s = 0; s < 8; ++s) EXPECT_EQ(d->blk_label[s], labels[s]) << s;
        EXPECT_EQ(d->shape_cnt, 0);
    } else {
        // From version 6 the labels come from the label line, where the fixture holds 19 - s.
        for (int s = 0; s < 20; ++s) EXPECT_EQ(d->blk_label[s], 19 - s);
        ASSERT_EQ(d->shape_cnt, 1);
        const ShapeCatalogEntry& c = d->shape_cat[0];
        EXPECT_EQ(c.name1, "形状Ａ");
        EXPECT_EQ(c.name2, "");
        EXPECT_EQ(c.shape_value, (std::array<double, 7>{2.5, 1.75, 3.25, 1.5, 0.875, 8.125, 0}));
        EXPECT_EQ(c.point_count, 2);
        EXPECT_EQ(c.point_z[1], 4);
        EXPECT_EQ(c.pair_count, 3);
        EXPECT_EQ(c.pair_a[2], 2.5);
        EXPECT_EQ(c.pair_b[3], 3.25);
        EXPECT_EQ(c.int_pair_count, 2);
        EXPECT_EQ(c.int_pair_p[2], 2);
        EXPECT_EQ(c.int_pair_q[2], 3);
    }
}

INSTANTIATE_TEST_SUITE_P(ProjectPairs, ConditionsVersion, testing::Values(0, 1, 2, 12, 13));

TEST(ConditionsFile, AVersionAbove13IsReadLike13) {
    TempFolder dir;
    const fs::path fixtures(KOVA_DESIGN_FIXTURES);
    std::string conditions = read_bytes(fixtures / "V13.MSJ");
    // The first seven bytes are the version mark; only that mark is replaced, with 14.
    ASSERT_EQ(conditions.substr(0, 9), "*000013\r\n");
    write_bytes(dir / "P.MSJ", "*000014" + conditions.substr(7));
    fs::copy_file(fixtures / "V13.MBJ", dir / "P.MBJ");
    RecordingPrompt prompt;
    auto newer = new_design();
    ReadProjectFiles(*newer, (dir / "P").string(), prompt);
    auto v13 = new_design();
    ReadProjectFiles(*v13, (fixtures / "V13").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(newer->file_ver, 14);
    // The version read stays 14. Once it is set back to 13, the whole design equals the one read
    // from V13.
    newer->file_ver = 13;
    EXPECT_TRUE(*newer == *v13);
}

}  // namespace
