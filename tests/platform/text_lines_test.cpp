#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace kova;

std::FILE* file_with(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

TEST(LineReader, StripsCrLfAndLfAndAcceptsALastLineWithoutEnd) {
    std::FILE* f = file_with("a\r\nb\n\r\nlast");
    LineReader r(f);
    std::string line;
    std::vector<std::pair<std::string, bool>> got;
    while (r.next(line)) got.emplace_back(line, r.last_had_end());
    std::fclose(f);
    std::vector<std::pair<std::string, bool>> want{{"a", true}, {"b", true}, {"", true}, {"last", false}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(r.lines_read(), 4);
}

TEST(LineReader, ReadsALongLineWholeSoLaterLinesStayInStep) {
    std::string long_line(1000, 'x');
    std::FILE* f = file_with(long_line + "\r\nnext\r\n");
    LineReader r(f);
    std::string line;
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, long_line);
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(r.next(line));
    std::fclose(f);
}

TEST(WriteLine, EndsEveryLineWithCrLf) {
    std::FILE* f = std::tmpfile();
    EXPECT_TRUE(write_line(f, "abc"));
    EXPECT_TRUE(write_line(f, ""));
    std::rewind(f);
    char buf[16] = {};
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "abc\r\n\r\n");
}

}  // namespace
