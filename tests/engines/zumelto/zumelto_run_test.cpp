// ZUMELTO run on calculation files written by the design's own writer: the plain-text checklist of a
// full design worked out by hand line by line, its pages and the reports of a design holding every
// block type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/zumelto/zumelto_test_kit.h"

namespace {
using namespace kova::test;

// Every run in this file starts this one program, whose path is resolved once when the file's
// statics are set up.
const std::filesystem::path kZumelto = program_path("ZUMELTO");

// A wall-form design with both cases on an arbitrary ground surface; every value tells its place apart.
std::unique_ptr<kova::DesignData> worked_design() {
    auto d = new_design();
    // The %d stays literal: the report header expected later ends with "KOVA %d test", so the
    // title reaches the reports without format expansion.
    d->file_title = "KOVA %d test";
    // Printed unchanged, % signs and all, on the checklist's project-name line.
    d->project_name = "岸壁 %s%n% 改良";
    d->seismic_sw = 2;
    // Shows as the wall-form line (壁式) under the basic conditions.
    d->improve_type = kova::kWallForm;
    d->improve_ratio = 78.5;
    // Each pair is {normal, seismic} and lands as two columns with three decimals, e.g. 1000 and
    // 1500 print as 1000.000 and 1500.000.
    d->allow_stress[kAllowCompressive] = {1000, 1500};
    d->allow_stress[kAllowShear] = {200, 300};
    d->allow_stress[kDesignStrength] = {2400, 3600};
    // The four factors of a case are printed one per row with the cases side by side, so these two
    // lines are read column-wise: 1.2/1.0, 1.2/1.1, 3.0/2.0 and 1.2/1.0, each with one decimal.
    d->safety_fs[kNormalCase] = {1.2, 1.2, 3.0, 1.2};
    d->safety_fs[kSeismicCase] = {1.0, 1.1, 2.0, 1.0};
    d->water_gamma = 10.1;
    d->coh_datum = -12;
    d->clay_formula = 1;
    // HWL, LWL and RWL in that order; the zero still gets its own row as 0.000.
    d->tide_level = {1.5, 0, 0.5};
    d->liquefy_opt = 1;
    d->liquefy_coef = 0.35;
    d->seismic_opt = {1, 0, 0, 1, 0, 1, 1, 0};
    // Only the two design values and the three coefficient pairs form the table; the apparent
    // value 0.225 is printed inline after its direct-entry text.
    d->seismic_coef.design_ep = 0.18;
    d->seismic_coef.apparent = 0.225;
    // The checklist prints this stored 0.20, not the product 0.15 × 1.0 × 1.2 = 0.18 of the second
    // column's coefficients; the first column's product 0.15 × 1.2 × 1.0 does equal design_ep
    // 0.18.
    d->seismic_coef.design_inertia = 0.2;
    d->seismic_coef.regional = {0.15, 0.15};
    d->seismic_coef.ground_type = {1.2, 1.0};
    d->seismic_coef.importance = {1.0, 1.2};
    d->seabed_opt = 1;
    // The line saying the entered seabed is used ends with this level as (-8.500).
    d->seabed_level = -8.5;
    // The counts do not limit the printed rows: each case gets three rows, so the empty normal
    // entry 1 and the two unset seismic entries print as zero rows with blank names.
    d->force_cnt = {3, 1};
    d->ext_force[kNormalCase][0] = {"係船柱", 10, 5, 2, 3};
    // The name is right-aligned inside its brackets and its %d printed as is.
    d->ext_force[kNormalCase][2] = {"クレーン荷重(%d)", 150.5, 0, 4.25, 2};
    d->ext_force[kSeismicCase][0] = {"係船柱", 10, 7.5, 2, 3};
    // Entries are {Xmin, Xmax, normal, seismic}; the checklist adds a third, all-zero row.
    d->top_load[0] = {0, 4.5, 10, 5};
    d->top_load[1] = {4.5, 8, 20, 0};
    d->top_load_sw = 1;
    // Both cases share the check point (3, -2), printed once under the superstructure heading;
    // index 4 gives the reactions 150/180 and index 2 the widths 8/7.5.
    d->check_pt[kNormalCase] = {3, -2, 8, 0, 150, 0};
    d->check_pt[kSeismicCase] = {3, -2, 7.5, 5, 180, 0};
    // Resultant and its action level, each on its own line.
    d->dyn_water = {12.5, -3.25};
    // Twelve distinct values so that a swapped index shows; the improved-body section prints 0,
    // 12, -20.5, -20, 1, 3, 3, 2 and 2.5, while -8, 7.5 and 9 are not among them.
    d->body_dim = {0, -8, 12, -20.5, -20, 3, 1, 7.5, 9, 3, 2, 2.5};
    d->grd_arb = 1;
    // Three numbered points, printed as the arbitrary-shape rows 1 to 3.
    d->grd_cnt = 3;
    const double gx[3] = {10, 20, 30}, gy[3] = {2, 4, 4};
    for (int i = 0; i < 3; ++i) {
        d->grd_no[i] = i + 1;
        d->grd_x[i] = gx[i];
        d->grd_y[i] = gy[i];
    }
    // Two layers of {top, air unit weight, submerged unit weight}; the checklist shows three rows,
    // the last all zero.
    d->emb_cnt = 2;
    d->emb_layer[0] = {5, 18, 10};
    d->emb_layer[1] = {3.5, 19, 9.5};
    d->surf_angle = 5;
    d->seabed_angle = -2.5;
    // Two strips {Xmin, Xmax, normal, seismic}; the checklist pads to five rows and prints the
    // loads with two decimals, e.g. 10.00.
    d->load_cnt = 2;
    d->load_strip[0] = {15, 25, 10, 5};
    d->load_strip[1] = {28, 40, 20, 0};
    d->surf_load = {7, 7};
    // The passive-side surcharge pair, printed as 2.000 and 1.000.
    d->seabed_load = {2, 1};
    kova::BearingLayer& b = d->bear_layer;
    b.bear_type = 0;
    b.gamma = 10;
    b.beta = 0.5;
    b.n_value = 25;
    // Formula 1 is printed as Φ＝(√12N)+20°, and the entered phi matches it: √(12 × 25) + 20 =
    // 17.32 + 20 = 37.32.
    b.phi_formula = 1;
    b.phi = 37.32;
    b.nr = 42;
    b.nq = 33;
    // With mu_opt 1 the checklist names μ=tanΦ yet prints this entered 0.600, not a value worked
    // out from phi.
    b.mu_opt = 1;
    b.mu = 0.6;
    d->action_pt[kova::kActiveSide].count = 3;  // two layers
    // Each count is one above the number of layers: active 3 gives the two rows of the active
    // table, passive 2 the single passive row.
    d->action_pt[kova::kPassiveSide].count = 2;
    d->soil_layer[kova::kActiveSide][0] = layer(3, -5, 18, 10, 0, 30, 0, 0);
    // Only this layer is marked liquefied; its 1.2 fills the mud column, while layer 1's mud
    // column prints as dashes.
    d->soil_layer[kova::kActiveSide][0].liquefied = 1;
    d->soil_layer[kova::kActiveSide][0].mud_gamma = 1.2;
    // A clay layer (type 1) with phi 0, cohesion 20 and gradient 1.5, printed as 粘性土 with 0.00 in
    // the friction column.
    d->soil_layer[kova::kActiveSide][1] = layer(-5, -18, 17, 7, 1, 0, 20, 1.5);
    d->soil_layer[kova::kPassiveSide][0] = layer(-8, -20, 18, 9, 0, 32.5, 0, 0);
    // The arguments come back on the block page reordered as rows 02 to 08: 12, 12.5, 19, 18, 8,
    // then 0 and -20.5.
    rectangle(*d, 0, kova::kBlockImprovedRectangle, "改良体", 0, -20.5, 12, 12.5, 18, 8, 19);
    kova::CustomData& c = d->cst_value;
    // Each value set here appears in the last checklist section, e.g. 15 as the wall friction
    // angle and the pair 45/40 as the two collapse angles.
    c.WallFrictionAngle = 15;
    c.ClayCollapseAngle = {45, 40};
    c.ConsolidationCoefficient = 0.5;
    c.RestPressureCoefficient = 0.45;
    c.GroundDummyLength = 10;
    c.ClayNegativeRootOption = 3;
    c.ToeRestraintOption = 1;
    c.SurchargeLoadMethod = 1;
    c.SeismicRoundingMethod = 1;
    c.NikenResidualWaterOption = 1;
    c.NikenFrontWaterOption = 0;
    c.PullOutPitch = 1;
    c.BackfillVerticalOption = 0;
    return d;
}

// The checklist of worked_design: each label as the checklist writes it, then its fields.
const std::vector<std::string>& worked_design_checklist() {
    // clang-format off
    static const std::vector<std::string> lines = {
        "",
        "基本条件",
        "    業務名称：岸壁 %s%n% 改良",
        "    改良地盤の形状：壁式",
        "                                常時      地震時",
        "    許容圧縮応力度：        " "  1000.000" "  1500.000",
        "    許容せん断応力度：      " "   200.000" "   300.000",
        "    設計基準強度：          " "  2400.000" "  3600.000",
        "    滑り出し安全率：        " "       1.2" "       1.0",
        "    転倒安全率：            " "       1.2" "       1.1",
        "    支持力安全率：          " "       3.0" "       2.0",
        "    抜け出し安全率：        " "       1.2" "       1.0",
        "    水の単位体積重量：      " "    10.100",
        "    粘着基準線の標高：      " "   -12.000",
        "    粘性土土圧強度式：（式-1）のみで土圧を計算する",
        "    潮位（HWL）：           " "     1.500",
        "    潮位（LWL）：           " "     0.000",
        "    潮位（RWL）：           " "     0.500",
        "    ■地震時の検討",
        "    ■主働土圧を流動土圧に置き換えた場合、鉛直方向の土圧は無視",
        "    液状化土圧係数：        " "     0.350",
        "",
        "地震時",
        "    設計震度：係数より計算",
        "                             地震時土圧   慣性力",
        "    地域別震度：            " "      0.15" "      0.15",
        "    地盤種別係数：          " "       1.2" "       1.0",
        "    重要度係数：            " "       1.0" "       1.2",
        "    設計震度：              " "      0.18" "      0.20",
        "    見かけの震度：直接入力（0.225）",
        "    RWL位置の震度の取り扱い：上・下共に空中震度を用いる",
        "    粘性土土圧強度式：（式-1）と（式-2）を比較し、構造物に危険となる土圧分布をとる",
        "    粘性土土圧計算方法：上・下共に見かけの震度を用いて土圧を計算する",
        "    海底面～海底面-10m：土層上限(海底面)の土圧強度と比較する",
        "    海底面-10ｍ以深：土層上限の土圧強度と下限値を比較しない",
        "    主働土圧を計算する際の海底面は入力値を使用 （-8.500）",
        "",
        "外力",
        "                   外力名称             鉛直力    水平力      X         Y",
        "    常時：  [                係船柱]" "    10.000" "     5.000" "     2.000" "     3.000",
        "            [                      ]" "     0.000" "     0.000" "     0.000" "     0.000",
        "            [      クレーン荷重(%d)]" "   150.500" "     0.000" "     4.250" "     2.000",
        "    地震時：[                係船柱]" "    10.000" "     7.500" "     2.000" "     3.000",
        "            [                      ]" "     0.000" "     0.000" "     0.000" "     0.000",
        "            [                      ]" "     0.000" "     0.000" "     0.000" "     0.000",
        "                                 Xmin      Xmax      常時     地震時",
        "    上載荷重：              " "     0.000" "     4.500" "    10.000" "     5.000",
        "                            " "     4.500" "     8.000" "    20.000" "     0.000",
        "                            " "     0.000" "     0.000" "     0.000" "     0.000",
        "    □本体工上部の上載荷重を計算に考慮する",
        "                                常時      地震時",
        "    本体工の地盤反力：      " "   150.000" "   180.000",
        "    分布幅：                " "     8.000" "     7.500",
        "    分散角：                " "    30.000" "    35.000",
        "    動水圧合力：            " "    12.500",
        "    作用位置：              " "    -3.250",
        "",
        "上部工",
        "                                  X         Y",
        "    上部工の検討点：        " "     3.000" "    -2.000",
        "",
        "改良体",
        "    配置基準点：            " "     0.000",
        "    改良幅：                " "    12.000",
        "    下限標高 Dh1,Dh2：      " "   -20.500" "   -20.000",
        "    短壁 Ls,Ds：            " "     1.000" "     3.000",
        "    長壁 Ll,Bl1,Bl2：       " "     3.000" "     2.000" "     2.500",
        "",
        "地表面",
        "    地表面形状：盛土形状",
        "                                  X         Y",
        "    任意形状 1：            " "    10.000" "     2.000",
        "             2：            " "    20.000" "     4.000",
        "             3：            " "    30.000" "     4.000",
        "                                 上限      空中      水中",
        "    盛土層の単重 1：        " "     5.000" "    18.000" "    10.000",
        "                 2：        " "     3.500" "    19.000" "     9.500",
        "                 3：        " "     0.000" "     0.000" "     0.000",
        "    海底面傾斜角：          " "    -2.500",
        "                                 Xmin      Xmax       常時     地震時",
        "    上載荷重 1：            " "    15.000" "    25.000" "     10.00" "      5.00",
        "             2：            " "    28.000" "    40.000" "     20.00" "      0.00",
        "             3：            " "     0.000" "     0.000" "      0.00" "      0.00",
        "             4：            " "     0.000" "     0.000" "      0.00" "      0.00",
        "             5：            " "     0.000" "     0.000" "      0.00" "      0.00",
        "                                常時      地震時",
        "    上載荷重 受働側：       " "     2.000" "     1.000",
        "",
        "支持層",
        "    支持層タイプ：砂質土",
        "    単位体積重量：          " "    10.000",
        "    形状係数：              " "     0.500",
        "    平均Ｎ値：              " "        25",
        "    Φを求める式：Φ＝(√12N)+20°",
        "    支持力係数  Φ：        " "    37.320",
        "              Ｎｒ：        " "    42.000",
        "              Ｎｑ：        " "    33.000",
        "    摩擦係数：μ=tanΦ",
        "    摩擦係数    μ：        " "     0.600",
        "",
        "主働側土層",
        "        上限    下限    土質  内部摩擦角 粘着力  粘着勾配  単重空中  単重水中  泥水比重",
        "  1：" "   3.000" "  -5.000" "  砂質土" "   30.00" "     0.000" "     0.000" "    18.000" "    10.000"
        "     1.200",
        "  2：" "  -5.000" " -18.000" "  粘性土" "    0.00" "    20.000" "     1.500" "    17.000" "     7.000"
        "     -----",
        "",
        "受働側土層",
        "        上限    下限    土質  内部摩擦角 粘着力  粘着勾配  単重空中  単重水中",
        "  1：" "  -8.000" " -20.000" "  砂質土" "   32.50" "     0.000" "     0.000" "    18.000" "     9.000",
        "",
        "カスタマイズ",
        "    壁面摩擦角：            " "    15.000",
        "                                常時      地震時",
        "    粘性土崩壊角：          " "    45.000" "    40.000",
        "    圧密平衡係数：          " "     0.500",
        "    静止土圧係数：          " "     0.450",
        "    地表面形状ダミー長さ：  " "    10.000",
        "    抜け出しの検討ピッチ：  " "     1.000",
        "    粘性土の土圧強度を求める時：ルート内がマイナス値の場合はΣγｈ＋ｗで計算",
        "    □改良体の端趾圧の検討において、着底部における改良体端部の側方拘束圧を考慮する",
        "    ■背面土の鉛直力（側面付着力・土圧の鉛直成分）を考慮する",
        "    荷重計算方法：各土層毎の崩壊角より上載荷重を算出",
        "    設計震度、見かけの震度の丸め方法：二捨三入、七捨八入",
        "    残留水位位置：地表面天端位置を残留水位位置として使用",
        "    前面水位位置：L.W.L.位置を前面水位として使用",
    };
    // clang-format on
    return lines;
}

// Shared by all three tests; with message_pipe on, the engine's message boxes end up in run.boxes,
// which the passing runs expect empty and the missing-file run expects to hold one "error" box.
EngineRun run_zumelto(const EngineFolder& folder) {
    RunOptions options;
    options.message_pipe = true;  // boxes of every caption
    return run_engine(kZumelto, folder, options);
}

// 124 checklist lines: pages of 60, 60 and 4 lines, then the page block of the improved body.
TEST(ZumeltoRun, ChecklistOfAFullDesignAndItsPages) {
    EngineFolder folder;
    auto d = worked_design();
    // The design's own writer lays down the calculation files; the engine is given only the
    // folder.
    kova::test::write_calc_files(*d, folder.path());
    EngineRun run = run_zumelto(folder);
    // Output and error streams are attached so a failed run shows why; every check below needs
    // exit code 0, hence ASSERT.
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(run.boxes.empty()) << run.out;

    const std::vector<std::string>& list = worked_design_checklist();
    // 124 counts the leading empty line, and each active soil row as one element, since its two
    // source lines join by literal concatenation.
    ASSERT_EQ(list.size(), 124u);
    // The whole checklist, encoded to code page 932 line by line, goes to the temporary checklist
    // file.
    EXPECT_TRUE(same_bytes(folder.read("DUZ_CHEK.TMP"), cp932_lines(list)));

    // Six right-aligned four-wide numbers, spaces, then the file title with its %d untouched;
    // every report below repeats it as its second line.
    const std::string header = "   6   3  24   8   0   0        KOVA %d test";
    // Title, header, one $0 line per checklist page, then the block page opened by $1 with its
    // numbered field rows and closed by $E.
    const std::vector<std::string> report = {"入力条件チェックリスト",
                                             header,
                                             "$0  DUZ_CHE1.PFM",
                                             "$0  DUZ_CHE2.PFM",
                                             "$0  DUZ_CHE3.PFM",
                                             "$1  DUZ_BKK.PFM",
                                             "00  Aブロック",
                                             "01  《改良体》",
                                             "02    12.000",
                                             "03    12.500",
                                             "04   19.000",
                                             "05   18.000",
                                             "06    8.000",
                                             "07     0.000",
                                             "08   -20.500",
                                             "$E"};
    EXPECT_TRUE(same_bytes(folder.read("DM0000CK.PDT"), cp932_lines(report)));
    std::vector<std::string> last = {"DUZ_CHEK.PFM", "63"};
    last.insert(last.end(), list.begin() + 120, list.end());
    EXPECT_TRUE(same_bytes(folder.read("DUZ_CHE3.PFM"), cp932_lines(last)));
    // 124 lines need only three pages, so a fourth page file must not exist.
    EXPECT_FALSE(folder.exists("DUZ_CHE4.PFM"));

    // Only the first three lines are fixed here; ASSERT_GE keeps the indexing below in range.
    const std::vector<std::string> jk = lines_of(folder.read("DM0000JK.PDT"));
    ASSERT_GE(jk.size(), 3u);
    EXPECT_EQ(jk[0], cp932("設計条件"));
    EXPECT_EQ(jk[1], header);
    EXPECT_EQ(jk[2], "$1  SJKN_000.PFM");
    // The block-conditions report carries the same block page as the checklist report, under its
    // own title.
    EXPECT_TRUE(
        same_bytes(folder.read("DM0000JS.PDT"),
                   cp932_lines({"ブロック諸条件", header, "$1  DUZ_BKK.PFM", "00  Aブロック",
                                "01  《改良体》", "02    12.000", "03    12.500", "04   19.000",
                                "05   18.000", "06    8.000", "07     0.000", "08   -20.500", "$E"})));
}

// One block of each type 0 to 8, labelled in reverse slot order.
std::unique_ptr<kova::DesignData> every_block_type_design() {
    auto d = new_design();
    d->file_title = "untitled";
    d->project_name = "全種別";
    // Counts of 2 give one soil layer on each side.
    d->action_pt[kova::kActiveSide].count = 2;
    d->action_pt[kova::kPassiveSide].count = 2;
    d->soil_layer[kova::kActiveSide][0] = layer(3, -20, 18, 10, 0, 30, 0, 0);
    d->soil_layer[kova::kPassiveSide][0] = layer(-8, -20, 18, 9, 1, 0, 20, 1);
    // Type equals slot and the label runs 8 down to 0, so reporting in label order visits slots 8,
    // 7, …, 0, as the expected directives show.
    for (int type = 0; type <= 8; ++type) {
        kova::WallBlock& b = d->wall_blk[type];
        b.type = type;
        d->blk_label[type] = 8 - type;
    }
    // A five-vertex polygon, copied whole into slot 6 so that slots 0 and 6 share name and
    // vertices.
    kova::VertexLayout& poly = d->wall_blk[0].vtx;
    poly.name = "多角形";
    poly.vertex_count = 5;
    const double px[5] = {0, 2, 2, 1, 0}, py[5] = {0, 0, 1, 2, 1};
    for (int i = 0; i < 5; ++i) {
        poly.x[i] = px[i];
        poly.y[i] = py[i];
    }
    d->wall_blk[6].vtx = poly;
    // Slots 1 and 7 become a plain and an improved rectangle, each giving a five-row DUZ_BKK page.
    rectangle(*d, 1, kova::kBlockRectangle, "壁体", 0, -8, 8, 10, 18, 8, 19);
    rectangle(*d, 7, kova::kBlockImprovedRectangle, "改良体", 0, -20, 12, 12, 18, 8, 19);
    // Slot 2: two by two cells and one named part, the 16-row case with five page files; slot 3
    // has one cell and gives 14 rows.
    d->wall_blk[2].sub_kind = 1;
    d->wall_blk[2].cais.count_a = d->wall_blk[2].cais.count_b = 2;
    d->wall_blk[2].cais.part_count = 1;
    d->wall_blk[2].cais.part_name[0] = "中詰";
    d->wall_blk[3].cais.count_a = 1;
    // Sub-kind 3 gives slot 5 its 11 rows on the DUZ_BKL1 page.
    d->wall_blk[5].lblk.sub_kind = 3;
    // Mirror 1 is what field row 14 of slot 8's page reports as 右向き.
    d->wall_blk[8].cat.mirror = 1;
    return d;
}

TEST(ZumeltoRun, EveryBlockTypeInLabelOrder) {
    EngineFolder folder;
    auto d = every_block_type_design();
    kova::test::write_calc_files(*d, folder.path());
    EngineRun run = run_zumelto(folder);
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(run.boxes.empty()) << run.out;

    // Labels 0 to 8 are slots 8 down to 0; rows: polygon ceil(5 / 3) + 5 = 7, caisson 2 + 1 + 13 = 16,
    // caisson without slab 1 + 0 + 13 = 14, L-shaped sub-kind 3 0 + 11 = 11.
    // clang-format off
    const std::vector<std::string> expected = {
        "$1  DUZ_BKSK.PFM",                                                             // slot 8
        "$R   5", "$0  DUZ_BKK.PFM",                                                    // slot 7
        "$R   7", "$0  DUZ_BKN0.PFM", "$0  DUZ_BKN1.PFM", "$0  DUZ_BKN1.PFM",           // slot 6
        "$R  11", "$0  DUZ_BKL1.PFM",                                                   // slot 5
        "$R   8", "$0  DUZ_BKH.PFM",                                                    // slot 4
        "$R  14", "$0  DUZ_BKS0.PFM", "$0  DUZ_BKS2.PFM",                               // slot 3
        "$R  16", "$0  DUZ_BKS0.PFM", "$0  DUZ_BKS1.PFM", "$0  DUZ_BKS2.PFM",
                  "$0  DUZ_BKS3.PFM", "$0  DUZ_BKS4.PFM",                               // slot 2
        "$R   5", "$0  DUZ_BKK.PFM",                                                    // slot 1
        "$R   7", "$0  DUZ_BKN0.PFM", "$0  DUZ_BKN1.PFM", "$0  DUZ_BKN1.PFM",           // slot 0
        "$E"};
    // clang-format on
    const std::string js = folder.read("DM0000JS.PDT");
    // Only lines starting with $ are compared; the first block opens with $1 and no row count,
    // every later one with $R and its rows.
    EXPECT_EQ(zumelto_test::directives(js), expected);

    // The checklist report ends with the same block pages.
    const std::vector<std::string> js_lines = lines_of(js);
    // The checklist report holds the checklist pages before the block pages, so it is the longer
    // of the two.
    const std::vector<std::string> ck_lines = lines_of(folder.read("DM0000CK.PDT"));
    ASSERT_GT(ck_lines.size(), js_lines.size());
    // Dropping the block report's title and header, its remaining lines must equal as many lines
    // at the end of the checklist report.
    EXPECT_EQ(
        std::vector<std::string>(ck_lines.end() - static_cast<long>(js_lines.size() - 2), ck_lines.end()),
        std::vector<std::string>(js_lines.begin() + 2, js_lines.end()));
    // The third line, right after title and header, is still the first checklist page, so the
    // block pages come after the checklist.
    EXPECT_EQ(ck_lines[2], "$0  DUZ_CHE1.PFM");
    EXPECT_NE(js.find(cp932("00  Iブロック\r\n01  《多角形》")), std::string::npos);
    // Slot 8's mirror flag of 1 is printed in field row 14.
    EXPECT_NE(js.find(cp932("14  右向き")), std::string::npos);
}

TEST(ZumeltoRun, AMissingCalculationFileEndsTheRun) {
    EngineFolder folder;
    // No calculation files are written, so the engine finds none in the folder.
    EngineRun run = run_zumelto(folder);
    // Exit code 1 and exactly one box captioned "error"; no design-conditions report is left
    // behind.
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_FALSE(folder.exists("DM0000JK.PDT"));
}

}  // namespace
