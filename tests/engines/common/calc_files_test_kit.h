#pragma once
// Helpers for the tests of the calculation-file readers: a temporary folder made the current folder
// (the readers open bare names), hand-made "KOVAJKN.CAL" lines, and the failure a reader raises.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engines/common/engine_block_data.h"
#include "engines/common/engine_design_data.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace calc_files_test {

using kova::test::failure_of;
using kova::test::FailureSeen;

// A fresh folder as the current folder, and fresh engine data, for the life of the object.
class InFolder : public kova::test::InFolder {
  public:
    InFolder() { design = DesignRecord{}; }
    void put(const std::string& name, const std::string& bytes) const { folder().put(name, bytes); }
    std::string read(const std::string& name) const { return folder().read(name); }
};

// Values that tell every item of every line apart and are exact in binary: item k (1-based) of line L
// is L + k/16 as a double, L*100 + k as an integer.
inline double dv(int line, int k = 1) {
    return line + k / 16.0;
}
inline int iv(int line, int k = 1) {
    return line * 100 + k;
}

inline std::string number_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Kind of each line of a version-13 "KOVAJKN.CAL": 'T' text, 'I' integers, 'D' doubles, with the item
// count, or 'M' for a mixed line; 'B' for a bearing-layer line, whose kind is given apart.
struct LineShape {
    char kind;
    int count;
};

inline LineShape conditions_line_shape(int line) {
    static const char kBear[] = "IDDIIDDDDDIDII";  // lines 143 to 156
    static const char kSoil[] = "DDDDIDDDID";      // ten lines a layer from 187
    if (line == 1 || line == 2 || line == 5) return {'T', 1};
    if (line == 3 || line == 4) return {'I', 3};
    if (line == 6 || line == 7 || line == 12) return {'I', 1};
    if (line == 9) return {'D', 3};
    if (line >= 13 && line <= 19) return {'D', 2};
    if (line >= 20 && line <= 27) return {'I', 1};
    if (line >= 31 && line <= 33) return {'D', 2};
    if (line == 35 || line == 37 || line == 38 || line == 42 || line == 43 || line == 50) return {'I', 1};
    if ((line >= 44 && line <= 49) || (line >= 51 && line <= 56)) return {'D', 5};
    if (line >= 69 && line <= 78) return {'I', 1};
    if (line >= 81 && line <= 83) return {'D', 3};
    if (line >= 84 && line <= 99) return {'I', 5};
    if (line >= 100 && line <= 131) return {'D', 5};
    if (line == 132 || line == 133) return {'D', 2};
    if (line >= 134 && line <= 137) return {'D', 5};
    if (line >= 138 && line <= 141) return {'D', 4};
    if (line == 142) return {'I', 1};
    if (line >= 143 && line <= 156) return {kBear[line - 143], 1};
    if (line >= 157 && line <= 186) return (line - 157) % 5 == 0 ? LineShape{'T', 1} : LineShape{'D', 1};
    if (line >= 187 && line <= 486) return {kSoil[(line - 187) % 10], 1};
    if (line == 487) return {'I', 2};
    if (line >= 488 && line <= 507) return {'D', 10};
    return {'D', 1};  // 8, 10, 11, 28 to 30, 34, 36, 39 to 41, 57 to 68, 79, 80, 508 to 521
}

// The text of a text line.
inline std::string conditions_text(int line) {
    if (line == 1) return "*000013";
    if (line == 2) return "題名 title";
    if (line == 5) return "業務名称";
    return "外力" + std::to_string((line - 157) / 5);
}

// Counts within their arrays, so that the lines read.
inline const std::map<int, std::string>& conditions_counts() {
    // The soil-layer counts (lines 72, 73) are one less than the action points of their side (43, 50).
    static const std::map<int, std::string> counts = {{43, "15"}, {50, "15"}, {69, "80"},    {70, "3"},
                                                      {71, "5"},  {72, "14"}, {73, "14"},    {74, "3"},
                                                      {75, "2"},  {76, "20"}, {487, "50,49"}};
    return counts;
}

// Options and switches within the values they may take; distinct from their defaults where they can be.
inline const std::map<int, std::string>& conditions_options() {
    static const std::map<int, std::string> options = [] {
        std::map<int, std::string> o = {{6, "2"},   {7, "3"},   {12, "1"},  {20, "1"},  {21, "3"},
                                        {23, "1"},  {24, "1"},  {25, "2"},  {26, "0"},  {27, "1"},
                                        {35, "2"},  {37, "1"},  {77, "1"},  {78, "1"},  {142, "1"},
                                        {143, "1"}, {147, "5"}, {153, "0"}, {155, "0"}, {156, "1"}};
        // The clay and liquefied flags of every soil layer, alternating.
        for (int layer = 0; layer < 30; ++layer) {
            o[187 + layer * 10 + 4] = std::to_string(layer % 2);
            o[187 + layer * 10 + 8] = std::to_string((layer + 1) % 2);
        }
        return o;
    }();
    return options;
}

// The value an option line of conditions_options holds.
inline int option_value(int line) {
    return std::stoi(conditions_options().at(line));
}

// The 521 UTF-8 lines of a version-13 file with the values dv/iv (and the counts and options above),
// with replacements by line number.
inline std::vector<std::string> conditions_lines(const std::map<int, std::string>& replace = {}) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 521; ++line) {
        std::string text;
        if (auto r = replace.find(line); r != replace.end()) {
            text = r->second;
        } else if (auto c = conditions_counts().find(line); c != conditions_counts().end()) {
            text = c->second;
        } else if (auto o = conditions_options().find(line); o != conditions_options().end()) {
            text = o->second;
        } else {
            LineShape shape = conditions_line_shape(line);
            if (shape.kind == 'T') {
                text = conditions_text(line);
            } else {
                for (int k = 1; k <= shape.count; ++k) {
                    if (k > 1) text += ",";
                    text += shape.kind == 'I' ? std::to_string(iv(line, k)) : number_text(dv(line, k));
                }
            }
        }
        lines.push_back(text);
    }
    return lines;
}

// The fourteen lines of a custom-data file.
inline std::vector<std::string> custom_lines() {
    return {"15.5", "30,25.25", "0.5", "0.625", "2.75", "3", "2", "1", "1", "1", "0", "0.125", "0", "0"};
}

// Writes the three calculation files into the current folder.
inline void put_calc_files(const InFolder& f, const std::vector<std::string>& conditions,
                           const std::vector<std::string>& custom, const std::string& block_bytes) {
    f.put("KOVAJKN.CAL", kova::test::cp932_lines(conditions));
    f.put("DUZ_DAT.CST", kova::test::cp932_lines(custom));
    if (!block_bytes.empty()) f.put("KOVABLK.CAL", block_bytes);
}

}  // namespace calc_files_test
