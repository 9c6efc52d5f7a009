#include "eccentric_load/eccentric_load_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_kit/test_bytes.h"

namespace kova {
namespace {

using test::written;

// A record whose every value differs, the title with commas in it, the seismic ground reaction the
// verdict table's mark of a value not computed.
EccentricLoadData record() {
    EccentricLoadData d;
    d.stamp = {5, 11, 25, 9, 7, 3};
    d.title = "Quay A,plan 2";
    d.V = {1000.5, 800.25};
    d.H = {123.456, 200.5};
    d.Mr = {5000, 4000.125};
    d.B = 10;
    d.e = {1.75, 2.25};
    d.ratio = {0.35, 0.45};
    d.k = 2.5;
    d.Co = 40;
    d.gamma = 10;
    d.overburden = 12.345;
    d.q1 = {234.745, -9999.99};
    return d;
}

const std::vector<std::string> kLines = {
    "5,11,25,9,7,3,Quay A,plan 2",
    "1000.500000,800.250000",
    "123.456000,200.500000",
    "5000.000000,4000.125000",
    "10.000000",
    "1.750000,2.250000",
    "0.350000,0.450000",
    "2.500000",
    "40.000000",
    "10.000000",
    "12.345000",
    "234.745000,-9999.990000",
};

void expect_same(const EccentricLoadData& a, const EccentricLoadData& b) {
    EXPECT_EQ(a.stamp, b.stamp);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.V, b.V);
    EXPECT_EQ(a.H, b.H);
    EXPECT_EQ(a.Mr, b.Mr);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.e, b.e);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.k, b.k);
    EXPECT_EQ(a.Co, b.Co);
    EXPECT_EQ(a.gamma, b.gamma);
    EXPECT_EQ(a.overburden, b.overburden);
    EXPECT_EQ(a.q1, b.q1);
}

TEST(EccentricLoadLines, TheWriterPutsTwelveLinesThatTheReaderTakesBackWhole) {
    std::string expected;
    for (const std::string& l : kLines) expected += l + "\r\n";
    EXPECT_EQ(written([](std::FILE* f) { write_eccentric_load_lines(f, record()); }), expected);

    EccentricLoadData back;
    ASSERT_TRUE(read_eccentric_load_lines(kLines, kEccentricLoadLines, back));
    expect_same(back, record());
}

TEST(EccentricLoadLines, ElevenLinesLeaveTheReactionUnreadAndFewerAreRefused) {
    std::vector<std::string> lines = kLines;
    lines.pop_back();
    EccentricLoadData d;
    d.B = 99;
    EXPECT_FALSE(read_eccentric_load_lines(lines, kEccentricLoadLines, d));
    EXPECT_EQ(d.B, 99);
    ASSERT_TRUE(read_eccentric_load_lines(lines, kEccentricLoadLines - 1, d));
    EXPECT_EQ(d.B, 10);
    EXPECT_EQ(d.q1, (std::array<double, 2>{0, 0}));
    lines.pop_back();
    EXPECT_FALSE(read_eccentric_load_lines(lines, kEccentricLoadLines - 1, d));
}

TEST(EccentricLoadLines, ItemsAsOtherProgramsWriteThemAreRead) {
    std::vector<std::string> lines = kLines;
    lines[0] = " 5, 11,25.0,9,7,3,";  // a stamp of blanks and a decimal point, an empty title
    lines[4] = " 1.0D1 ";
    EccentricLoadData d;
    ASSERT_TRUE(read_eccentric_load_lines(lines, kEccentricLoadLines, d));
    EXPECT_EQ(d.stamp, (std::array<int, 6>{5, 11, 25, 9, 7, 3}));
    EXPECT_EQ(d.title, "");
    EXPECT_EQ(d.B, 10);
}

}  // namespace
}  // namespace kova
