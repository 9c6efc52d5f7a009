#include "kova_win/eccentric/eccentric_load_file.h"

#include <gtest/gtest.h>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

TEST(EccentricLoadFile, ReadsEveryLineAndTheTitleWithItsCommas) {
    TempFolder folder;
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(eccentric_load_lines()));
    EccentricLoadData d;
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kWhole);
    EXPECT_EQ(d.stamp, (std::array<int, 6>{5, 11, 25, 9, 7, 3}));
    EXPECT_EQ(EccentricLoadTitle(d), "岸壁Ａ,第2案");
    EXPECT_EQ(d.V, (std::array<double, 2>{1000.5, 800.25}));
    EXPECT_EQ(d.H, (std::array<double, 2>{123.456, 200.5}));
    EXPECT_EQ(d.Mr, (std::array<double, 2>{5000, 4000}));
    EXPECT_EQ(d.B, 10);
    EXPECT_EQ(d.e, (std::array<double, 2>{1.75, 2.25}));
    EXPECT_EQ(d.ratio, (std::array<double, 2>{0.35, 0.45}));
    EXPECT_EQ(d.k, 2.5);
    EXPECT_EQ(d.Co, 40);
    EXPECT_EQ(d.gamma, 10);
    EXPECT_EQ(d.overburden, 12.345);
    EXPECT_EQ(d.q1, (std::array<double, 2>{234.745, 300}));
}

// A file that ends after line 11 has lost the reaction that QUESTAL always writes: damaged.
TEST(EccentricLoadFile, AFileThatEndsAfterLineElevenIsDamaged) {
    TempFolder folder;
    std::vector<std::string> lines = eccentric_load_lines();
    lines.pop_back();
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    EccentricLoadData d;
    d.B = 99;
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kDamaged);
    EXPECT_EQ(d.B, 99);
}

TEST(EccentricLoadFile, DamagedLinesMakeTheFileUnreadable) {
    struct Case {
        const char* what;
        int line;
        std::string text;
    };
    const Case cases[] = {
        {"a value that is no number", 4, "1O.000000"},
        {"a pair short of its second value", 1, "1000.500000"},
        {"a line with a value too many", 4, "10.000000,2.000000"},
        {"a stamp of five numbers", 0, "5,11,25,9,7"},
        {"a stamp item that is no number", 0, "5,11,x,9,7,3,t"},
        {"an empty line", 9, ""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        std::vector<std::string> lines = eccentric_load_lines();
        lines[c.line] = c.text;
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
        EccentricLoadData d;
        EXPECT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kDamaged) << c.what;
    }
    EccentricLoadData d;
    EXPECT_EQ(ReadEccentricLoadData(folder / "missing.DAT", d), EccentricLoadReading::kDamaged);
    // Six numbers and nothing after them: an empty title.
    std::vector<std::string> lines = eccentric_load_lines();
    lines[0] = "5,11,25,9,7,3";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kWhole);
    EXPECT_EQ(EccentricLoadTitle(d), "");
}

}  // namespace
}  // namespace kova::test
