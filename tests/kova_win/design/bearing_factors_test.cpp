/*
 * Checks GetBearingFactors, which looks an angle up in the fixed-width table file sj_keisu of a
 * folder. It hands Nr and Nq back through references and reports a bad file through the prompt.
 * The tests write tables into a temporary folder and call the function through lookup. The last
 * test reads the table installed with the program and checks it against the bearing capacity
 * formulas.
 */
#include "kova_win/design/bearing_factors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design_test_kit.h"
#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/unreadable_files.h"

namespace {

using namespace kova;
using namespace kova::test;

// Records of 18 bytes: key 4, Nr 8, Nq 4 + CR LF.
const std::string kTable =
    "PHI     NR  NQ\r\n"
    "  20    2.8710.7\r\n"
    "  35   41.0633.3\r\n"
    "  40   93.6964.2\r\n";

struct Lookup {
    bool ok;
    double nr, nq;
};

Lookup lookup(const TempFolder& dir, double phi, RecordingPrompt& prompt) {
    // -5 and -6 are values the reader never writes, so a test can tell which outputs it left
    // alone.
    Lookup r{false, -5, -6};
    r.ok = GetBearingFactors(dir.path().string(), phi, r.nr, r.nq, prompt);
    return r;
}

TEST(BearingFactors, LooksUpTheRecordOfTheWholeAngle) {
    TempFolder dir;
    write_bytes(dir / "sj_keisu", kTable);
    // Keys are whole angles. From 40 up the result is 114 and 80 whatever the table holds,
    // although the table's record for 40 says 93.69 and 64.2.
    const struct {
        double phi;
        double nr, nq;
    } cases[] = {
        {35.9, 41.06, 33.3}, {20, 2.87, 10.7},  // truncated toward zero
        {12, 0, 0},                             // no such key: the last record read leaves 0
        {40, 114, 80},       {40.5, 114, 80},  {52, 114, 80},
    };
    for (const auto& c : cases) {
        RecordingPrompt prompt;
        Lookup r = lookup(dir, c.phi, prompt);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.nr, c.nr) << c.phi;
        EXPECT_EQ(r.nq, c.nq) << c.phi;
        EXPECT_TRUE(prompt.boxes.empty());
    }
}

TEST(BearingFactors, ANegativeAngleIsTruncatedToZero) {
    TempFolder dir;
    write_bytes(dir / "sj_keisu", "h\r\n   0    0.00 1.0\r\n   1    9.99 9.9\r\n");
    RecordingPrompt prompt;
    // -0.5 goes toward zero, to key 0, which matches the first record.
    Lookup r = lookup(dir, -0.5, prompt);
    EXPECT_EQ(r.nr, 0);
    EXPECT_EQ(r.nq, 1.0);
}

TEST(BearingFactors, AHeaderAloneLeavesTheValuesUnlessTheAngleIs40OrMore) {
    TempFolder dir;
    write_bytes(dir / "sj_keisu", "PHI     NR  NQ\r\n");
    RecordingPrompt prompt;
    // No record is read, so an angle below 40 succeeds but writes nothing.
    Lookup r = lookup(dir, 30, prompt);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.nr, -5);
    EXPECT_EQ(r.nq, -6);
    r = lookup(dir, 41, prompt);
    EXPECT_EQ(r.nr, 114);
    EXPECT_EQ(r.nq, 80);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST(BearingFactors, AMissingOrTruncatedTableIsReportedAndChangesNothing) {
    TempFolder dir;
    // Dropping 7 bytes leaves 11 bytes of the last 18-byte record: the key 40 and part of Nr.
    const std::string cut = kTable.substr(0, kTable.size() - 7);  // the last record loses its end
    const struct {
        const char* name;
        bool exists;
        std::string bytes;
        double phi;
    } cases[] = {{"missing", false, "", 30},
                 {"empty", true, "", 30},
                 {"truncated", true, cut, 40},
                 {"truncated, no key", true, cut, 30}};
    for (const auto& c : cases) {
        // Removed first, so the missing case finds no file left by an earlier case.
        fs::remove(dir / "sj_keisu");
        if (c.exists) write_bytes(dir / "sj_keisu", c.bytes);
        RecordingPrompt prompt;
        Lookup r = lookup(dir, c.phi, prompt);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.nr, -5) << c.name;
        EXPECT_EQ(r.nq, -6) << c.name;
        ASSERT_EQ(prompt.boxes.size(), 1u) << c.name;
        EXPECT_EQ(prompt.boxes[0].text, "支持力係数ﾌｧｲﾙ(sj_keisu)が読み込み出来ません。");
        EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
    // A key found before the cut is still good; trailing blank lines are no partial record.
    write_bytes(dir / "sj_keisu", cut);
    RecordingPrompt prompt;
    Lookup r = lookup(dir, 35, prompt);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.nr, 41.06);
    write_bytes(dir / "sj_keisu", kTable + "\r\n");
    r = lookup(dir, 39, prompt);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.nr, 0);
    EXPECT_TRUE(prompt.boxes.empty());
}

// A folder (which made the reader abort), a FIFO, an endless or empty device (an endless one was read
// without end) and a file that may not be read: each is reported at once and changes nothing.
TEST(BearingFactors, ATableThatIsNoRegularFileOrCannotBeReadIsReportedAtOnce) {
    for (Unreadable u : kEveryUnreadable) {
        SCOPED_TRACE(unreadable_name(u));
        TempFolder dir;
        ASSERT_TRUE(put_unreadable(dir / "sj_keisu", u, kTable));
        // Folding the result, both values and every box text into one string lets a single
        // comparison cover them all; std::to_string prints -5 as -5.000000.
        auto attempt = [&dir] {
            RecordingPrompt prompt;
            Lookup r = lookup(dir, 35, prompt);
            std::string seen = std::string(r.ok ? "ok" : "refused") + " " + std::to_string(r.nr) + " " +
                               std::to_string(r.nq);
            for (const auto& box : prompt.boxes) seen += " / " + box.text;
            return seen;
        };
        const std::string seen = attempt_reading(u, dir.path(), attempt);
        EXPECT_EQ(seen, "refused -5.000000 -6.000000 / 支持力係数ﾌｧｲﾙ(sj_keisu)が読み込み出来ません。");
    }
}

TEST(BearingFactors, TheInstalledSampleFollowsTheFormulas) {
    RecordingPrompt prompt;
    double nr = -1, nq = -1;
    ASSERT_TRUE(GetBearingFactors(KOVA_PROGRAM_FOLDER, 30, nr, nq, prompt));
    // Nq = e^(π tan 30°) tan²(60°) = 18.40, Nr = (Nq − 1) tan 42° = 15.67
    const double pi = std::acos(-1.0);
    // At 30°, tan²(45° + 15°) = tan²60° is 3, so the factor is written as a constant; e^(π tan
    // 30°) is about 6.13.
    const double expected_nq = std::exp(pi * std::tan(pi / 6)) * 3.0;
    // 42° is 1.4 times the 30° angle.
    const double expected_nr = (expected_nq - 1) * std::tan(42 * pi / 180);
    // Nq sits in four bytes with one decimal, so half of 0.1 is allowed; Nr has two decimals and
    // is held to 0.005.
    EXPECT_NEAR(nq, expected_nq, 0.05);
    EXPECT_NEAR(nr, expected_nr, 0.005);
    EXPECT_NEAR(expected_nq, 18.40, 0.005);
}

}  // namespace
