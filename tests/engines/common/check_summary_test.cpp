/*
 * These tests check that write_check_summary writes CAL_ANZ.DAT in the current folder from a
 * two-element CheckSummary array, one element per load case. A longer existing file is replaced
 * outright. A NaN or negative-infinite value or limit is refused with a message naming the load
 * case and the quantity, and in that case no file is left behind.
 */
#include "engines/common/check_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova;
using namespace kova::engine;

namespace {
using kova::test::CurrentFolder;
using kova::test::failure_of;

TEST(CheckSummaryFile, WriteCheckSummaryReplacesTheFileInTheCurrentFolder) {
    kova::test::EngineFolder folder;
    // The 5000-byte stale file shows that the write truncates rather than overwrites in place.
    folder.put("CAL_ANZ.DAT", std::string(5000, 'x'));
    {
        CurrentFolder current(folder);
        CheckSummary check_summary[2] = {};
        check_summary[1].value[kSlidingValue] = 0.5;
        check_summary[1].flag[kSlidingRow] = 1;
        write_check_summary(check_summary);
    }

    std::string zero = "0.000000,0.000000,0\r\n";
    // Each load case takes eight CRLF lines with six decimals per value, and the seventh line
    // carries four values. Case 1 differs from case 0 only in its first line, where the 0.5 value
    // and the flag of 1 land.
    std::string case0 =
        zero + zero + zero + zero + zero + zero + "0.000000,0.000000,0.000000,0.000000,0\r\n" + zero;
    std::string case1 = "0.500000,0.000000,1\r\n" + case0.substr(zero.size());
    EXPECT_EQ(folder.read("CAL_ANZ.DAT"), case0 + case1);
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
        // A fresh folder for each case means the existence check below sees only this call.
        kova::test::InFolder in;
        CheckSummary check_summary[2] = {};
        double& spoilt =
            c.limit ? check_summary[c.load_case].limit[c.slot] : check_summary[c.load_case].value[c.slot];
        // Slot 2 gets negative infinity and the other slots get NaN, so both kinds of non-finite
        // value are exercised.
        spoilt = c.slot == 2 ? -INFINITY : NAN;
        EXPECT_EQ(
            failure_of([&] { write_check_summary(check_summary); }).box(),
            std::string("error: 計算結果ファイル (CAL_ANZ.DAT) の値（") + c.named + "）が計算できません。");
        EXPECT_FALSE(in.folder().exists("CAL_ANZ.DAT"));
    }
}

}  // namespace
