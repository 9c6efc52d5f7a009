// What the user types into every kind of number field: a page's field, a grid cell of a page and of a
// block dialog, the fields of the block dialogs, of both eccentric-check dialogs and of the customisation
// dialog. A refused entry gives the field, and what it holds, back the value it held before the refused
// text was typed; full-width digits and signs, and the point and minus of the hiragana mode, are the
// number they spell; a comma between digits is refused.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kova_win/blocks/improved_soil_layer_dialog.h"
#include "kova_win/blocks/polygon_block_dialog.h"
#include "kova_win/blocks/rectangle_block_dialog.h"
#include "kova_win/eccentric/cohesive_check_dialog.h"
#include "kova_win/eccentric/sandy_check_dialog.h"
#include "kova_win/forms/controls.h"
#include "kova_win/forms/custom_data_dialog.h"
#include "kova_win/forms/grid_control.h"
#include "kova_win/pages/design_conditions_page.h"
#include "kova_win/pages/ground_surface_page.h"
#include "tests/kova_win/eccentric/eccentric_test_kit.h"
#include "tests/kova_win/forms/grid_test_kit.h"
#include "tests/kova_win/pages/page_test_kit.h"

namespace kova::test {
namespace {

// A field under test: how the user types a text into it and leaves it, what it shows, the value the
// design or the dialog holds from it, and what follows from that value.
struct EntryField {
    std::string what;
    std::function<void(const QString&)> type_and_leave;
    std::function<QString()> shown;
    std::function<double()> held;        // none: the dialog takes the shown text when it closes
    std::function<QString()> following;  // none: nothing shown follows from it
    const char* negative_refusal;        // the box of a number below 0; none: one is taken
    const char* pattern = "0.000";       // of the field's own form; none: the text stays as typed
};

class EveryNumberField : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        fill_check_folder(folder);
        form->design().seismic_sw = 2;
    }

    std::vector<EntryField> fields() {
        std::vector<EntryField> out;
        DesignConditionsPage& conditions = *form->design_conditions_page;
        QLineEdit* water = conditions.txt_gm1[20];
        out.push_back({"水の単位体積重量",
                       [water](const QString& t) { user_types_and_leaves(water, t); },
                       [water] { return water->text(); },
                       [this, &conditions] {
                           conditions.StoreDesignConditionsPage();
                           return form->design().water_gamma;
                       },
                       {},
                       "単位体積重量は負の値にできません。"});

        form->opt_menu_Click(3);
        GroundSurfacePage& ground = *form->ground_surface_page;
        ground.opt_gm8[1]->click();
        for (auto [grid, column, name] : {std::tuple{ground.Aflg_KJ, 1, "地表面の座標 X"},
                                          std::tuple{ground.Aflg_TJ, 2, "盛土の空中重量"}}) {
            const bool weight = grid == ground.Aflg_TJ;
            out.push_back({name,
                           [grid, column](const QString& t) { user_types(*grid, 1, column, t); },
                           [grid, column] { return grid->textMatrix(1, column); },
                           [&ground, weight] {
                               return weight ? ground.rows().tj_row[0].gamma : ground.rows().kj_row[0].x;
                           },
                           {},
                           weight ? "単位体積重量は負の値にできません。" : nullptr});
        }

        polygon = std::make_unique<Form4>(form->design(), 0, true, svc.prompt);
        Form4& p = *polygon;
        out.push_back({"多角形ブロックの頂点 Y",
                       [&p](const QString& t) { user_types(*p.Aflg_NB, 1, 2, t); },
                       [&p] { return p.Aflg_NB->textMatrix(1, 2); },
                       [&p] { return p.vtx_buf[0].Y; },
                       {},
                       nullptr,
                       nullptr});
        out.push_back({"多角形ブロックの飽和重量",
                       [&p](const QString& t) { user_types_and_leaves(p.txt_NB[1], t); },
                       [&p] { return p.txt_NB[1]->text(); },
                       {},
                       {},
                       nullptr});
        rectangle = std::make_unique<Form5>(form->design(), 1, true, svc.prompt);
        QLineEdit* width = rectangle->txt_RA[4];
        out.push_back({"矩形ブロックの幅",
                       [width](const QString& t) { user_types_and_leaves(width, t); },
                       [width] { return width->text(); },
                       {},
                       {},
                       nullptr});
        layer =
            std::make_unique<Form2>(form->design(), 2, false, body_fields, layer_buf, layer_cnt, svc.prompt);
        QLineEdit* wet = layer->txt_gm[5];
        out.push_back({"改良土層の湿潤重量",
                       [wet](const QString& t) { user_types_and_leaves(wet, t); },
                       [wet] { return wet->text(); },
                       {},
                       {},
                       nullptr});

        form->design().bear_layer.bear_type = 0;
        sandy = std::make_unique<Form7>(form->design(), sandy_values, svc.services, nullptr);
        Form7& s = *sandy;
        out.push_back({"砂質土の Ｎ", [&s](const QString& t) { user_types_and_leaves(s.txt_N1, t); },
                       [&s] { return s.txt_N1->text(); }, [this] { return sandy_values.N[0].value_or(-1); },
                       [&s] { return s.lbl_5->text(); }, "支持力係数は負の値にできません。", "0.00"});
        out.push_back({"設計安全率",
                       [&s](const QString& t) { user_types_and_leaves(s.txt_f1, t); },
                       [&s] { return s.txt_f1->text(); },
                       [&s, this] {
                           s.cmd_ok_Click();
                           return sandy_values.Fa[0];
                       },
                       {},
                       "安全率は負の値にできません。"});
        form->design().bear_layer.bear_type = 1;
        cohesive = std::make_unique<Form8>(form->design(), cohesive_values, svc.services, nullptr);
        Form8& c = *cohesive;
        out.push_back({"粘性土の Ｎｃ", [&c](const QString& t) { user_types_and_leaves(c.txt_2[0], t); },
                       [&c] { return c.txt_2[0]->text(); },
                       [this] { return cohesive_values.Nc[0].value_or(-1); },
                       [&c] { return c.lbl_q[0]->text(); }, "支持力係数は負の値にできません。", "0.00"});

        custom = std::make_unique<Form3>(form->design(), svc.prompt, svc.help);
        Form3& k = *custom;
        out.push_back({"地表面形状ダミー長さ",
                       [&k](const QString& t) { user_types_and_leaves(k.txt_gm1[0], t); },
                       [&k] { return k.txt_gm1[0]->text(); },
                       [&k, this] {
                           k.cmd_ogm_Click(0);
                           return form->design().cst_value.GroundDummyLength;
                       },
                       {},
                       nullptr});
        return out;
    }

    std::unique_ptr<Form4> polygon;
    std::unique_ptr<Form5> rectangle;
    std::unique_ptr<Form2> layer;
    std::array<QString, 5> body_fields{"0.000", "0.000", "10.000", "-10.000", "-10.000"};
    VertexBuffer layer_buf{};
    int layer_cnt = 0;
    std::unique_ptr<Form7> sandy;
    SandyCheckValues sandy_values;
    std::unique_ptr<Form8> cohesive;
    CohesiveCheckValues cohesive_values;
    std::unique_ptr<Form3> custom;
};

// A value typed in the field's own form, which leaving it writes back unchanged, then each kind of text
// a number field refuses: the box says why, and the field shows, and the design or the dialog holds,
// the value typed before; what follows from it stands as it did. Each refusal follows another value
// than the one before, so that a field giving back any older value fails.
TEST_F(EveryNumberField, EveryKindOfFieldGivesBackTheValueItHeld) {
    constexpr const char* kBeyond = "値が大きすぎます。";
    struct Refused {
        const char* typed;
        const char* box;  // none: a number below 0, refused only where the field has a box for it
    };
    const Refused refused[] = {
        {"1e309", kBeyond},
        {"inf", kBeyond},
        {"-INF", kBeyond},
        {"nan", "数値ではありません。"},
        {"1E101", kBeyond},
        {"１ｅ３０９", kBeyond},
        // in Japan 1,500 is 1500, elsewhere 1.5: neither is read as 1
        {"1,500", kCommaNotReadReason},
        {"1,5", kCommaNotReadReason},
        {"１，５", kCommaNotReadReason},
        {"１、５００", kCommaNotReadReason},
        {"ｰ1,5", kCommaNotReadReason},
        {"-1", nullptr},
        {"－１", nullptr},
        {"ー１", nullptr},
        {"ｰ１", nullptr},
        {"ｰ1.5", nullptr},
    };
    const double values[2] = {12.34, 7.5};
    for (const EntryField& f : fields()) {
        SCOPED_TRACE(f.what);
        int turn = 0;
        for (const Refused& r : refused) {
            if (!r.box && !f.negative_refusal) continue;
            SCOPED_TRACE(r.typed);
            const double value = values[turn++ % 2];
            const QString own = FormatPattern(value, f.pattern ? f.pattern : "0.000");
            f.type_and_leave(own);
            ASSERT_EQ(f.shown(), own);
            if (f.held) {
                ASSERT_EQ(f.held(), value);
            }
            const QString following = f.following ? f.following() : QString();
            svc.prompt.boxes.clear();
            f.type_and_leave(QString::fromUtf8(r.typed));
            ASSERT_EQ(svc.prompt.boxes.size(), 1u);
            EXPECT_EQ(svc.prompt.boxes[0].text, r.box ? r.box : f.negative_refusal);
            EXPECT_EQ(f.shown(), own);
            if (f.held) {
                EXPECT_EQ(f.held(), value);
            }
            if (f.following) {
                EXPECT_EQ(f.following(), following);
            }
        }
    }
}

// Full-width digits and signs, and the point and minus of the hiragana and half-width katakana modes, as
// a Japanese input method types them, are the number they spell: the field shows it in half width and the
// design or the dialog holds it, never 0 or the digits before the point. Plain numbers stay as they were
// read. A number below 0 where none is taken is refused with its box.
TEST_F(EveryNumberField, FullWidthDigitsAreTheNumberTheySpell) {
    const struct {
        const char* typed;
        const char* half;
        double value;
    } typed[] = {
        {"１２", "12", 12},
        {"１．５", "1.5", 1.5},
        {"－３", "-3", -3},
        {"＋２Ｅ１", "+2E1", 20},
        {"１。５", "1.5", 1.5},
        {"1｡25", "1.25", 1.25},
        {"ー１", "-1", -1},
        {"‐２", "-2", -2},
        {"―３。２５", "-3.25", -3.25},
        {"﹣４", "-4", -4},
        {"ー。５", "-.5", -0.5},
        {"12.5", "12.5", 12.5},
        {"-3", "-3", -3},
        {"0.5", "0.5", 0.5},
        {"ｰ1", "-1", -1},
        {"ｰ1.5", "-1.5", -1.5},
        {"ｰ１", "-1", -1},
        {"ｰ｡５", "-.5", -0.5},
        {"5eｰ1", "5e-1", 0.5},
        {"１ｰ２", "1ｰ2", 1},
        {"ｹｰｿﾝ", "ｹｰｿﾝ", 0},
        {"ケーソン", "ケーソン", 0},
    };
    for (const EntryField& f : fields()) {
        SCOPED_TRACE(f.what);
        for (const auto& t : typed) {
            SCOPED_TRACE(t.typed);
            f.type_and_leave(QStringLiteral("7"));
            const QString before = f.shown();
            svc.prompt.boxes.clear();
            f.type_and_leave(QString::fromUtf8(t.typed));
            if (t.value < 0 && f.negative_refusal) {
                ASSERT_EQ(svc.prompt.boxes.size(), 1u);
                EXPECT_EQ(svc.prompt.boxes[0].text, f.negative_refusal);
                EXPECT_EQ(f.shown(), before);
                continue;
            }
            EXPECT_TRUE(svc.prompt.boxes.empty());
            EXPECT_EQ(f.shown(), f.pattern ? FormatPattern(t.value, f.pattern) : QString::fromUtf8(t.half));
            if (f.held) {
                EXPECT_EQ(f.held(), t.value);
            }
        }
    }
}

// Every number field of the seven pages, typed in its own form and then refused, shows again the value
// typed before (its page shown, as the user reaches it).
TEST_F(EveryNumberField, EveryFieldOfThePagesGivesBackTheValueItHeld) {
    int fields_seen = 0;
    for (int page = 0; page < 7; ++page) {
        form->opt_menu_Click(page);
        for (QLineEdit* box : form->tab_gm[page]->findChildren<QLineEdit*>()) {
            // A number field the user can leave (the bearing layer's Po is never shown).
            if (!box->property("kova_number_length").isValid() ||
                !box->property("kova_focus_handlers").isValid())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            const std::string pattern = box->property("kova_pattern").toString().toStdString();
            auto own = [&](double v) {
                return pattern.empty() ? QString::number(v) : FormatPattern(v, pattern.c_str());
            };
            user_types_and_leaves(box, own(3));
            user_types_and_leaves(box, own(4));
            ASSERT_EQ(box->text(), own(4));
            svc.prompt.boxes.clear();
            user_types_and_leaves(box, QStringLiteral("1e309"));
            ASSERT_EQ(svc.prompt.boxes.size(), 1u);
            EXPECT_EQ(box->text(), own(4));
            ++fields_seen;
        }
    }
    EXPECT_GT(fields_seen, 100);
}

}  // namespace
}  // namespace kova::test
