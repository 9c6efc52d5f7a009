/*
 * Checks that run_clock_now takes its instant from SOURCE_DATE_EPOCH, read as UTC, when that
 * variable holds a plain count of seconds, and reads the real clock otherwise.
 */
#include "platform/run_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

TEST(RunClock, SourceDateEpochGivesThatInstantInUtc) {
    setenv("SOURCE_DATE_EPOCH", "951782400", 1);  // 2000-02-29 00:00:00 UTC
    kova::RunStamp s = kova::run_clock_now();
    EXPECT_EQ(s.year, 2000);
    EXPECT_EQ(s.month, 2);
    EXPECT_EQ(s.day, 29);
    EXPECT_EQ(s.hour, 0);
    setenv("SOURCE_DATE_EPOCH", "1143190807", 1);
    s = kova::run_clock_now();
    EXPECT_EQ((std::array<int, 6>{s.year, s.month, s.day, s.hour, s.minute, s.second}),
              (std::array<int, 6>{2006, 3, 24, 9, 0, 7}));
    unsetenv("SOURCE_DATE_EPOCH");
}

TEST(RunClock, WithoutOrWithAMalformedEpochReadsTheClock) {
    for (const char* v : {"", "12abc", "-5"}) {
        setenv("SOURCE_DATE_EPOCH", v, 1);
        kova::RunStamp s = kova::run_clock_now();
        // Only a year no earlier than 2024 is checked, because the real clock's reading varies
        // from run to run.
        EXPECT_GE(s.year, 2024) << v;
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
