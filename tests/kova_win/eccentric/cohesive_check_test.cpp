/*
 * Tests the cohesive check of an eccentric load. It loads the "KS_AB.CSV" coefficient table and
 * picks a, b and Nc by the tanθ, |ε| and Bk/Co classes. It works out the bearing capacity from Nc,
 * Co, overburden and safety factor, refusing a base without cohesion. It then finds chosen classes
 * on the unsafe side and builds the box text naming them. The coefficient fixture encodes each
 * cell's classes in its value, so every lookup result shows which cell was read.
 */
#include "kova_win/eccentric/cohesive_check.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

TEST(CoefficientTable, EachLookupNamesItsOwnClasses) {
    TempFolder folder;
    write_bytes(folder / "KS_AB.CSV", self_identifying_coefficients());
    AbCoefficientTable t;
    ASSERT_TRUE(LoadCoefficientTable(folder.path(), t));
    EXPECT_EQ(t.eps_class[4], 0.8);
    EXPECT_EQ(t.tan_class[5], 0.25);
    EXPECT_EQ(t.bkco_class[10], 10);
    struct Case {
        int t, e, j;
        double a;
    };
    // Each expected a is 100e + 10t + 0.01j. For example, t 3, e 2, j 7 gives 200 + 30 + 0.07 =
    // 230.07, so b is 231.07 and Nc is 461.14.
    for (const Case& c :
         {Case{0, 0, 0, 0}, Case{3, 2, 7, 230.07}, Case{5, 4, 10, 450.10}, Case{1, 0, 0, 10}}) {
        const ClassCoefficients k = CoefficientsOfClasses(t, c.t, c.e, c.j, 0.3, 0.2);
        ASSERT_TRUE(k.a && k.b && k.Nc);
        EXPECT_DOUBLE_EQ(*k.a, c.a);
        EXPECT_DOUBLE_EQ(*k.b, c.a + 1);
        EXPECT_DOUBLE_EQ(*k.Nc, 2 * c.a + 1);
    }
    // An index below 0 (a list with nothing chosen) counts as class 0.
    EXPECT_DOUBLE_EQ(*CoefficientsOfClasses(t, -1, -1, -1, 0.3, 0.2).Nc, 1);
}

TEST(CoefficientTable, ATableCutShortKeepsWhatWasReadAndWhatTheRestHeld) {
    TempFolder folder;
    const std::string whole = self_identifying_coefficients();
    // The three head lines and the first row (e 0, j 0) whole, then the next row cut after two values.
    std::size_t cut = 0;
    // Each find steps past one CRLF, so four of them end the three head lines and the first row.
    for (int line = 0; line < 4; ++line) cut = whole.find("\r\n", cut) + 2;
    // The cut row is e 0, j 1: 0.01 and 10.01 fill t 0 and t 1, and the "x" stops the read at t 2.
    write_bytes(folder / "KS_AB.CSV", whole.substr(0, cut) + "0.01,10.01,x\r\n");
    AbCoefficientTable t;
    // Prefilled cells show that cells the failed read never reached keep their earlier values.
    t.a[0][2][1] = 77;
    t.b[3][0][0] = 88;
    EXPECT_FALSE(LoadCoefficientTable(folder.path(), t));
    // The cells are indexed [e][t][j]. The row read whole before the cut keeps its values, so a at
    // e 0, t 5, j 0 is 10·5 = 50.
    EXPECT_EQ(t.a[0][5][0], 50);
    EXPECT_EQ(t.b[0][5][0], 51);
    EXPECT_EQ(t.a[0][1][1], 10.01);
    EXPECT_EQ(t.a[0][2][1], 77);
    EXPECT_EQ(t.b[3][0][0], 88);
    fs::remove(folder / "KS_AB.CSV");
    EXPECT_FALSE(LoadCoefficientTable(folder.path(), t));
}

TEST(CohesiveCheck, TheSteepClassTakesNcFromTheLoad) {
    const AbCoefficientTable t;
    // (1 − 0.3)/0.2
    const ClassCoefficients k = CoefficientsOfClasses(t, kSteepTanClass, 2, 5, 0.3, 0.2);
    // The steep class reads no table cell, so a default table suffices and only Nc is given.
    EXPECT_FALSE(k.a);
    EXPECT_FALSE(k.b);
    ASSERT_TRUE(k.Nc);
    EXPECT_DOUBLE_EQ(*k.Nc, 3.5);
    // A tanθ of 0, or none at all, gives no Nc rather than a division by zero.
    EXPECT_FALSE(CoefficientsOfClasses(t, kSteepTanClass, 0, 0, 0.3, 0.0).Nc);
    EXPECT_FALSE(CoefficientsOfClasses(t, kSteepTanClass, 0, 0, 0.3, std::nullopt).Nc);
}

TEST(CohesiveCheck, BearingCapacityWithTheDesignsSafetyFactor) {
    double Fs = 2;
    // 5.56·40/2 + 12.345
    EXPECT_DOUBLE_EQ(*CohesiveBearingCapacity(5.56, 40, 12.345, Fs), 123.545);
    EXPECT_EQ(Fs, 2);
    // A safety factor of 0 counts as 1, and 1 is kept where it is held.
    Fs = 0;
    // With Fs taken as 1, the capacity is 5.56·40 + 12.345 = 234.745.
    EXPECT_DOUBLE_EQ(*CohesiveBearingCapacity(5.56, 40, 12.345, Fs), 234.745);
    EXPECT_EQ(Fs, 1);
    Fs = 0;
    // Without Nc there is no capacity, yet Fs is still set to 1.
    EXPECT_FALSE(CohesiveBearingCapacity(std::nullopt, 40, 12.345, Fs));
    EXPECT_EQ(Fs, 1);
}

// Without a cohesion above 0 at the base the check has no capacity and no Bk/Co class: qa would be the
// overburden alone (Co 0) or less, and Bk/Co −28000 or 0 of no class. Co 0 and Co −0.001 alike.
TEST(CohesiveCheck, ABaseWithoutCohesionHasNoCapacityAndNoRatio) {
    struct Case {
        double Co;
        bool computed;
    };
    for (const Case& c : {Case{40, true}, Case{0.001, true}, Case{0, false}, Case{-0.0, false},
                          Case{-0.001, false}, Case{-60, false}}) {
        SCOPED_TRACE(c.Co);
        double Fs = 1;
        EXPECT_EQ(CohesiveBearingCapacity(5.14, c.Co, 100, Fs).has_value(), c.computed);
        EccentricLoadData d;
        d.B = 14;
        d.k = 2;
        d.Co = c.Co;
        // B 14 and e 1 give 2e/B = 0.143, so only Co varies between the cases.
        d.V = {100, 100};
        d.e = {1, 1};
        d.ratio = {0.143, 0.143};
        d.q1 = {60.714, 60.714};
        EXPECT_EQ(CohesionRatio(d).has_value(), c.computed);
        EXPECT_EQ(CohesiveNotBearingReason(d, 1), c.computed ? "" : "底面の粘着力 Ｃo が ０ 以下");
    }
}

TEST(UnsafeClasses, ATanOrEpsClassBelowTheOneHoldingTheValueOrABkCoClassAbove) {
    struct Case {
        const char* what;
        std::array<int, 3> chosen;
        std::array<std::optional<double>, 3> values;
        std::vector<ClassKind> unsafe;
    };
    // Values run tanθ, |ε|, Bk/Co. Here 0.123, 0.35 and 0.625 lie in tan class 2 (0.1), eps class
    // 1 (0.2) and Bk/Co class 2 (0.5). Tan and eps are unsafe when the chosen class is below that,
    // Bk/Co when it is above.
    const Case cases[] = {
        {"the classes holding the values", {2, 1, 2}, {0.123, 0.35, 0.625}, {}},
        {"classes on the safe side", {6, 4, 0}, {0.123, 0.35, 0.625}, {}},
        {"each one class too far", {1, 0, 3}, {0.123, 0.35, 0.625}, {kTanKind, kEpsKind, kBkCoKind}},
        {"a value on a class's start", {5, 3, 2}, {0.25, 0.6, 0.5}, {}},
        {"just below a class's start", {5, 3, 2}, {0.249, 0.599, 0.499}, {kBkCoKind}},
        {"tanθ above 0.25 is held by 0.25以上", {5, 4, 10}, {0.251, 0.95, 12.0}, {kTanKind}},
        {"a value not computed is not compared", {0, 0, 10}, {std::nullopt, std::nullopt, std::nullopt}, {}},
        {"a list with nothing chosen counts as class 0", {-1, -1, -1}, {0.0, 0.2, 0.1}, {kEpsKind}},
    };
    for (const Case& c : cases) {
        std::vector<ClassKind> found;
        for (const UnsafeClass& u : UnsafeClasses(c.chosen, c.values)) {
            found.push_back(u.kind);
            // A chosen index below 0 is reported as class 0.
            EXPECT_EQ(u.chosen, std::max(c.chosen[u.kind], 0)) << c.what;
            EXPECT_EQ(u.value, *c.values[u.kind]) << c.what;
        }
        EXPECT_EQ(found, c.unsafe) << c.what;
    }
    // 0.466 lies past the last tan start, 0.25 at index 5, so it is held by 6.
    EXPECT_EQ(ClassHolding(kTanKind, 0.466), 6);
    EXPECT_EQ(ClassHolding(kEpsKind, 0.097), 0);
    EXPECT_EQ(ClassHolding(kBkCoKind, 0.45), 1);
}

TEST(UnsafeClasses, TheBoxNamesEachClassWithItsValueAndTheClassHoldingIt) {
    const std::string text =
        UnsafeClassText({{0, {{kTanKind, 0, 0.466}}}, {1, {{kEpsKind, 2, 0.602}, {kBkCoKind, 10, 0.45}}}});
    EXPECT_EQ(text,
              "次の区分は計算値より危険側です。\n"
              "常時　tanθ＝0.466　区分 0（該当区分 0.25以上）\n"
              "地震時　|ε|＝0.602　区分 0.4（該当区分 0.6）\n"
              "地震時　Bk/Co＝0.450　区分 10.0（該当区分 0.2）\n"
              "このまま帳票を作成しますか？");
}

}  // namespace
}  // namespace kova::test
