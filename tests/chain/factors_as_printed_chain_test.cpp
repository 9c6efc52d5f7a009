// Whole runs of the samples with factors held beyond six decimals (only a hand-edited file holds one):
// the required bearing factors of both cases, the shape factor β, the friction coefficient μ and K0 of
// the toe pressure. Each is taken as its pages print it, rounded to six decimals: the run is the run of
// the design holding the printed factors, file for file, and every allowable bearing capacity follows
// from the numbers printed beside it (0.3000004 gave qa 19868.307 on SAMPLE1 where they give 19868.333).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engines/common/round_to_unit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace {
using namespace kova::test;

// A line of a calculation file, as an edited file holds it.
struct HeldLine {
    const char* file;
    int line;
    const char* text;
};

// The sample's run with its lines replaced; every file of the folder afterwards, the input files left out.
FolderFiles run_sample(const char* sample, const std::vector<HeldLine>& held) {
    EngineFolder folder;
    put_sample(folder, sample);
    for (const HeldLine& h : held) {
        std::string text;
        int number = 0;
        for (const std::string& line : lines_of(folder.read(h.file)))
            text += (++number == h.line ? std::string(h.text) : line) + "\r\n";
        folder.put(h.file, text);
    }
    // The engines that compute with the factors or print them; the figures hold none.
    run_engines(folder, {"ZUMELTO", "TOMBARI", "HEMIRON", "DORIVEX", "QUESTAL"});
    FolderFiles files = files_of(folder.path());
    for (const char* input : {"KOVAJKN.CAL", "KOVABLK.CAL", "DUZ_DAT.CST"}) files.erase(input);
    return files;
}

// The numbered fields of a print description ("10  19868.333"), by number.
std::map<int, std::string> fields_of(const std::string& page) {
    std::map<int, std::string> fields;
    for (const std::string& line : lines_of(page))
        if (line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
            std::isdigit(static_cast<unsigned char>(line[1])) && line.compare(2, 2, "  ") == 0)
            fields[std::stoi(line.substr(0, 2))] = line.substr(4);
    return fields;
}

std::string three_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

// Each capacity of the bearing page against the formula of its printed numbers, as "%.3lf".
void expect_capacities_follow_from_printed_numbers(const std::string& page) {
    std::map<int, std::string> text = fields_of(page);
    auto n = [&](int field) { return std::stod(text.at(field)); };
    auto rnd = [](double value) { return kova::engine::round_to_unit(value, 0.001, 0); };
    auto expect = [&](int field, double from_printed) {
        EXPECT_EQ(three_decimals(n(field)), three_decimals(from_printed)) << "field " << field;
    };
    if (page.find("JJ_SIJ01.PFM") != std::string::npos) {
        // qa = (β·γ·B'·Nr + Σγh·Nq) / Fs + Σγh
        expect(10, rnd((1.0 / n(8)) * (n(0) * n(1) * n(2) * n(3) + n(4) * n(5)) + n(9)));
    } else if (page.find("JJ_SIJ02.PFM") != std::string::npos) {
        // qa = (1.018·k·B' + 5.14·c) / Fs + Σγh
        expect(16, rnd((1.0 / n(14)) * (1.018 * n(8) * n(9) + 5.14 * n(11)) + n(15)));
    } else {
        ASSERT_NE(page.find("JJ_SIJ14.PFM"), std::string::npos);
        // The wall form between its strips: qa1 + qi, qi between qL and qB by the walls' ratio α.
        expect(6, rnd(n(2) * n(3) / n(4) + n(5)));
        expect(11, rnd(0.5 * n(7) * n(8) * n(9) / n(10)));
        expect(16, rnd(0.5 * n(12) * n(13) * n(14) / n(15)));
        expect(21, rnd((n(18) - n(19)) * 0.5 * (3.0 - 1.0 / n(20)) + n(19)));
        expect(24, n(22) + n(23));
    }
}

TEST(FactorsAsPrinted, AFactorBeyondSixDecimalsRunsAsThePrintedFactor) {
    const struct {
        const char* sample;  // block form on sand, wall form on sand, tangent circles on clay
        std::vector<HeldLine> held, printed;
    } cases[] = {
        {"SAMPLE1",
         // Fs of the bearing capacity, β, and K0 with the toe restraint that uses it
         {{"KOVAJKN.CAL", 15, "0.3000004,1.5000004"},
          {"KOVAJKN.CAL", 145, "0.4999996"},
          {"DUZ_DAT.CST", 4, "0.5000146"},
          {"DUZ_DAT.CST", 7, "0"}},
         {{"KOVAJKN.CAL", 15, "0.3,1.5"},
          {"KOVAJKN.CAL", 145, "0.5"},
          {"DUZ_DAT.CST", 4, "0.500015"},
          {"DUZ_DAT.CST", 7, "0"}}},
        {"SAMPLE2", {{"KOVAJKN.CAL", 15, "0.3000004,1.5000004"}}, {{"KOVAJKN.CAL", 15, "0.3,1.5"}}},
        // Fs and μ as entered, on landed clay
        {"SAMPLE3",
         {{"KOVAJKN.CAL", 15, "0.3000004,1.5000004"}, {"KOVAJKN.CAL", 154, "0.5000004"}},
         {{"KOVAJKN.CAL", 15, "0.3,1.5"}, {"KOVAJKN.CAL", 154, "0.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const FolderFiles held = run_sample(c.sample, c.held);
        const FolderFiles printed = run_sample(c.sample, c.printed);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(held.size(), printed.size());
        for (const auto& [name, bytes] : printed) {
            ASSERT_EQ(held.count(name), 1u) << name;
            EXPECT_TRUE(held.at(name) == bytes) << name;
        }
        for (const char* page : {"DM006SIJ.PDT", "DM106SIJ.PDT"}) {
            SCOPED_TRACE(page);
            expect_capacities_follow_from_printed_numbers(held.at(page));
        }
    }
}

}  // namespace
