#include "kova_win/mainwin/run_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/kova_win/design/design_test_kit.h"

namespace kova::test {
namespace {

TEST(RunState, TheStopFileNamesOneEngineOnItsOnlyLine) {
    TempFolder folder;
    EXPECT_FALSE(LastRunStop(folder.path()).has_value());
    ASSERT_TRUE(MarkEngineStarting(folder.path(), "HEMIRON"));
    std::optional<RunStop> stop = LastRunStop(folder.path());
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->engine, "HEMIRON");
    EXPECT_EQ(stop->position, 4);

    struct Case {
        const char* what;
        std::string bytes;
        std::string engine;
    };
    const Case cases[] = {
        {"LF alone, the last line without an end", "QUESTAL", "QUESTAL"},
        {"an empty file", "", ""},
        {"a name the chain does not have", "KOVA_WIN\r\n", ""},
        {"a name with a blank after it", "TOMBARI \r\n", ""},
        {"a second line", "TOMBARI\r\nDORIVEX\r\n", ""},
        {"an empty line after it", "TOMBARI\r\n\r\n", ""},
        {"a NUL after the name", std::string("TOMBARI\0\r\n", 10), ""},
        {"a first line beyond any line", std::string(70 * 1024, 'Z') + "\r\n", ""},
    };
    for (const Case& c : cases) {
        write_bytes(folder / kRunStateFile, c.bytes);
        stop = LastRunStop(folder.path());
        ASSERT_TRUE(stop.has_value()) << c.what;
        EXPECT_EQ(stop->engine, c.engine) << c.what;
        EXPECT_EQ(RunStopText(*stop), c.engine.empty() ? "前回の計算は途中で中断しました。"
                                                       : "前回の計算は " + c.engine + " で中断しました。")
            << c.what;
    }

    // A folder in the file's place is a stop of an unknown engine, not a finished run.
    fs::remove(folder / kRunStateFile);
    fs::create_directory(folder / kRunStateFile);
    stop = LastRunStop(folder.path());
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->engine, "");
}

// The results, print and eccentric commands each read the file: one of hundreds of megabytes costs no
// more than its first line.
TEST(RunState, AHugeStopFileIsReadNoFurtherThanItsFirstLine) {
    TempFolder folder;
    {
        std::ofstream out(folder / kRunStateFile, std::ios::binary);
        out << "DORIVEX\r\n";
    }
    fs::resize_file(folder / kRunStateFile, 400u << 20);  // sparse: no disk taken
    const auto start = std::chrono::steady_clock::now();
    std::optional<RunStop> stop;
    for (int k = 0; k < 3; ++k) stop = LastRunStop(folder.path());
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->engine, "");  // what follows the name makes the file damaged
    EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
}  // namespace kova::test
