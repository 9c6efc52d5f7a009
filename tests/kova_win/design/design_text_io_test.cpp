#include "kova_win/design/design_text_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_test_kit.h"
#include "platform/text_lines.h"
#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/unreadable_files.h"

namespace {

using namespace kova;
using namespace kova::test;

// The readers of the design files, the custom data, the charts and the coefficient table all read
// through read_file_lines: a file in place of which stands something else is not read at all.
TEST(ReadFileLines, RefusesEverythingButARegularFileItMayRead) {
    for (Unreadable u : kEveryUnreadable) {
        SCOPED_TRACE(unreadable_name(u));
        TempFolder dir;
        ASSERT_TRUE(put_unreadable(dir / "F.CSV", u, "1\r\n2\r\n"));
        auto attempt = [&dir] {
            std::vector<std::string> lines = {"before"};
            const bool read = read_file_lines(dir / "F.CSV", lines);
            return std::string(read ? "read " : "refused ") + std::to_string(lines.size());
        };
        const std::string seen = attempt_reading(u, dir.path(), attempt);
        EXPECT_EQ(seen, "refused 0");
    }
}

// The line bound counts a line's bytes without its end, whichever end it has.
TEST(ReadFileLines, TheLineBoundIsTheSameWhateverTheLineEnd) {
    TempFolder dir;
    for (const char* end : {"\n", "\r\n"}) {
        for (std::size_t bytes : {kLongestTextLine, kLongestTextLine + 1}) {
            SCOPED_TRACE(std::to_string(bytes) + (end[0] == '\r' ? " CR LF" : " LF"));
            write_bytes(dir / "F.CSV", std::string("a") + end + std::string(bytes, 'x') + end + "b" + end);
            std::vector<std::string> lines;
            const bool read = read_file_lines(dir / "F.CSV", lines);
            EXPECT_EQ(read, bytes == kLongestTextLine);
            if (read) {
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[1].size(), bytes);
                EXPECT_EQ(lines[2], "b");
            }
        }
    }
}

}  // namespace
