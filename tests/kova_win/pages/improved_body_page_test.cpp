#include "kova_win/pages/improved_body_page.h"

#include <QTabBar>
#include <cmath>

#include "design_record/design_items.h"
#include "expected_block_file.h"
#include "kova_win/blocks/improved_soil_layer_dialog.h"
#include "page_test_kit.h"

namespace kova::test {
namespace {

class ImprovedBodyPageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(load());
        page = form->improved_body_page;
    }
    void show_with(std::array<double, 12> dim, int shape) {
        form->design().body_dim = dim;
        form->design().improve_type = shape;
        form->ShowAllPages();  // as after opening the design: page 0 shows the shape it then stores
        form->opt_menu_Click(2);
    }
    // The layer dialog, when shown, takes the upper limits and accepts.
    void answer_layer(const char* name, const char* sea, const char* harbour) {
        svc.dialogs.actions["Form2"] = [name, sea, harbour](QDialog& dialog) {
            auto& f = static_cast<Form2&>(dialog);
            f.txt_gm[9]->setText(QString::fromUtf8(name));
            f.txt_gm[0]->setText(sea);
            f.txt_gm[1]->setText(harbour);
            f.txt_gm[4]->setText("20");
            f.txt_gm[5]->setText("18");
            f.txt_gm[6]->setText("10");
            f.cmd_gm_Click(0);
            return f.result();
        };
    }
    DesignData& d() { return form->design(); }

    ImprovedBodyPage* page = nullptr;
};

TEST_F(ImprovedBodyPageTest, ShowsAndStoresTheBodyByTheImprovementShape) {
    // X, Y, B, Dh1, Dh2, Ds, Ls, Bs, Dl, Ll, Bl1, Bl2
    show_with({1.5, 0, 10, -10, -12.0004, 2, 3, 0, 0, 4, 1, 2}, kova::kWallForm);
    const char* const shown[5] = {"1.500", "0.000", "10.000", "-10.000", "-12.0004"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->txt_gm6[i]->text(), shown[i]) << i;
    EXPECT_FALSE(ShownFlag(page->txt_gm6[1]));
    const char* const walls[5] = {"3.000", "2.000", "4.000", "1.000", "2.000"};  // Ls, Ds, Ll, Bl1, Bl2
    for (int k = 0; k < 5; ++k) EXPECT_EQ(page->txt_gm7[k]->text(), walls[k]) << k;
    EXPECT_TRUE(page->isTabVisible(1));
    EXPECT_TRUE(ShownFlag(page->fra_shape[0]));
    EXPECT_FALSE(ShownFlag(page->fra_shape[1]));

    // The grid shape stores its own fields; Bs follows B, Bl1 and Bl2; with no layer Dl comes from
    // the start values -9999.999 and 9999.999.
    form->opt_menu_Click(0);
    show_with(d().body_dim, kova::kGridForm);
    EXPECT_FALSE(ShownFlag(page->fra_shape[0]));
    EXPECT_TRUE(ShownFlag(page->fra_shape[1]));
    page->txt_gm7[1]->setText("9");    // the wall shape's Ds: not stored
    page->txt_gm7[6]->setText("2.5");  // the grid shape's Ds
    page->txt_gm7[8]->setText("1.5");  // Bl1
    page->StoreImprovedBodyPage();
    EXPECT_EQ(d().body_dim[kBodyDh2], -12.0004);
    EXPECT_EQ(d().body_dim[kBodyDs], 2.5);
    EXPECT_EQ(d().body_dim[kBodyBl1], 1.5);
    EXPECT_EQ(d().body_dim[kBodyBs], 10 - (1.5 + 2));
    EXPECT_EQ(d().body_dim[kBodyDl], (-9999.999 - 9999.999) - 2.5);

    form->opt_menu_Click(0);
    show_with(d().body_dim, kova::kTangentCircles);  // tangent circles: no shape sub-tab
    EXPECT_FALSE(page->isTabVisible(1));
}

TEST_F(ImprovedBodyPageTest, RegistrationChecksTheSlotsTheWidthAndTheLowerLimits) {
    show_with({0, 0, 0, -10, -10, 0, 0, 0, 0, 0, 0, 0}, kova::kBlockForm);
    for (int s = 0; s < 20; ++s) d().wall_blk[s].type = kBlockRectangle;
    page->cmd_gm6_Click();  // the slots first, before the width
    d().wall_blk[7].type = kBlockEmpty;
    page->cmd_gm6_Click();
    page->txt_gm6[2]->setText("10");
    page->txt_gm6[4]->setText("0.000");
    page->cmd_gm6_Click();
    EXPECT_EQ(box_texts(svc.prompt),
              (std::vector<std::string>{"ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。",
                                        "改良幅 Ｂ が設定されていません。",
                                        "改良下限標高 Ｄｈ が設定されていません。"}));
    EXPECT_TRUE(svc.dialogs.shown.empty());

    // With a mode of the editor chosen the button still registers a new layer, into the free slot.
    SetValue(page->opt_gm6[1], true);
    page->txt_gm6[4]->setText("-10.000");
    int registering = -1;
    svc.dialogs.actions["Form2"] = [&registering](QDialog& dialog) {
        registering = static_cast<Form2&>(dialog).blk_sw;
        return 0;
    };
    page->cmd_gm6_Click();
    EXPECT_EQ(svc.dialogs.shown, std::vector<QString>{"Form2"});
    EXPECT_EQ(registering, 0);
    EXPECT_FALSE(page->opt_gm6[1]->isChecked());
    EXPECT_EQ(form->edit_state().sel_blk, 7);
    EXPECT_EQ(d().wall_blk[7].type, kBlockEmpty);  // cancelled
}

TEST_F(ImprovedBodyPageTest, TwoLayersRegisteredAndSavedGiveTheBlockFile) {
    show_with({0, 0, 10, -10, -10, 1, 0, 0, 0, 0, 0, 0}, kova::kBlockForm);
    answer_layer("改良土A", "-2", "-2");
    page->cmd_gm6_Click();
    answer_layer("改良土B", "-5", "-6");
    page->cmd_gm6_Click();
    EXPECT_TRUE(svc.prompt.boxes.empty());

    const std::string base = (folder.path() / "layers").string();
    svc.files.answers.push_back(QString::fromStdString(base + ".MSJ"));
    ASSERT_TRUE(form->add_save_Click());                   // stores the visible page 2 first
    EXPECT_EQ(d().body_dim[kBodyDl], (-2.0 - -10.0) - 1);  // Dl from the layers' top and bottom

    // Layer A reaches down to B's upper limits: a polygon, its label at the mean of its corners.
    VertexSection a{"6", "改良土A"};
    a.weights = "18,10,20,0,0,0";
    a.label = "5,-3.75";
    a.count = "4";
    a.x = {"0", "10", "10", "0"};
    a.y = {"-2", "-2", "-6", "-5"};
    VertexSection b{"6", "改良土B"};
    b.weights = "18,10,20,0,0,0";
    b.label = "5,-7.75";
    b.count = "4";
    b.x = {"0", "10", "10", "0"};
    b.y = {"-5", "-6", "-10", "-10"};
    EXPECT_EQ(read_bytes(base + ".MBJ"),
              cp932_file(block_file({{0, a}, {1, b}}, "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")));
}

// A design whose body has its reference point at Y -10 (the field is hidden): a lower limit typed on
// the page lands at the elevation typed, in the layers, the stored body and the saved block file.
TEST_F(ImprovedBodyPageTest, ALowerLimitLandsAtItsElevationWhateverTheReferencePoint) {
    show_with({0, -10, 10, -20, -20, 1, 0, 0, 0, 0, 0, 0}, kova::kBlockForm);
    answer_layer("改良土A", "-2", "-2");
    page->cmd_gm6_Click();
    answer_layer("改良土B", "-5", "-6");
    page->cmd_gm6_Click();
    type_and_leave(page->txt_gm6[3], "-21.5");
    EXPECT_TRUE(svc.prompt.boxes.empty());

    const std::string base = (folder.path() / "shifted").string();
    svc.files.answers.push_back(QString::fromStdString(base + ".MSJ"));
    ASSERT_TRUE(form->add_save_Click());
    EXPECT_EQ(d().body_dim[kBodyDh1], -21.5);
    EXPECT_EQ(d().body_dim[kBodyDl], (-2.0 - -21.5) - 1);

    VertexSection a{"6", "改良土A"};
    a.origin_y = "-10";
    a.weights = "18,10,20,0,0,0";
    a.label = "5,-3.75";
    a.count = "4";
    a.x = {"0", "10", "10", "0"};
    a.y = {"8", "8", "4", "5"};
    VertexSection b{"6", "改良土B"};
    b.origin_y = "-10";
    b.weights = "18,10,20,0,0,0";
    b.label = "5,-13.125";
    b.count = "4";
    b.x = {"0", "10", "10", "0"};
    b.y = {"5", "4", "-10", "-11.5"};
    EXPECT_EQ(read_bytes(base + ".MBJ"),
              cp932_file(block_file({{0, a}, {1, b}}, "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")));
}

class ImprovedBodyFields : public ImprovedBodyPageTest {
  protected:
    // Two layers: slot 0 from -2 down to -5, slot 1 from -5 down to -10.
    void SetUp() override {
        ImprovedBodyPageTest::SetUp();
        show_with({0, 0, 10, -10, -10, 0, 0, 0, 0, 0, 0, 0}, kova::kBlockForm);
        answer_layer("A", "-2", "-2");
        page->cmd_gm6_Click();
        answer_layer("B", "-5", "-5");
        page->cmd_gm6_Click();
        page->StoreImprovedBodyPage();
        before = all_slots(d());
    }
    std::vector<std::string> before;
};

TEST_F(ImprovedBodyFields, ALowerLimitAtOrAboveTheBodysTopIsRefused) {
    type_and_leave(page->txt_gm6[3], "-2");
    EXPECT_EQ(box_texts(svc.prompt), std::vector<std::string>{"改良体上限を超えます。"});
    EXPECT_EQ(svc.prompt.boxes[0].style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(page->txt_gm6[3]->text(), "-10.000");  // the value the field last accepted
    EXPECT_EQ(all_slots(d()), before);
}

// A value typed and accepted before the page was stored is the one a refusal goes back to: the layers
// already follow it, and a store then takes it, not the value of the last store.
TEST_F(ImprovedBodyFields, ARefusalGoesBackToTheValueLastAcceptedNotToTheLastStore) {
    type_and_leave(page->txt_gm6[3], "-12");  // the lowest layer reaches down to -12 at once
    const std::vector<std::string> accepted = all_slots(d());
    ASSERT_NE(accepted, before);
    for (const char* refused : {"-1", "-2"}) {
        SCOPED_TRACE(refused);
        svc.prompt.boxes.clear();
        type_and_leave(page->txt_gm6[3], refused);
        EXPECT_EQ(box_texts(svc.prompt), std::vector<std::string>{"改良体上限を超えます。"});
        EXPECT_EQ(page->txt_gm6[3]->text(), "-12.000");
        EXPECT_EQ(all_slots(d()), accepted);
    }
    page->StoreImprovedBodyPage();
    EXPECT_EQ(d().body_dim[kBodyDh1], -12);
    EXPECT_EQ(d().body_dim[kBodyDl], 10);  // -2 down to -12
    // The harbour side keeps its own: its field was never left.
    EXPECT_EQ(d().body_dim[kBodyDh2], -10);
}

// After a modal dialog the field the pointer goes to may get no got-focus (without a window manager the
// main window is not activated again, and a re-activation is no entering). What the field accepts or
// goes back to is its own last accepted value however the focus came.
TEST_F(ImprovedBodyFields, TheAcceptedValueDoesNotDependOnHowTheFocusCame) {
    enum class Came { Entered, WindowActivated, NoEvent };
    auto leave_after = [this](Came came, const char* text) {
        QLineEdit* box = page->txt_gm6[3];
        if (came != Came::NoEvent) {
            QFocusEvent in(QEvent::FocusIn,
                           came == Came::Entered ? Qt::MouseFocusReason : Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(box, &in);
        }
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    for (Came came : {Came::Entered, Came::WindowActivated, Came::NoEvent}) {
        SCOPED_TRACE(static_cast<int>(came));
        type_and_leave(page->txt_gm6[3], "-22");
        type_and_leave(page->txt_gm6[4], "-10");  // the last field entered holds another number
        const std::vector<std::string> accepted = all_slots(d());
        svc.prompt.boxes.clear();

        leave_after(came, "-1");  // above the top of the body at -2
        EXPECT_EQ(box_texts(svc.prompt), std::vector<std::string>{"改良体上限を超えます。"});
        EXPECT_EQ(page->txt_gm6[3]->text(), "-22.000");
        EXPECT_EQ(all_slots(d()), accepted);

        // The other field's number is a change for this one: the layer follows it.
        leave_after(came, "-10");
        EXPECT_EQ(d().wall_blk[1].type, kBlockImprovedRectangle);
        EXPECT_EQ(d().wall_blk[1].vtx.origin_y, -10);
    }
}

TEST_F(ImprovedBodyFields, ALowerLimitReshapesTheLowestLayerAtOnce) {
    type_and_leave(page->txt_gm6[3], "-12");
    const VertexLayout& v = d().wall_blk[1].vtx;
    EXPECT_EQ(d().wall_blk[1].type, kBlockImprovedPolygon);
    EXPECT_EQ(std::vector<double>(v.y.begin(), v.y.begin() + 4), (std::vector<double>{-5, -5, -10, -12}));
    EXPECT_EQ(d().body_dim[kBodyDh1], -10);  // the body itself only when the page is stored
    page->StoreImprovedBodyPage();
    EXPECT_EQ(d().body_dim[kBodyDh1], -12);
    EXPECT_EQ(d().body_dim[kBodyDl], 10);  // -2 down to -12
}

TEST_F(ImprovedBodyFields, AnUnchangedNumberChangesNothing) {
    type_and_leave(page->txt_gm6[2], "10.0");
    EXPECT_EQ(page->txt_gm6[2]->text(), "10.000");
    EXPECT_EQ(all_slots(d()), before);
    // A number that differs in a decimal the pattern does not show is another width: the field keeps it.
    type_and_leave(page->txt_gm6[2], "10.0001");
    EXPECT_EQ(page->txt_gm6[2]->text(), "10.0001");
    EXPECT_EQ(d().wall_blk[1].vtx.x[0], 10.0001);
    type_and_leave(page->txt_gm6[0], "2");  // the reference point moves every layer
    EXPECT_EQ(d().wall_blk[0].vtx.origin_x, 2);
    EXPECT_EQ(d().wall_blk[1].vtx.x[10], 2);
}

// A width beyond any design quantity is refused where it is entered, before Bs = B - (Bl1 + Bl2) could
// overflow, so that the page never stores -inf and a save never writes it; the largest a design may hold
// is taken.
TEST_F(ImprovedBodyPageTest, AWidthBeyondAnyDesignQuantityIsRefusedWhereItIsEntered) {
    show_with({0, 0, 10, -10, -10, 2, 3, 0, 0, 4, 1, 2}, kova::kWallForm);
    const std::string beyond = "値が大きすぎます。";
    user_types_and_leaves(page->txt_gm7[3], "1e100");  // Bl1
    EXPECT_TRUE(svc.prompt.boxes.empty());
    user_types_and_leaves(page->txt_gm7[4], "1e308");  // Bl2
    EXPECT_EQ(box_texts(svc.prompt), std::vector<std::string>{beyond});
    EXPECT_EQ(page->txt_gm7[4]->text(), "2.000");

    svc.prompt.boxes.clear();
    user_types_and_leaves(page->txt_gm6[2], "-1.7e308");  // B
    EXPECT_EQ(box_texts(svc.prompt), std::vector<std::string>{beyond});
    EXPECT_EQ(page->txt_gm6[2]->text(), "10.000");

    page->StoreImprovedBodyPage();
    for (double v : d().body_dim) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(d().body_dim[kBodyBs], 10 - (1e100 + 2));
}

}  // namespace
}  // namespace kova::test
