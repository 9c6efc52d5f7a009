// The plain-text checklist on engine data set directly: the groups that the full design of the run test
// does not show (straight ground, grid form, cohesive bearing layer, tangent circles) and options outside
// their listed values.
#include "engines/zumelto/check_list_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "tests/engines/zumelto/zumelto_test_kit.h"

using namespace kova::engine;

namespace {
using namespace zumelto_test;
using namespace kova::test;

std::vector<std::string> check_list(const ReportFolder& f) {
    write_check_list_text();
    return lines_of(f.read("DUZ_CHEK.TMP"));
}

// The lines of a group from its heading to the empty line before the next one.
std::vector<std::string> group(const std::vector<std::string>& lines, const char* heading) {
    auto first = std::find(lines.begin(), lines.end(), cp932(heading));
    auto last = std::find(first, lines.end(), std::string());
    return std::vector<std::string>(first, last);
}

std::vector<std::string> cp932_each(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const std::string& s : utf8) out.push_back(cp932(s));
    return out;
}

TEST(CheckListText, StraightGroundGridFormAndCohesiveBearingLayer) {
    ReportFolder f;
    design.improve_type = kova::kGridForm;
    // refX, refY, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2
    const double dims[12] = {1, -8, 12, -20, -19.5, 3, 1.5, 8, 9, 4, 2, 2.25};
    for (int i = 0; i < 12; ++i) design.body_dim[i] = dims[i];
    design.grd_arb = 0;
    design.surf_angle = 5;
    design.seabed_angle = -2.5;
    design.surf_load[kNormalCase] = 10;
    design.surf_load[kSeismicCase] = 5;
    design.seabed_load[kSeismicCase] = 1.25;
    design.bear_layer.bear_type = 1;
    design.bear_layer.gamma = 16;
    design.bear_layer.co = 30;
    design.bear_layer.k_grad = 2.5;
    design.layer_cnt[kPassiveSide] = 1;
    SoilLayerProps& sea = design.soil_layer[kPassiveSide][0];
    sea.top = -8;
    sea.bottom = -30;
    sea.gamma = 17;
    sea.gamma_sub = 7;
    sea.clay = 1;
    sea.cohesion = 25;
    sea.cohesion_grad = 1.75;
    sea.phi = 12.345;  // shown as entered, with two decimals

    const std::vector<std::string> lines = check_list(f);

    EXPECT_EQ(group(lines, "改良体"), cp932_each({
                                          "改良体",
                                          "    配置基準点：                 1.000",
                                          "    改良幅：                    12.000",
                                          "    下限標高 Dh1,Dh2：         -20.000   -19.500",
                                          "    短壁 Ls,Ds：                 1.500     3.000",
                                          "    長壁 Ll：                    4.000",
                                          "    格子 Bl1,Bl2：               2.000     2.250",
                                      }));
    EXPECT_EQ(group(lines, "地表面"), cp932_each({
                                          "地表面",
                                          "    地表面形状：直線形状",
                                          "                               地表面     海底面",
                                          "    傾斜角：                     5.000    -2.500",
                                          "                                常時      地震時",
                                          "    上載荷重 主働側：           10.000     5.000",
                                          "    上載荷重 受働側：            0.000     1.250",
                                      }));
    EXPECT_EQ(group(lines, "支持層"), cp932_each({
                                          "支持層",
                                          "    支持層タイプ：粘性土",
                                          "    単位体積重量：              16.000",
                                          "    基準面での粘着力：          30.000",
                                          "    粘着勾配：                   2.500",
                                      }));
    EXPECT_EQ(group(lines, "受働側土層"),
              cp932_each({
                  "受働側土層",
                  "        上限    下限    土質  内部摩擦角 粘着力  粘着勾配  単重空中  単重水中",
                  "  1：  -8.000 -30.000  粘性土   12.35    25.000     1.750    17.000     7.000",
              }));
    EXPECT_EQ(group(lines, "主働側土層").size(), 2u);  // heading and column header: no land layer
}

// The ratio after a blank in at least 4.1 columns, a percent sign and the closing bracket, so that a
// ratio that fills five columns keeps its blank as 0.0 does; the job name with its percent signs is
// copied as typed.
TEST(CheckListText, TangentCirclesShowTheirRatio) {
    ReportFolder f;
    design.improve_type = kova::kTangentCircles;
    set_text(design.project_name, "%s%n%");
    const struct {
        double ratio;
        const char* line;
    } cases[] = {
        {100, "    改良地盤の形状：接円式（改良率 100.0%）"},
        {78.5, "    改良地盤の形状：接円式（改良率 78.5%）"},
        {0, "    改良地盤の形状：接円式（改良率  0.0%）"},
        {-10, "    改良地盤の形状：接円式（改良率 -10.0%）"},
        {-1, "    改良地盤の形状：接円式（改良率 -1.0%）"},
    };
    for (const auto& c : cases) {
        design.improve_ratio = c.ratio;
        const std::vector<std::string> lines = check_list(f);
        ASSERT_GT(lines.size(), 4u);
        EXPECT_EQ(lines[2], cp932("    業務名称：%s%n%"));
        EXPECT_EQ(lines[3], cp932(c.line)) << c.ratio;
    }
}

// A ground given point by point always shows its first point's line, also before any point is entered;
// the further points follow it up to the count.
TEST(CheckListText, PointByPointGroundShowsItsFirstPointEvenWithoutPoints) {
    ReportFolder f;
    design.grd_arb = 1;
    design.grd_cnt = 0;
    design.grd_x[0] = 1.5;
    design.grd_y[0] = -2.25;
    design.grd_x[1] = 20;
    auto first_lines = [&] {
        const std::vector<std::string> g = group(check_list(f), "地表面");
        return std::vector<std::string>(g.begin(), g.begin() + std::min<std::size_t>(g.size(), 5));
    };
    EXPECT_EQ(first_lines(), cp932_each({
                                 "地表面",
                                 "    地表面形状：盛土形状",
                                 "                                  X         Y",
                                 "    任意形状 1：                 1.500    -2.250",
                                 "                                 上限      空中      水中",
                             }));
    design.grd_cnt = 2;
    EXPECT_EQ(first_lines()[4], cp932("             2：                20.000     0.000"));
}

// Each option outside its listed values leaves out its line and nothing else.
TEST(CheckListText, OptionsOutsideTheirValuesWriteNoLine) {
    ReportFolder f;
    const std::size_t all = check_list(f).size();

    design.improve_type = 4;
    design.seismic_opt[kova::kApparentSeismicMethod] = 4;
    design.seismic_opt[kova::kClayZoneMethod] = 4;
    design.seismic_opt[kova::kClayTopComparison] = 2;
    design.seismic_opt[kova::kClayDeepComparison] = -1;
    design.seabed_opt = 2;
    design.bear_layer.phi_formula = 6;
    design.bear_layer.mu_opt = 2;
    design.cst_value.ClayNegativeRootOption = 4;
    design.cst_value.SurchargeLoadMethod = -1;
    const std::vector<std::string> lines = check_list(f);
    EXPECT_EQ(lines.size(), all - 10);
    for (const char* prefix :
         {"    改良地盤の形状", "    見かけの震度", "    粘性土土圧計算方法", "    海底面～",
          "    海底面-10ｍ以深", "    主働土圧を計算する際", "    Φを求める式", "    摩擦係数：",
          "    粘性土の土圧強度を求める時", "    荷重計算方法"}) {
        const std::string p = cp932(prefix);
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(p, 0) == 0;
        })) << prefix;
    }
}

}  // namespace
