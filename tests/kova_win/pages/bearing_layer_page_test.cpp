/*
 * Tests the bearing-layer page and the two free functions it relies on: deriving the friction
 * angle φ from the N value by a chosen formula, and rounding a typed N into a 16-bit range. A
 * fixture builds the page over a recording host whose design holds the bearing layer. Each test
 * seeds that layer and calls ShowBearingLayerPage to fill the fields. It then drives edits, the
 * formula combo or the copy buttons, and reads the labels, the fields or the layer written by
 * StoreBearingLayerPage. Nr and Nq come from a table file in the host folder, and every report is
 * checked through the boxes the host's prompt records.
 */
#include "kova_win/pages/bearing_layer_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ground_and_bearing_page_host.h"
#include "kova_win/design/bearing_factors.h"
#include "kova_win/pages/bearing_layer_derivation.h"

namespace kova::test {
namespace {

// The cases trace √(kN) + c for each formula: formula 1 gives √(12·12) + 20 = 32, and formula 2
// gives √(12·3) + 25 = 31. Formula 5 and the indexes -1 and 6 all yield 0. Formula 0 with N 0
// leaves only its constant, 15.
TEST(BearingLayerDerivation, FrictionAngleByEachFormula) {
    const struct {
        int formula;
        double n, phi;
    } cases[] = {
        {0, 12, 27},  // √144 + 15
        {1, 12, 32},
        {2, 3, 31},                   // √36 + 25
        {3, 10, 29.142135623730951},  // √200 + 15
        {4, 10, 27.247448713915890},  // √150 + 15
        {5, 12, 0},
        {-1, 12, 0},
        {6, 12, 0},  // the entered angle, no entry, beyond the list
        {0, 0, 15},
    };
    // A 1e-12 tolerance means the function returns the unrounded angle; the rounding seen on the
    // page's labels comes later.
    for (const auto& c : cases) EXPECT_NEAR(DerivedFrictionAngle(c.formula, c.n), c.phi, 1e-12) << c.formula;
}

// Halves round to the even integer: 12.5 → 12, 13.5 → 14, -2.5 → -2. Only results within
// -32768..32767 are accepted, so 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to
// -32768 and is kept.
TEST(BearingLayerDerivation, NIsRoundedHalfToEvenWithinSixteenBits) {
    const struct {
        double typed;
        bool ok;
        int stored;
    } cases[] = {
        {12.5, true, 12},       {13.5, true, 14},         {12.6, true, 13},    {-2.5, true, -2},
        {32767.4, true, 32767}, {-32768.5, true, -32768}, {32767.5, false, 7},  // 32768 is beyond
        {40000, false, 7},      {-32769, false, 7},
    };
    for (const auto& c : cases) {
        // Seeding stored with 7 shows that a refused value leaves the output untouched instead of
        // clamping or zeroing it.
        int stored = 7;
        EXPECT_EQ(RoundNValue(c.typed, stored), c.ok) << c.typed;
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

class BearingLayerPageTest : public ::testing::Test {
  protected:
    // host is declared before page, so it is fully built when the page takes it and its window as
    // parent.
    BearingLayerPageTest() : page(host, &host.window) {}

    // Fields are indexed as on the page: 2 holds N, 3 φ, 4 Nr and 5 Nq, while labels 14 to 16 show
    // the derived φ, Nr and Nq.
    QString text(int i) const { return page.txt_gm11[i]->text(); }
    QString label(int i) const { return page.lbl_gm11[i]->caption(); }
    // Collects the text of every recorded message box in order, so a test can compare the whole
    // sequence of reports.
    std::vector<std::string> box_texts() const {
        std::vector<std::string> t;
        for (const auto& b : host.prompt_box.boxes) t.push_back(b.text);
        return t;
    }
    // The sandy layer with N 12 under formula 0, shown.
    void show_sand(double phi, double nr, double nq) {
        // Formula 0 with N 12 derives φ 27. A negative phi, nr or nq makes the show fill that
        // field from the derived value.
        BearingLayer& b = host.design().bear_layer;
        b.n_value = 12;
        b.phi_formula = 0;
        b.phi = phi;
        b.nr = nr;
        b.nq = nq;
        page.ShowBearingLayerPage();
    }

    RecordingPageHost host;
    BearingLayerPage page;
};

// Labels print two decimals and fields three; the store then keeps the filled values and raises no
// box.
TEST_F(BearingLayerPageTest, NegativeFieldsAskForTheDerivedValues) {
    show_sand(-1, -1, -1);
    EXPECT_EQ(label(14), "27.00");
    EXPECT_EQ(text(3), "27.000");
    // The shipped table: φ 27 gives Nr 9.46, Nq 13.2.
    EXPECT_EQ(label(15), "9.46");
    EXPECT_EQ(label(16), "13.20");
    EXPECT_EQ(text(4), "9.460");
    EXPECT_EQ(text(5), "13.200");
    page.StoreBearingLayerPage();
    const BearingLayer& b = host.design().bear_layer;
    EXPECT_EQ(b.phi, 27);
    EXPECT_EQ(b.nr, 9.46);
    EXPECT_EQ(b.nq, 13.2);
    EXPECT_TRUE(host.prompt_box.boxes.empty());
}

TEST_F(BearingLayerPageTest, TheLabelsFollowNAndTheFormula) {
    show_sand(-1, 5, 6);
    page.txt_gm11[2]->setText("10");
    const struct {
        int formula;
        const char* phi;
    } cases[] = {{3, "29.10"}, {4, "27.20"}, {1, "31.00"}, {5, "0.00"}};  // √120 + 20 = 30.95…
    // Each combo change re-derives the label from the typed N of 10. The expected labels show φ
    // rounded to one decimal and printed with two, so 29.142… becomes 29.10 and 27.247… becomes
    // 27.20.
    for (const auto& c : cases) {
        page.cbo_gm11->setCurrentIndex(c.formula);
        EXPECT_EQ(label(14), c.phi) << c.formula;
    }
    // The φ field took the value derived at the show, while it was negative, and keeps it since.
    EXPECT_EQ(text(3), "27.000");
    EXPECT_EQ(text(4), "5.000");  // Nr and Nq were not negative
    EXPECT_EQ(text(5), "6.000");
}

// Formula 5 derives 0, and the negative angle in the field is left as it was rather than replaced.
TEST_F(BearingLayerPageTest, TheEnteredAngleFormulaLeavesANegativeAngle) {
    BearingLayer& b = host.design().bear_layer;
    b.phi_formula = 5;
    b.n_value = 20;
    b.phi = -2;
    page.ShowBearingLayerPage();
    EXPECT_EQ(label(14), "0.00");
    EXPECT_EQ(text(3), "-2.000");
}

TEST_F(BearingLayerPageTest, AnAngleEnteredIsReplacedOnlyByTheArrow) {
    show_sand(30, 1, 2);
    page.txt_gm11[2]->setText("20");
    page.cbo_gm11->setCurrentIndex(3);  // √400 + 15
    EXPECT_EQ(label(14), "35.00");
    EXPECT_EQ(text(3), "30.000");
    // cmd_gm11[0] copies the φ label into its field; until then the entered 30 stays even though
    // the label reads 35.
    page.cmd_gm11[0]->click();
    EXPECT_EQ(text(3), "35.000");
    // The new φ derives new factors, 37.15 and 33.3 from the table, but fills only negative fields.
    EXPECT_EQ(label(15), "37.15");
    EXPECT_EQ(label(16), "33.30");
    EXPECT_EQ(text(4), "1.000");
    // cmd_gm11[1] and cmd_gm11[2] copy the Nr and Nq labels into their fields in the same way.
    page.cmd_gm11[1]->click();
    page.cmd_gm11[2]->click();
    EXPECT_EQ(text(4), "37.150");
    EXPECT_EQ(text(5), "33.300");
}

TEST_F(BearingLayerPageTest, FortyFiveDegreesAndMoreGiveTheFixedFactors) {
    // From 45° the factors are fixed at 114 and 80, whatever the table holds.
    show_sand(45, 1, 1);
    EXPECT_EQ(label(15), "114.00");
    EXPECT_EQ(label(16), "80.00");
    page.txt_gm11[4]->setText("-1");  // a negative Nr takes its label at once
    EXPECT_EQ(text(4), "114.000");
}

// With N at -5, neither the typed N nor a formula change re-derives anything, so all six texts
// match the snapshot.
TEST_F(BearingLayerPageTest, ANegativeNChangesNothing) {
    show_sand(-1, -1, -1);
    const QString before[] = {label(14), label(15), label(16), text(3), text(4), text(5)};
    page.txt_gm11[2]->setText("-5");
    page.cbo_gm11->setCurrentIndex(2);
    const QString after[] = {label(14), label(15), label(16), text(3), text(4), text(5)};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

// Type 0 shows frames 0, 1 and 4, and type 1 shows frames 0, 2 and 3. The unit weight sits in
// field 0 or field 9 by type, and the store reads only the chosen type's field, so under type 1,
// 9.25 wins over 7.
TEST_F(BearingLayerPageTest, TheTypeSwapsTheFramesAndChoosesTheUnitWeightField) {
    BearingLayer& b = host.design().bear_layer;
    b.gamma = 8.5;
    page.ShowBearingLayerPage();
    auto shown = [this] {
        std::array<bool, 5> s{};
        for (int i = 0; i < 5; ++i) s[i] = ShownFlag(page.fra_gm11[i]);
        return s;
    };
    EXPECT_EQ(shown(), (std::array<bool, 5>{true, true, false, false, true}));
    page.opt_gm11[1]->click();
    EXPECT_EQ(shown(), (std::array<bool, 5>{true, false, true, true, false}));
    EXPECT_EQ(text(0), "8.500");
    EXPECT_EQ(text(9), "8.500");
    page.txt_gm11[0]->setText("7");
    page.txt_gm11[9]->setText("9.25");
    page.StoreBearingLayerPage();
    EXPECT_EQ(b.bear_type, 1);
    EXPECT_EQ(b.gamma, 9.25);
    page.ShowBearingLayerPage();  // both fields show the stored one
    EXPECT_EQ(text(0), "9.250");
    // After the re-show, field 0 also holds 9.25, so switching back to type 0 stores the same
    // weight.
    page.opt_gm11[0]->click();
    EXPECT_EQ(shown(), (std::array<bool, 5>{true, true, false, false, true}));
    page.StoreBearingLayerPage();
    EXPECT_EQ(b.bear_type, 0);
    EXPECT_EQ(b.gamma, 9.25);
}

// Halves round to even: 12.5 → 12 and 12.6 → 13. 40000 is outside the 16-bit range, so N keeps 13
// and the field is rewritten from it. One warning box is recorded with style 48 and the
// application title, and φ is derived again from 13.
TEST_F(BearingLayerPageTest, NIsStoredRoundedAndAValueBeyondSixteenBitsIsRefused) {
    show_sand(30, 1, 1);
    page.txt_gm11[2]->setText("12.5");
    page.StoreBearingLayerPage();
    EXPECT_EQ(host.design().bear_layer.n_value, 12);
    page.txt_gm11[2]->setText("12.6");
    page.StoreBearingLayerPage();
    EXPECT_EQ(host.design().bear_layer.n_value, 13);
    EXPECT_TRUE(host.prompt_box.boxes.empty());

    page.txt_gm11[2]->setText("40000");
    page.StoreBearingLayerPage();
    EXPECT_EQ(host.design().bear_layer.n_value, 13);
    EXPECT_EQ(text(2), "13.000");
    ASSERT_EQ(host.prompt_box.boxes.size(), 1u);
    EXPECT_EQ(host.prompt_box.boxes[0].text, "平均Ｎ値は -32768 から 32767 までの値を入力してください。");
    EXPECT_EQ(host.prompt_box.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(host.prompt_box.boxes[0].style, 48u);
    EXPECT_EQ(label(14), "27.50");  // derived from 13 again: √156 + 15 = 27.489…
}

// The table file sj_keisu is read from the host folder on each φ edit, and a failed read keeps the
// labels at their last values. One box is raised per kind of failure, however many edits hit it.
// Three edits with the file gone give one box, and two edits on a truncated record give a second.
TEST_F(BearingLayerPageTest, AnUnreadableTableIsReportedOncePerCause) {
    namespace fs = std::filesystem;
    show_sand(27, 1, 1);
    EXPECT_EQ(label(15), "9.46");
    fs::remove(host.folder / "sj_keisu");
    for (const char* typed : {"3", "31", "31.5"}) page.txt_gm11[3]->setText(typed);
    EXPECT_EQ(box_texts(), std::vector<std::string>{kBearingTableReadError});
    EXPECT_EQ(label(15), "9.46");  // the values stay as they were
    EXPECT_EQ(label(16), "13.20");

    write_bytes(host.folder / "sj_keisu", "PHI     NR  NQ\r\n  27    9.46");  // a record cut short
    for (const char* typed : {"2", "28"}) page.txt_gm11[3]->setText(typed);
    EXPECT_EQ(host.prompt_box.boxes.size(), 2u);
    EXPECT_EQ(label(15), "9.46");

    // A successful read between failures makes the file's next absence count as a new cause, hence
    // the third box.
    fs::copy_file(fs::path(KOVA_PROGRAM_FOLDER) / "sj_keisu", host.folder / "sj_keisu",
                  fs::copy_options::overwrite_existing);
    page.txt_gm11[3]->setText("29");
    EXPECT_EQ(label(15), "13.24");
    fs::remove(host.folder / "sj_keisu");
    page.txt_gm11[3]->setText("26");  // missing again after a success: told again
    EXPECT_EQ(host.prompt_box.boxes.size(), 3u);
}

TEST_F(BearingLayerPageTest, ShowThenStoreKeepsEveryItem) {
    BearingLayer& b = host.design().bear_layer;
    // Values with more decimals than a field usually prints, 9.8765 and 20.1234, appear in full.
    // The store therefore reads back exactly what was shown, and the whole layer compares equal.
    b = {.bear_type = 0,
         .gamma = 9.8765,
         .beta = 0.5,
         .n_value = 25,
         .phi_formula = 3,
         .phi = 33.25,
         .nr = 20.1234,
         .nq = 22.5,
         .po = 1.2346,
         .co = 40,
         .k_grad = 1.5,
         .mu_opt = 0,
         .mu = 0.6,
         .landing = 0,
         .incl_width = 1};
    page.ShowBearingLayerPage();
    // Every decimal shown, and stored back as it was.
    EXPECT_EQ(page.txt_gm11[0]->text(), QStringLiteral("9.8765"));
    EXPECT_EQ(page.txt_gm11[4]->text(), QStringLiteral("20.1234"));
    BearingLayer expected = b;
    page.StoreBearingLayerPage();
    EXPECT_EQ(b, expected);
    EXPECT_EQ(label(14), "37.40");  // √500 + 15 = 37.36…

    b = {.bear_type = 1,
         .gamma = 6.5,
         .beta = 0.25,
         .n_value = -4,
         .phi_formula = -1,
         .phi = 0,
         .nr = 0,
         .nq = 0,
         .po = 0,
         .co = 12.5,
         .k_grad = 2.125,
         .mu_opt = 1,
         .mu = 0,
         .landing = 1,
         .incl_width = 0};
    // The second record has a negative N, formula -1 and the other choice of each option. Formula
    // -1 leaves the combo with no row selected, and the layer still round-trips unchanged.
    expected = b;
    page.ShowBearingLayerPage();
    page.StoreBearingLayerPage();
    EXPECT_EQ(b, expected);
    EXPECT_EQ(page.cbo_gm11->currentIndex(), -1);
    EXPECT_FALSE(page.chk_katu->isChecked());
    EXPECT_TRUE(page.opt_gm11[4]->isChecked());
    EXPECT_TRUE(page.opt_gm11[3]->isChecked());
}

TEST_F(BearingLayerPageTest, LeavingAFieldReformatsIt) {
    // Leaving a field reparses and reformats it: the leading number of 12abc is kept and an empty
    // text becomes 0. Leaving the N field also re-derives φ, which is 21 for N 3.
    page.ShowBearingLayerPage();
    page.txt_gm11[1]->setText("12abc");
    page.txt_gm11_LostFocus(1);
    EXPECT_EQ(text(1), "12.000");
    page.txt_gm11[10]->setText("");
    page.txt_gm11_LostFocus(10);
    EXPECT_EQ(text(10), "0.000");
    page.txt_gm11[2]->setText("3");
    page.txt_gm11_LostFocus(2);
    EXPECT_EQ(text(2), "3.000");
    EXPECT_EQ(label(14), "21.00");  // formula 0: √36 + 15
}

}  // namespace
}  // namespace kova::test
