#pragma once
// Fixtures of the eccentric-check tests: a program folder with the eccentric-load data of a run, charts
// whose curves make N easy to work out by hand, and a coefficient table whose every entry names its
// own classes.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kova_win/eccentric/eccentric_load_file.h"
#include "tests/kova_win/design/design_test_kit.h"

namespace kova::test {

// "CAL_HEN.DAT" as the engine writes it. Normal case: V 1000.5, H 123.456 (tanθ 0.123), e 1.75 with
// B 10 (|ε| 0.350); seismic case: V 800.25, H 200.5 (tanθ 0.251), e 2.25 (|ε| 0.450). k 2.5, Co 40,
// γ 10, Σγh 12.345, q1 234.745 and 300. The title holds a comma.
inline std::vector<std::string> eccentric_load_lines() {
    return {"5,11,25,9,7,3,岸壁Ａ,第2案",
            "1000.500000,800.250000",
            "123.456000,200.500000",
            "5000.000000,4000.000000",
            "10.000000",
            "1.750000,2.250000",
            "0.350000,0.450000",
            "2.500000",
            "40.000000",
            "10.000000",
            "12.345000",
            "234.745000,300.000000"};
}

// "CAL_HEN.DAT" files that both dialogs refuse, each with what is wrong with it: damage of any line,
// the reaction's included, a line written twice, a value beyond any design quantity, a line too many or
// too few, an eccentricity that QUESTAL never writes (below 0, or the mark on one value of the pair), a
// width below 0, a CR inside a number or alone as a line's end.
//
// `box` is the box both dialogs show: the file's text, the line and what is wrong there, and that a new
// run writes the file again.
inline std::string eccentric_load_box(const std::string& line_and_cause) {
    return std::string(kEccentricLoadUnreadable) + "\n" + line_and_cause + "\n" + kEccentricLoadRunAgain;
}
inline const char kNoLine12[] = "12 行目：行がありません（ファイルが途中で終わっています）。";
inline const char kLine13LeftOver[] = "13 行目：余分な行です（ファイルはこの前の行で終わるはずです）。";
struct DamagedEccentricLoadFile {
    std::string what;
    std::vector<std::string> lines;
    std::string box;
};
inline std::vector<DamagedEccentricLoadFile> damaged_eccentric_load_files() {
    std::vector<DamagedEccentricLoadFile> files;
    auto with = [&](const std::string& what, std::size_t line, const std::string& text,
                    const std::string& box) {
        std::vector<std::string> lines = eccentric_load_lines();
        lines[line] = text;
        files.push_back({what, lines, eccentric_load_box(box)});
    };
    const std::string kMarkOnOne =
        "e と 2e/B（6、7 行目）は、ともに -9999.99 か、ともに 0 以上でなければなりません。";
    with("the reaction's last digit damaged", 11, "-9999.990000,-9999.99000x",
         "12 行目：数値ではありません。");
    with("the reaction short of its seismic value", 11, "234.745000",
         "12 行目：値の数は 2 個でなければなりません。");
    with("H of 1e308", 2, "1e308,200.500000", "3 行目：値が大きすぎます。");
    with("Σγh beyond any design quantity", 10, "-2e100", "11 行目：値が大きすぎます。");
    with("γ that is no number", 9, "l0.000000", "10 行目：数値ではありません。");
    with("e −1", 5, "-1.000000,2.250000", "6 行目：偏心量 e は負の値にできません。");
    with("e −7.5, outside the base", 5, "1.750000,-7.500000", "6 行目：偏心量 e は負の値にできません。");
    with("2e/B below 0", 6, "0.350000,-0.143000", "7 行目：2e/B は負の値にできません。");
    with("e marked, 2e/B not", 5, "1.750000,-9999.990000", "6 行目：" + kMarkOnOne);
    with("2e/B marked, e not", 6, "-9999.990000,0.450000", "7 行目：" + kMarkOnOne);
    with("a stamp of five numbers", 0, "5,11,25,9,7",
         "1 行目：年・月・日・時・分・秒の 6 個の整数と表題でなければなりません。");
    // A width below 0 gives |ε| and F of the wrong sign; B of 0 is read and fails with its reason.
    with("B −14", 4, "-14.000000", "5 行目：幅 B は負の値にできません。");
    with("B −0.000001", 4, "-0.000001", "5 行目：幅 B は負の値にできません。");
    for (std::size_t line = 7; line <= 10; ++line) {
        std::vector<std::string> lines = eccentric_load_lines();
        lines.insert(lines.begin() + static_cast<long>(line), lines[line]);
        files.push_back({"line " + std::to_string(line + 1) + " written twice", lines,
                         eccentric_load_box(kLine13LeftOver)});
        lines.pop_back();
        // Every later value moves down a line, so that Σγh stands where the reaction's pair belongs.
        files.push_back({"line " + std::to_string(line + 1) + " written twice, the reaction lost", lines,
                         eccentric_load_box("12 行目：値の数は 2 個でなければなりません。")});
    }
    // A CR inside a number of a whole file makes it no number; a CR alone as a line's end joins two
    // lines, and the file short of a line is refused where the CR stands.
    with("a CR inside H", 2, "123.456\r000,200.500000", "3 行目：数値ではありません。");
    std::vector<std::string> lines = eccentric_load_lines();
    lines[2] += "\r" + lines[3];
    lines.erase(lines.begin() + 3);
    files.push_back({"line 3 ended by a CR alone", lines,
                     eccentric_load_box(std::string("3 行目：") + kEccentricLoadLoneCr)});
    lines = eccentric_load_lines();
    lines.push_back("0.000000");
    files.push_back({"a line after the reaction", lines, eccentric_load_box(kLine13LeftOver)});
    lines.resize(11);
    files.push_back({"ending after line 11", lines, eccentric_load_box(kNoLine12)});
    lines.resize(10);
    files.push_back({"ten lines", lines,
                     eccentric_load_box("11 行目：行がありません（ファイルが途中で終わっています）。")});
    return files;
}

// The file's bytes without the end of its last line, that line as given.
inline std::string eccentric_load_file_unended(const std::string& last_line) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines.back() = last_line;
    std::string bytes = cp932_file(lines);
    bytes.resize(bytes.size() - 2);
    return bytes;
}

// Opens a dialog (`open`) on the file of the folder whose last line, the reaction's, is `last_line` without
// its end: refused as cut, the box naming line 12 and the dialog closing, or read without a box.
template <class Open, class Prompt>
auto open_on_unended_last_line(const TempFolder& folder, const std::string& last_line, bool cut, Open open,
                               Prompt& prompt) {
    write_bytes(folder / "CAL_HEN.DAT", eccentric_load_file_unended(last_line));
    prompt.boxes.clear();
    auto f = open();
    if (cut) {
        EXPECT_EQ(prompt.boxes.size(), 1u);
        for (const auto& box : prompt.boxes) {
            EXPECT_EQ(box.text, eccentric_load_box(std::string("12 行目：") + kEccentricLoadCut));
            EXPECT_EQ(box.style, 48u);
        }
    } else {
        EXPECT_TRUE(prompt.boxes.empty());
    }
    EXPECT_EQ(f->StaysOpen(), !cut);
    return f;
}

// Seismic cases whose base lifts: a vertical force of 0 or below, which the run marks as without an
// eccentricity (in the wall form also where the total V stays above 0 while V' lifts), with or without
// a ground reaction; one as an earlier run wrote it, with the eccentricity of a resultant from V below 0.
struct LiftedCase {
    const char* what;
    const char* V;
    const char* e;
    const char* ratio;
    const char* q1;
};
inline const LiftedCase kLiftedCases[] = {
    {"V 0, marked, no reaction", "0.000000", "-9999.990000", "-9999.990000", "-9999.990000"},
    {"V 0, marked, a reaction", "0.000000", "-9999.990000", "-9999.990000", "300.000000"},
    {"V -150, marked", "-150.000000", "-9999.990000", "-9999.990000", "-9999.990000"},
    {"V -0.0004, shown as 0.000", "-0.000400", "-9999.990000", "-9999.990000", "-9999.990000"},
    {"V -150 with the eccentricity of the resultant", "-150.000000", "127.000000", "18.143000",
     "-9999.990000"},
    {"V' lifts, the total V above 0", "212.000000", "-9999.990000", "-9999.990000", "-9999.990000"},
};

inline std::vector<std::string> lifted_seismic_case(const LiftedCase& l) {
    std::vector<std::string> lines = eccentric_load_lines();
    lines[1] = std::string("1000.500000,") + l.V;
    lines[5] = std::string("1.750000,") + l.e;
    lines[6] = std::string("0.350000,") + l.ratio;
    lines[11] = std::string("234.745000,") + l.q1;
    return lines;
}

// Three vertical curves from tanθ 1.0 down to 0 at |ε| 0.2, 0.4 and 0.6 + shift, with N 30, 20 and 10;
// the line layout is free, and here it is mixed.
inline std::string vertical_curves_chart(int shift = 0) {
    const int x0 = 20 + shift, x1 = 40 + shift, x2 = 60 + shift;
    char text[400];
    std::snprintf(text, sizeof text,
                  "3\r\n30,2,%d,50\r\n%d,100,%d,0\r\n20,2,%d,50,%d,100\r\n%d,0\r\n10\r\n2\r\n%d\r\n50\r\n"
                  "%d,100,%d,0,\r\n",
                  x0 + 5, x0, x0, x1 + 5, x1, x1, x2 + 5, x2, x2);
    return text;
}

// The 682 numbers of "KS_AB.CSV", each a(e, t, j) = 100e + 10t + 0.01j and b = a + 1, so that
// Nc = 2a + 1 tells the classes it was taken from.
inline std::string self_identifying_coefficients() {
    std::string s = "0,0.2,0.4,0.6,0.8\r\n0,0.05,0.1,0.15,0.2,0.25\r\n0,0.2,0.5,1,2,3,4,5,6,8,10\r\n";
    for (int e = 0; e < 5; ++e) {
        for (int j = 0; j < 11; ++j) {
            std::string line;
            for (int half = 0; half < 2; ++half) {
                for (int t = 0; t < 6; ++t) {
                    char v[32];
                    std::snprintf(v, sizeof v, "%.2f", 100 * e + 10 * t + 0.01 * j + half);
                    if (!line.empty()) line += ',';
                    line += v;
                }
            }
            s += line + "\r\n";
        }
    }
    return s;
}

// A program folder holding the data of a run, the four charts (30° and 40° to 45° the vertical curves,
// 35° the same moved 0.1 to the right) and the coefficient table.
inline void fill_check_folder(const TempFolder& folder) {
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(eccentric_load_lines()));
    write_bytes(folder / "FAI30.CSV", vertical_curves_chart());
    write_bytes(folder / "FAI35.CSV", vertical_curves_chart(10));
    write_bytes(folder / "FAI40.CSV", vertical_curves_chart());
    write_bytes(folder / "FAI45.CSV", vertical_curves_chart());
    write_bytes(folder / "KS_AB.CSV", self_identifying_coefficients());
}

}  // namespace kova::test
