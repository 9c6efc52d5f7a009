#include "engines/common/check_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using kova::test::CurrentFolder;
using kova::test::failure_of;
using kova::test::stream_of;
using kova::test::written;

CheckSummary zero_case() {
    CheckSummary s;
    std::memset(&s, 0, sizeof s);
    return s;
}

TEST(CheckSummaryFile, WritesEightLinesPerCaseWithTheShearLimitRepeated) {
    CheckSummary cases[2] = {zero_case(), zero_case()};
    CheckSummary& n = cases[0];
    n.value[0] = 1.234;
    n.limit[0] = 1.2;
    n.value[1] = 1.099;
    n.limit[1] = 1.1;
    n.flag[1] = 1;
    n.value[2] = 250.5;
    n.limit[2] = -9999.99;
    n.flag[2] = 1;
    n.value[3] = 3;
    n.limit[3] = 4;
    n.value[4] = 5;
    n.limit[4] = 6;
    n.value[5] = 7;
    n.flag[5] = 1;
    n.value[6] = 8;
    n.value[7] = -9.5;
    n.value[8] = -10.25;
    n.limit[5] = 1.5;
    n.flag[6] = 1;
    n.value[9] = 11;
    n.limit[6] = 12;
    n.flag[7] = 1;
    cases[1].value[6] = 9999.999;

    std::string text = written([&](std::FILE* f) { write_check_summary_lines(f, cases); });

    EXPECT_EQ(text,
              "1.234000,1.200000,0\r\n"
              "1.099000,1.100000,1\r\n"
              "250.500000,-9999.990000,1\r\n"
              "3.000000,4.000000,0\r\n"
              "5.000000,6.000000,0\r\n"
              "7.000000,6.000000,1\r\n"
              "8.000000,-9.500000,-10.250000,1.500000,1\r\n"
              "11.000000,12.000000,1\r\n"
              "0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n"
              "9999.999000,0.000000,0.000000,0.000000,0\r\n"
              "0.000000,0.000000,0\r\n");
}

TEST(CheckSummaryFile, WriteCheckSummaryReplacesTheFileInTheCurrentFolder) {
    kova::test::EngineFolder folder;
    folder.put("CAL_ANZ.DAT", std::string(5000, 'x'));
    {
        CurrentFolder current(folder);
        CheckSummary check_summary[2] = {};
        check_summary[1].value[0] = 0.5;
        check_summary[1].flag[0] = 1;
        EXPECT_EQ(write_check_summary(check_summary), 0);
    }

    std::string zero = "0.000000,0.000000,0\r\n";
    std::string case0 =
        zero + zero + zero + zero + zero + zero + "0.000000,0.000000,0.000000,0.000000,0\r\n" + zero;
    std::string case1 = "0.500000,0.000000,1\r\n" + case0.substr(zero.size());
    EXPECT_EQ(folder.read("CAL_ANZ.DAT"), case0 + case1);
}

TEST(CheckSummaryFile, ReadsTheSixteenLinesIntoTheirSlots) {
    // Case 1 also without line ends on its last line.
    std::string text =
        "1.234000,1.200000,0\r\n"
        "1.099000,1.100000,1\r\n"
        "250.500000,-9999.990000,1\r\n"
        "3.000000,4.000000,0\r\n"
        "5.000000,6.000000,0\r\n"
        "7.000000,6.500000,1\r\n"
        "8.000000,-9.500000,-10.250000,1.500000,1\r\n"
        "11.000000,12.000000,1\r\n"
        "0.500000,0.000000,1\n"
        "0.000000,0.000000,0\r\n"
        "0.000000,0.000000,0\r\n"
        "0.000000,0.000000,0\r\n"
        "0.000000,0.000000,0\r\n"
        "0.000000,0.000000,0\r\n"
        "9999.999000,0.000000,0.000000,0.000000,0\r\n"
        "13.000000,14.000000,0";
    CheckSummary cases[2] = {zero_case(), zero_case()};
    std::FILE* f = stream_of(text);
    ASSERT_TRUE(read_check_summary_lines(f, cases));
    std::fclose(f);
    const CheckSummary& n = cases[0];
    EXPECT_EQ(n.value[0], 1.234);
    EXPECT_EQ(n.flag[1], 1);
    EXPECT_EQ(n.limit[2], -9999.99);
    EXPECT_EQ(n.value[5], 7.0);
    EXPECT_EQ(n.limit[4], 6.5);  // the short-wall line's copy is the one kept
    EXPECT_EQ(n.flag[5], 1);
    EXPECT_EQ(n.value[7], -9.5);
    EXPECT_EQ(n.value[8], -10.25);
    EXPECT_EQ(n.limit[5], 1.5);
    EXPECT_EQ(n.flag[6], 1);
    EXPECT_EQ(n.value[9], 11.0);
    EXPECT_EQ(n.limit[6], 12.0);
    EXPECT_EQ(n.flag[7], 1);
    EXPECT_EQ(cases[1].value[0], 0.5);
    EXPECT_EQ(cases[1].flag[0], 1);
    EXPECT_EQ(cases[1].value[6], 9999.999);
    EXPECT_EQ(cases[1].value[9], 13.0);
    EXPECT_EQ(cases[1].limit[6], 14.0);

    // What the writer writes is read back as it was.
    std::string again = written([&](std::FILE* out) { write_check_summary_lines(out, cases); });
    CheckSummary back[2] = {zero_case(), zero_case()};
    f = stream_of(again);
    ASSERT_TRUE(read_check_summary_lines(f, back));
    std::fclose(f);
    EXPECT_EQ(std::memcmp(back, cases, sizeof back), 0);
}

TEST(CheckSummaryFile, AShortOrIncompleteFileIsRefusedAndChangesNothing) {
    std::string line = "1.000000,2.000000,1\r\n";
    std::string pull_out = "1.000000,2.000000,3.000000,4.000000,1\r\n";
    std::string one_case = line + line + line + line + line + line + pull_out + line;
    const std::string damaged[] = {
        one_case + one_case.substr(0, one_case.size() - line.size()),  // fifteen lines
        one_case + line + line + line + line + line + line + "1.000000,2.000000,3.000000,4.000000\r\n" + line,
        "1.000000,2.000000\r\n" + one_case.substr(line.size()) + one_case,
        "",
        // values never computed, a flag that is neither verdict, an item too many
        "nan,1.100000,0\r\n" + one_case.substr(line.size()) + one_case,
        one_case + "1.000000,-inf,0\r\n" + one_case.substr(line.size()),
        "1.000000,2.000000,2\r\n" + one_case.substr(line.size()) + one_case,
        "1.000000,2.000000,0,0\r\n" + one_case.substr(line.size()) + one_case,
    };
    for (const std::string& text : damaged) {
        CheckSummary cases[2] = {zero_case(), zero_case()};
        cases[1].value[2] = 42;
        std::FILE* f = stream_of(text);
        EXPECT_FALSE(read_check_summary_lines(f, cases));
        std::fclose(f);
        EXPECT_EQ(cases[0].value[0], 0.0);
        EXPECT_EQ(cases[1].value[2], 42.0);
    }
}

TEST(CheckSummaryFile, AVerdictOnAValueNeverComputedIsRefusedBeforeTheFileIsWritten) {
    struct Case {
        int load_case;
        bool limit;
        int slot;
        const char* named;
    };
    const Case cases[] = {{0, false, 0, "常時 滑動の安全率"},
                          {1, false, 9, "地震時 内部応力"},
                          {1, true, 2, "地震時 許容支持力 qa"}};
    for (const Case& c : cases) {
        kova::test::InFolder in;
        CheckSummary check_summary[2] = {};
        double& spoilt =
            c.limit ? check_summary[c.load_case].limit[c.slot] : check_summary[c.load_case].value[c.slot];
        spoilt = c.slot == 2 ? -INFINITY : NAN;
        EXPECT_EQ(
            failure_of([&] { write_check_summary(check_summary); }).box(),
            std::string("error: 計算結果ファイル (CAL_ANZ.DAT) の値（") + c.named + "）が計算できません。");
        EXPECT_FALSE(in.folder().exists("CAL_ANZ.DAT"));
    }
}

}  // namespace
