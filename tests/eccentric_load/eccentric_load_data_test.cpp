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
    ASSERT_EQ(read_eccentric_load_lines(kLines, back), EccentricLoadReading::kWhole);
    expect_same(back, record());
}

// QUESTAL writes all 12 lines whenever it finishes a run, and result files are deleted before every run:
// a file of any other length, one that ends after line 11 included, can only be damaged.
TEST(EccentricLoadLines, OnlyAFileOfTwelveLinesIsRead) {
    std::vector<std::vector<std::string>> others;
    others.push_back(std::vector<std::string>(kLines.begin(), kLines.begin() + 11));
    others.push_back(std::vector<std::string>(kLines.begin(), kLines.begin() + 10));
    others.push_back(kLines);
    others.back().push_back("");
    others.push_back(kLines);
    others.back().push_back("234.745000,-9999.990000");
    others.push_back({});
    for (const std::vector<std::string>& other : others) {
        EccentricLoadData d = record();
        d.B = 99;
        EXPECT_EQ(read_eccentric_load_lines(other, d), EccentricLoadReading::kDamaged) << other.size();
        EXPECT_EQ(d.B, 99);
    }
}

// A damaged line of a 12-line file is never read as a file of 11: the reaction "no reaction" damaged
// in its last digit, or a line 8 to 11 written twice so that Co would pass for γ.
TEST(EccentricLoadLines, ADamagedLineRefusesTheFileWhereverItIs) {
    struct Case {
        const char* what;
        std::size_t line;
        std::string text;
    };
    const Case cases[] = {
        {"the reaction's last digit", 11, "-9999.990000,-9999.99000x"},
        {"the reaction short of its seismic value", 11, "234.745000"},
        {"a NUL inside the reaction", 11,
         std::string("-9999.99\0\0"
                     "0000,300.000000",
                     25)},
        {"B with a value too many", 4, "10.000000,2.000000"},
        {"e with a letter", 5, "1.750000,2.2S0000"},
        {"a stamp of five numbers", 0, "5,11,25,9,7"},
        {"a stamp beyond its range", 0, "5,11,25,9,7,99999,title"},
        {"an empty Σγh", 10, ""},
        {"V beyond any design quantity", 1, "1000.500000,1e101"},
        {"H of 1e308", 2, "1e308,200.500000"},
        {"B of -1e200", 4, "-1e200"},
        {"q1 beyond any design quantity", 11, "1.0e+101,300.000000"},
        // e = |x − B/2| is never below 0, nor 2e/B; the mark of a case without an eccentricity stands on
        // both or on neither.
        {"e -1", 5, "-1.000000,2.250000"},
        {"e -7.5, outside the base", 5, "1.750000,-7.500000"},
        {"2e/B below 0", 6, "0.350000,-0.143000"},
        {"e marked, 2e/B not", 5, "-9999.990000,2.250000"},
        {"2e/B marked, e not", 6, "0.350000,-9999.990000"},
        // B is the width of the base: below 0 it turns the sign of |ε| and of F.
        {"B -14", 4, "-14.000000"},
        {"B -0.000001", 4, "-0.000001"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = kLines;
        lines[c.line] = c.text;
        EccentricLoadData d;
        d.B = 99;
        EXPECT_EQ(read_eccentric_load_lines(lines, d), EccentricLoadReading::kDamaged) << c.what;
        EXPECT_EQ(d.B, 99) << c.what;
    }

    // Each of lines 8 to 11 written twice, the reaction pushed off the end or lost.
    for (std::size_t line = 7; line <= 10; ++line) {
        std::vector<std::string> twice = kLines;
        twice.insert(twice.begin() + static_cast<long>(line), kLines[line]);
        EccentricLoadData d;
        EXPECT_EQ(read_eccentric_load_lines(twice, d), EccentricLoadReading::kDamaged) << line + 1;
        twice.pop_back();
        EXPECT_EQ(read_eccentric_load_lines(twice, d), EccentricLoadReading::kDamaged) << line + 1;
    }

    // The bound itself is a value: 1e100 is read, as the engines' readers leave it.
    std::vector<std::string> edge = kLines;
    edge[2] = "1e100,-1e100";
    EccentricLoadData d;
    ASSERT_EQ(read_eccentric_load_lines(edge, d), EccentricLoadReading::kWhole);
    EXPECT_EQ(d.H, (std::array<double, 2>{1e100, -1e100}));
}

// The mark of a case without an eccentricity (a base that lifts) is read as the mark, on both values of
// the case; an eccentricity of 0 as 0, its sign whatever it is.
TEST(EccentricLoadLines, TheMarkOfNoEccentricityIsReadButNoOtherNegativeValue) {
    std::vector<std::string> lines = kLines;
    lines[5] = "-0.000000,-9999.990000";
    lines[6] = "0.000000,-9999.990000";
    EccentricLoadData d;
    ASSERT_EQ(read_eccentric_load_lines(lines, d), EccentricLoadReading::kWhole);
    EXPECT_EQ(d.e, (std::array<double, 2>{0, -9999.99}));
    EXPECT_EQ(d.ratio, (std::array<double, 2>{0, -9999.99}));
}

// A last line without its end is read when it holds the whole of what its line is written with; cut
// inside, short of a number or with its last number short of the six decimals that "%lf" writes, the
// file is cut there. Every cut of the last line of a whole file is told, and only those.
TEST(EccentricLoadLines, ALastLineWithoutItsEndCutInsideIsTold) {
    EccentricLoadData d;
    ASSERT_EQ(read_eccentric_load_lines(kLines, d, false), EccentricLoadReading::kWhole);
    expect_same(d, record());
    const std::string last = kLines.back();
    for (std::size_t length = 1; length < last.size(); ++length) {
        std::vector<std::string> lines = kLines;
        lines.back() = last.substr(0, length);
        SCOPED_TRACE(lines.back());
        EccentricLoadData untouched;
        untouched.B = 99;
        EXPECT_EQ(read_eccentric_load_lines(lines, untouched, false), EccentricLoadReading::kCut);
        EXPECT_EQ(untouched.B, 99);
        // With its end the line is read as the line it is.
        EXPECT_NE(read_eccentric_load_lines(lines, untouched, true), EccentricLoadReading::kCut);
    }
    struct Case {
        const char* what;
        std::size_t lines;  // the file's lines, the last cut to `last`
        const char* last;
        EccentricLoadReading reading;
    };
    const Case cases[] = {
        {"q1 cut to 227.477000,5", 12, "227.477000,5", EccentricLoadReading::kCut},
        {"q1 with blanks after it", 12, "227.477000,590.482000 ", EccentricLoadReading::kWhole},
        {"q1 with a value too many", 12, "227.477000,590.482000,1.000000", EccentricLoadReading::kDamaged},
        {"q1 of fewer decimals", 12, "227.477,590.482", EccentricLoadReading::kCut},
        {"q1 in another form", 12, "227.477,5.90482D2", EccentricLoadReading::kWhole},
        {"q1 with a letter in it", 12, "227.477000,59x.482000", EccentricLoadReading::kDamaged},
        {"q1 short of its seismic value, cut after a letter", 12, "22x.4", EccentricLoadReading::kDamaged},
        {"B cut, the file ending at line 5", 5, "10.00", EccentricLoadReading::kCut},
        {"V cut before its comma", 2, "1000.500000", EccentricLoadReading::kCut},
        {"the file ending whole at line 5", 5, "10.000000", EccentricLoadReading::kDamaged},
        {"the stamp line, whatever its title", 1, "5,11,25,9,7,3,Quay A,pl", EccentricLoadReading::kDamaged},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines(kLines.begin(), kLines.begin() + static_cast<long>(c.lines));
        lines.back() = c.last;
        EXPECT_EQ(read_eccentric_load_lines(lines, d, false), c.reading) << c.what;
    }
}

// A CR alone where a line ends joins that line to the next: the file, short of its lines, is damaged at
// the line where the CR stands, not at the line its count misses, nor at a last line cut inside. In a
// file of twelve lines a CR inside a number makes it no number, and the title keeps one.
TEST(EccentricLoadLines, ALineEndedByACrAloneIsTheDamagedLine) {
    using F = EccentricLoadFault;
    struct Case {
        const char* what;
        std::vector<std::size_t> ended_by_cr;  // lines (from 1, the last first) whose end is a CR alone
        std::size_t line;                      // a line (from 0) that becomes `text` before they join
        std::string text;
        bool last_line_ended;
        EccentricLoadDamage damage;  // kNone: the file is read whole
    };
    const Case cases[] = {
        {"line 3", {3}, 0, kLines[0], true, {3, F::kLoneCr}},
        {"line 1", {1}, 0, kLines[0], true, {1, F::kLoneCr}},
        {"lines 7 and 3", {7, 3}, 0, kLines[0], true, {3, F::kLoneCr}},
        {"line 3, the last line cut inside", {3}, 11, "234.7", false, {3, F::kLoneCr}},
        {"none, a CR inside H", {}, 2, "123.456\r000,200.500000", true, {3, F::kNotANumber}},
        {"none, a CR inside the title", {}, 0, "5,11,25,9,7,3,Quay\rA", true, {0, F::kNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = kLines;
        lines[c.line] = c.text;
        for (std::size_t line : c.ended_by_cr) {
            lines[line - 1] += "\r" + lines[line];
            lines.erase(lines.begin() + static_cast<long>(line));
        }
        EccentricLoadData d;
        EccentricLoadDamage damage;
        EXPECT_EQ(read_eccentric_load_lines(lines, d, c.last_line_ended, &damage),
                  c.damage.fault == F::kNone ? EccentricLoadReading::kWhole : EccentricLoadReading::kDamaged);
        EXPECT_EQ(damage.line, c.damage.line);
        EXPECT_EQ(damage.fault, c.damage.fault);
    }
}

TEST(EccentricLoadLines, ItemsAsOtherProgramsWriteThemAreRead) {
    std::vector<std::string> lines = kLines;
    lines[0] = " 5, 11,25.0,9,7,3,";  // a stamp of blanks and a decimal point, an empty title
    lines[4] = " 1.0D1 ";
    EccentricLoadData d;
    ASSERT_EQ(read_eccentric_load_lines(lines, d), EccentricLoadReading::kWhole);
    EXPECT_EQ(d.stamp, (std::array<int, 6>{5, 11, 25, 9, 7, 3}));
    EXPECT_EQ(d.title, "");
    EXPECT_EQ(d.B, 10);
    // A width of 0, signed or not, is read: the checks fail it with their own reason.
    for (const char* zero : {"0.000000", "-0.000000"}) {
        lines[4] = zero;
        EXPECT_EQ(read_eccentric_load_lines(lines, d), EccentricLoadReading::kWhole) << zero;
    }
}

}  // namespace
}  // namespace kova
