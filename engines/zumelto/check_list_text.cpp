/*
 * Writes the input checklist as a plain-text file, one labelled line per design condition, all
 * read from the global design data. write_check_list_text creates the file and calls the CheckList
 * group writers in a fixed order, each group starting with a blank line and its title. Every
 * output line passes through text, for fixed strings, or through line, for printf-style
 * formatting. Option values choose one of several fixed strings, using switches, ternaries or
 * bounds-checked tables. A switch value without a case, or a table index out of range, prints no
 * line, while a ternary prints its second text for every value other than 0. Numeric columns are
 * mostly ten characters wide so that values line up under the shared column headers.
 */
#include "engines/zumelto/check_list_text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/generated_forms.h"
#include "engines/common/output_file.h"

namespace kova::engine {

namespace {

constexpr char kCheckListName[] = "DUZ_CHEK.TMP";
// The column header for pairs of normal and seismic values. The spaces place the labels over the
// two ten-character columns that follow the padded line labels.
constexpr char kNormalSeismicHeader[] = "                                常時      地震時";
constexpr char kXYHeader[] = "                                  X         Y";

// Holds only the output file. The public group writers may be called in any order, but
// write_check_list_text fixes the order seen on paper.
class CheckList {
  public:
    explicit CheckList(std::FILE* f) : f_(f) {}

    void basic_conditions() {
        heading("基本条件");
        line("    業務名称：%s", design.project_name.c_str());
        // The block and grid forms print only their names. The tangent-circle form also prints the
        // improvement ratio, and any other type prints no shape line.
        switch (design.improve_type) {
            case kBlockForm:
                text("    改良地盤の形状：ブロック式");
                break;
            case kWallForm:
                text("    改良地盤の形状：壁式");
                break;
            case kTangentCircles:
                // A blank before the ratio also when it fills its five columns (-10.0, 100.0).
                line("    改良地盤の形状：接円式（改良率 %4.1lf%%）", design.improve_ratio);
                break;
            case kGridForm:
                text("    改良地盤の形状：格子式");
                break;
            default:
                break;
        }
        text(kNormalSeismicHeader);
        line("    許容圧縮応力度：        %10.3lf%10.3lf",
             design.allow_stress[kAllowCompressive][kNormalCase],
             design.allow_stress[kAllowCompressive][kSeismicCase]);
        line("    許容せん断応力度：      %10.3lf%10.3lf", design.allow_stress[kAllowShear][kNormalCase],
             design.allow_stress[kAllowShear][kSeismicCase]);
        line("    設計基準強度：          %10.3lf%10.3lf", design.allow_stress[kDesignStrength][kNormalCase],
             design.allow_stress[kDesignStrength][kSeismicCase]);
        // Indexed by the same k as the second index of safety_fs, so row k pairs the normal and
        // seismic factor of the k-th check.
        static const char* const kSafety[4] = {
            "    滑り出し安全率：        %10.1lf%10.1lf",
            "    転倒安全率：            %10.1lf%10.1lf",
            "    支持力安全率：          %10.1lf%10.1lf",
            "    抜け出し安全率：        %10.1lf%10.1lf",
        };
        for (int k = 0; k < 4; ++k)
            line(kSafety[k], design.safety_fs[kNormalCase][k], design.safety_fs[kSeismicCase][k]);
        line("    水の単位体積重量：      %10.3lf", design.water_gamma);
        line("    粘着基準線の標高：      %10.3lf", design.coh_datum);
        clay_formula_line(design.clay_formula);
        line("    潮位（HWL）：           %10.3lf", design.tide_level[kHwl]);
        line("    潮位（LWL）：           %10.3lf", design.tide_level[kLwl]);
        line("    潮位（RWL）：           %10.3lf", design.tide_level[kRwl]);
        // seismic_sw 0 prints the empty box, and any other value prints the filled one.
        text(design.seismic_sw == 0 ? "    □地震時の検討" : "    ■地震時の検討");
        text(design.liquefy_opt == 0 ? "    □主働土圧を流動土圧に置き換えた場合、鉛直方向の土圧は無視"
                                     : "    ■主働土圧を流動土圧に置き換えた場合、鉛直方向の土圧は無視");
        line("    液状化土圧係数：        %10.3lf", design.liquefy_coef);
    }

    void seismic_conditions() {
        const SeismicCoefficients& s = design.seismic_coef;
        heading("地震時");
        // Only the entered-coefficient mode gets the direct-entry text. Every other mode value
        // prints the computed text.
        text(design.seismic_opt[kSeismicCoefMode] == kSeismicCoefEntered ? "    設計震度：直接入力"
                                                                         : "    設計震度：係数より計算");
        text("                             地震時土圧   慣性力");
        line("    地域別震度：            %10.2lf%10.2lf", s.regional[kForEarthPressure],
             s.regional[kForInertia]);
        line("    地盤種別係数：          %10.1lf%10.1lf", s.ground_type[kForEarthPressure],
             s.ground_type[kForInertia]);
        line("    重要度係数：            %10.1lf%10.1lf", s.importance[kForEarthPressure],
             s.importance[kForInertia]);
        line("    設計震度：              %10.2lf%10.2lf", s.design_ep, s.design_inertia);
        // The apparent seismic coefficient value is printed only when it was entered directly. The
        // other methods print only their name.
        switch (design.seismic_opt[kApparentSeismicMethod]) {
            case kApparentEntered:
                line("    見かけの震度：直接入力（%1.3lf）", s.apparent);
                break;
            case kApparentGeneral:
                text("    見かけの震度：一般式（r/(r-10)･K）");
                break;
            case kApparentNiken:
                text("    見かけの震度：二建の提案式");
                break;
            case kApparentAraiYokoi:
                text("    見かけの震度：荒井・横井の提案式");
                break;
            default:
                break;
        }
        text(design.seismic_opt[kRwlCoefficientOption] == 0
                 ? "    RWL位置の震度の取り扱い：上側は空中震度、下側は見かけの震度を用いる"
                 : "    RWL位置の震度の取り扱い：上・下共に空中震度を用いる");
        clay_formula_line(design.seismic_opt[kClayFormulaChoice]);
        switch (design.seismic_opt[kClayZoneMethod]) {
            case kClayZoneIntensityLower:
                text("    粘性土土圧計算方法：海底面-10m位置の見かけの震度を0として計算した土圧と直線補間");
                break;
            case kClayZoneApparentBoth:
                text("    粘性土土圧計算方法：上・下共に見かけの震度を用いて土圧を計算する");
                break;
            case kClayZoneIntensityBoth:
                text("    粘性土土圧計算方法：土圧強度を直線補間");
                break;
            case kClayZoneCoefficientBoth:
                text("    粘性土土圧計算方法：見かけの震度を直線補間");
                break;
            default:
                break;
        }
        // Values other than 0 and 1 print neither comparison line. The deep comparison and seabed
        // options below behave the same way.
        if (design.seismic_opt[kClayTopComparison] == 0)
            text("    海底面～海底面-10m：土層上限(海底面)の土圧強度と比較しない");
        if (design.seismic_opt[kClayTopComparison] == 1)
            text("    海底面～海底面-10m：土層上限(海底面)の土圧強度と比較する");
        if (design.seismic_opt[kClayDeepComparison] == 0)
            text("    海底面-10ｍ以深：土層上限の土圧強度と下限値を比較しない");
        if (design.seismic_opt[kClayDeepComparison] == 1)
            text("    海底面-10ｍ以深：土層上限の土圧強度と下限値を比較する");
        if (design.seabed_opt == 0) text("    主働土圧を計算する際の海底面は受働側土層の上限とする");
        if (design.seabed_opt == 1)
            line("    主働土圧を計算する際の海底面は入力値を使用 （%1.3lf）", design.seabed_level);
    }

    void external_forces() {
        heading("外力");
        text("                   外力名称             鉛直力    水平力      X         Y");
        static const char* const kForceRow[2] = {
            "    常時：  [%22s]%10.3lf%10.3lf%10.3lf%10.3lf",
            "    地震時：[%22s]%10.3lf%10.3lf%10.3lf%10.3lf",
        };
        // Every row up to kForceRowCapacity is printed for both cases, empty ones included. Only
        // the first row of a case carries its case label, and later rows are indented to match it.
        // The force name is right-aligned in 22 columns.
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < kForceRowCapacity; ++r) {
                const ExternalForceRow& e = design.ext_force[c][r];
                line(r == 0 ? kForceRow[c] : "            [%22s]%10.3lf%10.3lf%10.3lf%10.3lf", e.name.c_str(),
                     e.v, e.h, e.x, e.y);
            }
        }
        text("                                 Xmin      Xmax      常時     地震時");
        // All three entries are printed whether or not they carry a load.
        for (int e = 0; e < 3; ++e) {
            const double* t = design.top_load[e].data();
            line(e == 0 ? "    上載荷重：              %10.3lf%10.3lf%10.3lf%10.3lf"
                        : "                            %10.3lf%10.3lf%10.3lf%10.3lf",
                 t[kLoadXmin], t[kLoadXmax], t[kLoadNormal], t[kLoadSeismic]);
        }
        // The meaning is reversed from seismic_sw: 0 prints the filled box.
        text(design.top_load_sw == 0 ? "    ■本体工上部の上載荷重を計算に考慮する"
                                     : "    □本体工上部の上載荷重を計算に考慮する");
        text(kNormalSeismicHeader);
        line("    本体工の地盤反力：      %10.3lf%10.3lf", design.check_pt[kNormalCase][kCheckReaction],
             design.check_pt[kSeismicCase][kCheckReaction]);
        line("    分布幅：                %10.3lf%10.3lf", design.check_pt[kNormalCase][kCheckWidth],
             design.check_pt[kSeismicCase][kCheckWidth]);
        // The spread angle is printed as the stored value plus 30, so a stored 0.0 prints 30.000
        // and a stored 5.0 prints 35.000.
        line("    分散角：                %10.3lf%10.3lf",
             design.check_pt[kNormalCase][kCheckSpreadAngle] + 30.0,
             design.check_pt[kSeismicCase][kCheckSpreadAngle] + 30.0);
        line("    動水圧合力：            %10.3lf", design.dyn_water[kDynWaterForce]);
        line("    作用位置：              %10.3lf", design.dyn_water[kDynWaterElevation]);
    }

    void superstructure() {
        heading("上部工");
        text(kXYHeader);
        // Only the normal-case X and Y of the check point are listed.
        line("    上部工の検討点：        %10.3lf%10.3lf", design.check_pt[kNormalCase][kCheckX],
             design.check_pt[kNormalCase][kCheckY]);
    }

    void improved_body() {
        heading("改良体");
        line("    配置基準点：            %10.3lf", design.body_dim[kBodyRefX]);
        line("    改良幅：                %10.3lf", design.body_dim[kBodyB]);
        line("    下限標高 Dh1,Dh2：      %10.3lf%10.3lf", design.body_dim[kBodyDh1],
             design.body_dim[kBodyDh2]);
        // Only the wall and grid forms print the short-wall and long-wall lines. The grid form
        // lists Bl1 and Bl2 on a separate grid line instead of with Ll.
        if (design.improve_type == kWallForm) {
            line("    短壁 Ls,Ds：            %10.3lf%10.3lf", design.body_dim[kBodyLs],
                 design.body_dim[kBodyDs]);
            line("    長壁 Ll,Bl1,Bl2：       %10.3lf%10.3lf%10.3lf", design.body_dim[kBodyLl],
                 design.body_dim[kBodyBl1], design.body_dim[kBodyBl2]);
        } else if (design.improve_type == kGridForm) {
            line("    短壁 Ls,Ds：            %10.3lf%10.3lf", design.body_dim[kBodyLs],
                 design.body_dim[kBodyDs]);
            line("    長壁 Ll：               %10.3lf", design.body_dim[kBodyLl]);
            line("    格子 Bl1,Bl2：          %10.3lf%10.3lf", design.body_dim[kBodyBl1],
                 design.body_dim[kBodyBl2]);
        }
    }

    void ground_surface() {
        heading("地表面");
        // grd_arb 0 means a straight surface, which returns after its angles and two surcharge
        // pairs. Any other value prints the embankment shape, its layers and its load strips.
        if (design.grd_arb == 0) {
            text("    地表面形状：直線形状");
            text("                               地表面     海底面");
            line("    傾斜角：                %10.3lf%10.3lf", design.surf_angle, design.seabed_angle);
            text(kNormalSeismicHeader);
            line("    上載荷重 主働側：       %10.3lf%10.3lf", design.surf_load[kNormalCase],
                 design.surf_load[kSeismicCase]);
            line("    上載荷重 受働側：       %10.3lf%10.3lf", design.seabed_load[kNormalCase],
                 design.seabed_load[kSeismicCase]);
            return;
        }
        text("    地表面形状：盛土形状");
        text(kXYHeader);
        // The first point's line stands for the shape even before any point is entered.
        line("    任意形状 1：            %10.3lf%10.3lf", design.grd_x[0], design.grd_y[0]);
        // Points 2 to grd_cnt follow the first point's line. A grd_cnt of 0 or 1 prints only that
        // first line.
        for (int p = 1; p < design.grd_cnt; ++p)
            line("            %2d：            %10.3lf%10.3lf", p + 1, design.grd_x[p], design.grd_y[p]);
        text("                                 上限      空中      水中");
        static const char* const kEmbankment[kEmbankmentCapacity] = {
            "    盛土層の単重 1：        %10.3lf%10.3lf%10.3lf",
            "                 2：        %10.3lf%10.3lf%10.3lf",
            "                 3：        %10.3lf%10.3lf%10.3lf",
        };
        // All kEmbankmentCapacity rows are printed whether or not they are used. Each row has its
        // own format, so only the first carries the label.
        for (int k = 0; k < kEmbankmentCapacity; ++k)
            line(kEmbankment[k], design.emb_layer[k][kEmbTop], design.emb_layer[k][kEmbGamma],
                 design.emb_layer[k][kEmbGammaSub]);
        line("    海底面傾斜角：          %10.3lf", design.seabed_angle);
        text("                                 Xmin      Xmax       常時     地震時");
        static const char* const kStrip[kLoadStripCapacity] = {
            "    上載荷重 1：            %10.3lf%10.3lf%10.2lf%10.2lf",
            "             2：            %10.3lf%10.3lf%10.2lf%10.2lf",
            "             3：            %10.3lf%10.3lf%10.2lf%10.2lf",
            "             4：            %10.3lf%10.3lf%10.2lf%10.2lf",
            "             5：            %10.3lf%10.3lf%10.2lf%10.2lf",
        };
        // The normal and seismic loads of a strip use two decimals, while the positions use three.
        for (int k = 0; k < kLoadStripCapacity; ++k) {
            const double* l = design.load_strip[k].data();
            line(kStrip[k], l[kLoadXmin], l[kLoadXmax], l[kLoadNormal], l[kLoadSeismic]);
        }
        text(kNormalSeismicHeader);
        line("    上載荷重 受働側：       %10.3lf%10.3lf", design.seabed_load[kNormalCase],
             design.seabed_load[kSeismicCase]);
    }

    void bearing_layer_conditions() {
        const BearingLayer& b = design.bear_layer;
        heading("支持層");
        // Any nonzero bear_type is treated as clay and returns after the cohesion lines. bear_type
        // 0 falls through to the sandy-soil lines.
        if (b.bear_type != 0) {
            text("    支持層タイプ：粘性土");
            line("    単位体積重量：          %10.3lf", b.gamma);
            line("    基準面での粘着力：      %10.3lf", b.co);
            line("    粘着勾配：              %10.3lf", b.k_grad);
            return;
        }
        text("    支持層タイプ：砂質土");
        line("    単位体積重量：          %10.3lf", b.gamma);
        line("    形状係数：              %10.3lf", b.beta);
        line("    平均Ｎ値：              %10d", b.n_value);
        static const char* const kPhiFormula[6] = {
            "    Φを求める式：Φ＝(√12N)+15°", "    Φを求める式：Φ＝(√12N)+20°",
            "    Φを求める式：Φ＝(√12N)+25°", "    Φを求める式：Φ＝(√20N)+15°",
            "    Φを求める式：Φ＝(√15N)+15°", "    Φを求める式：入力値を使用",
        };
        // A phi_formula outside 0 to 5 prints no formula line, but the phi value below is still
        // printed.
        if (b.phi_formula >= 0 && b.phi_formula < 6) text(kPhiFormula[b.phi_formula]);
        line("    支持力係数  Φ：        %10.3lf", b.phi);
        line("              Ｎｒ：        %10.3lf", b.nr);
        line("              Ｎｑ：        %10.3lf", b.nq);
        // An mu_opt other than 0 or 1 prints no source line before the value.
        if (b.mu_opt == 0) text("    摩擦係数：入力値を使用");
        if (b.mu_opt == 1) text("    摩擦係数：μ=tanΦ");
        line("    摩擦係数    μ：        %10.3lf", b.mu);
    }

    void soil_layers() {
        heading("主働側土層");
        text("        上限    下限    土質  内部摩擦角 粘着力  粘着勾配  単重空中  単重水中  泥水比重");
        for (int i = 0; i < design.layer_cnt[kActiveSide]; ++i) {
            const SoilLayerProps& s = design.soil_layer[kActiveSide][i];
            // Only the active side has the mud specific weight column. A layer with liquefied
            // other than 1 gets ten characters of dashes there, the same width as the value.
            const std::string end = s.liquefied == 1 ? form_text("%10.3lf", s.mud_gamma) : "     -----";
            layer_line(i, s, end.c_str());
        }
        heading("受働側土層");
        text("        上限    下限    土質  内部摩擦角 粘着力  粘着勾配  単重空中  単重水中");
        // The passive side appends nothing, which matches its header without the last column.
        for (int i = 0; i < design.layer_cnt[kPassiveSide]; ++i)
            layer_line(i, design.soil_layer[kPassiveSide][i], "");
    }

    void custom_data() {
        heading("カスタマイズ");
        line("    壁面摩擦角：            %10.3lf", design.cst_value.WallFrictionAngle);
        text(kNormalSeismicHeader);
        line("    粘性土崩壊角：          %10.3lf%10.3lf", design.cst_value.ClayCollapseAngle[kNormalCase],
             design.cst_value.ClayCollapseAngle[kSeismicCase]);
        line("    圧密平衡係数：          %10.3lf", design.cst_value.ConsolidationCoefficient);
        line("    静止土圧係数：          %10.3lf", design.cst_value.RestPressureCoefficient);
        line("    地表面形状ダミー長さ：  %10.3lf", design.cst_value.GroundDummyLength);
        line("    抜け出しの検討ピッチ：  %10.3lf", design.cst_value.PullOutPitch);
        static const char* const kNegativeRoot[4] = {
            "    粘性土の土圧強度を求める時：ルート内がマイナス値の場合は指定した崩壊角で計算",
            "    粘性土の土圧強度を求める時：ルート内がマイナス値の場合は常時の土圧式で計算",
            "    粘性土の土圧強度を求める時：ルート内がマイナス値の場合は岡部の式で計算",
            "    粘性土の土圧強度を求める時：ルート内がマイナス値の場合はΣγｈ＋ｗで計算",
        };
        // An option outside 0 to 3 prints no line. The surcharge-method table below is checked the
        // same way against 0 to 2.
        if (design.cst_value.ClayNegativeRootOption >= 0 && design.cst_value.ClayNegativeRootOption < 4)
            text(kNegativeRoot[design.cst_value.ClayNegativeRootOption]);
        // As with the body-top surcharge switch, 0 prints the filled box.
        text(design.cst_value.ToeRestraintOption == 0
                 ? "    ■改良体の端趾圧の検討において、着底部における改良体端部の側方拘束圧を考慮する"
                 : "    □改良体の端趾圧の検討において、着底部における改良体端部の側方拘束圧を考慮する");
        text(design.cst_value.BackfillVerticalOption == 0
                 ? "    ■背面土の鉛直力（側面付着力・土圧の鉛直成分）を考慮する"
                 : "    □背面土の鉛直力（側面付着力・土圧の鉛直成分）を考慮する");
        static const char* const kLoadMethod[3] = {
            "    荷重計算方法：海底面における崩壊角より上載荷重を算出し、全土層の上載荷重とする",
            "    荷重計算方法：各土層毎の崩壊角より上載荷重を算出",
            "    荷重計算方法：改良体底面における崩壊角より上載荷重を算出し、全土層の上載荷重とする",
        };
        if (design.cst_value.SurchargeLoadMethod >= 0 && design.cst_value.SurchargeLoadMethod < 3)
            text(kLoadMethod[design.cst_value.SurchargeLoadMethod]);
        text(design.cst_value.SeismicRoundingMethod == 0
                 ? "    設計震度、見かけの震度の丸め方法：四捨五入"
                 : "    設計震度、見かけの震度の丸め方法：二捨三入、七捨八入");
        text(design.cst_value.NikenResidualWaterOption == 0
                 ? "    残留水位位置：実残留水位を使用"
                 : "    残留水位位置：地表面天端位置を残留水位位置として使用");
        text(design.cst_value.NikenFrontWaterOption == 0
                 ? "    前面水位位置：L.W.L.位置を前面水位として使用"
                 : "    前面水位位置：海底面位置を前面水位として使用");
    }

  private:
    // The blank line separates each group from the one before it.
    void heading(const char* title) {
        text("");
        text(title);
    }
    void text(const char* t) { put_line(f_, t); }
    // The format attribute lets the compiler check the arguments against the format. The format is
    // argument 2 because the implicit this counts as 1.
    void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        put_linev(f_, format, args);
        va_end(args);
    }
    // Shared by the basic conditions, which pass design.clay_formula, and the seismic conditions,
    // which pass the seismic option. 0 selects the comparison text, and any other value selects
    // the single-formula text.
    void clay_formula_line(std::int32_t choice) {
        text(choice == 0
                 ? "    粘性土土圧強度式：（式-1）と（式-2）を比較し、構造物に危険となる土圧分布をとる"
                 : "    粘性土土圧強度式：（式-1）のみで土圧を計算する");
    }
    // The land side's line goes on with the mud specific weight of a liquefied layer.
    void layer_line(int i, const SoilLayerProps& s, const char* end) {
        // clay nonzero selects the clay label, and 0 selects the sandy-soil label. The angle uses
        // two decimals, while the other values use three.
        std::string text =
            form_text(s.clay != 0 ? " %2d：%8.3lf%8.3lf  粘性土%8.2lf%10.3lf%10.3lf%10.3lf%10.3lf"
                                  : " %2d：%8.3lf%8.3lf  砂質土%8.2lf%10.3lf%10.3lf%10.3lf%10.3lf",
                      i + 1, s.top, s.bottom, s.phi, s.cohesion, s.cohesion_grad, s.gamma, s.gamma_sub);
        put_line(f_, text + end);
    }

    std::FILE* f_;
};

}  // namespace

// Groups appear in this order in the file.
void write_check_list_text() {
    std::FILE* f = create_output_file(kCheckListName);
    CheckList list(f);
    list.basic_conditions();
    list.seismic_conditions();
    list.external_forces();
    list.superstructure();
    list.improved_body();
    list.ground_surface();
    list.bearing_layer_conditions();
    list.soil_layers();
    list.custom_data();
    close_output_file(f, kCheckListName);
}

}  // namespace kova::engine
