#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_kit/test_bytes.h"

namespace {
using namespace kova;
using kova::test::stream_of;
using kova::test::written;

TEST(LineReader, StripsCrLfAndLfAndAcceptsALastLineWithoutEnd) {
    std::FILE* f = stream_of("a\r\nb\n\r\nlast");
    LineReader r(f);
    std::string line;
    std::vector<std::pair<std::string, bool>> got;
    while (r.next(line)) got.emplace_back(line, r.last_had_end());
    std::fclose(f);
    std::vector<std::pair<std::string, bool>> want{{"a", true}, {"b", true}, {"", true}, {"last", false}};
    EXPECT_EQ(got, want);
}

// Every CR just before the LF is the line's end, as are the CRs ending a last line; a CR elsewhere is a
// byte of the line, kept as it stands.
TEST(LineReader, ARunOfCrsBeforeTheLfIsTheLineEndAndNoOtherCr) {
    std::FILE* f = stream_of("name\r\r\n1,2\r\r\r\na\rb\r\n\rc\n\r\r\nlast\r\r");
    LineReader r(f);
    std::string line;
    std::vector<std::pair<std::string, bool>> got;
    while (r.next(line)) got.emplace_back(line, r.last_had_end());
    std::fclose(f);
    std::vector<std::pair<std::string, bool>> want{{"name", true}, {"1,2", true}, {"a\rb", true},
                                                   {"\rc", true},  {"", true},    {"last", false}};
    EXPECT_EQ(got, want);
}

TEST(LineReader, ReadsALongLineWholeSoLaterLinesStayInStep) {
    std::string long_line(1000, 'x');
    std::FILE* f = stream_of(long_line + "\r\nnext\r\n");
    LineReader r(f);
    std::string line;
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, long_line);
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(r.next(line));
    std::fclose(f);
}

TEST(LineReader, StopsOnALineBeyondTheBoundInsteadOfReadingItToItsEnd) {
    std::string fits(kLongestTextLine, 'x');
    std::FILE* f = stream_of(fits + "\r\n" + std::string(3 * kLongestTextLine, 'y') + "\r\nafter\r\n");
    LineReader r(f);
    std::string line;
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line.size(), kLongestTextLine);
    EXPECT_FALSE(r.overlong());
    EXPECT_FALSE(r.next(line));
    EXPECT_TRUE(r.overlong());
    EXPECT_TRUE(line.empty());
    // Only just past the bound was read, and nothing more is.
    EXPECT_LE(std::ftell(f), static_cast<long>(2 * kLongestTextLine + 4));
    EXPECT_FALSE(r.next(line));
    std::fclose(f);

    // Nor a run of CRs, which ends a line only once an LF or the end of the file comes.
    f = stream_of(std::string(3 * kLongestTextLine, '\r') + "\nafter\r\n");
    LineReader crs(f);
    EXPECT_FALSE(crs.next(line));
    EXPECT_TRUE(crs.overlong());
    EXPECT_LE(std::ftell(f), static_cast<long>(kLongestTextLine + 2));
    std::fclose(f);
}

// The bound counts the line's bytes without its end, whichever end it has.
TEST(LineReader, TheBoundIsTheSameForEveryLineEnd) {
    struct Case {
        std::size_t bytes;
        const char* end;
        bool accepted;
    };
    const Case cases[] = {
        {kLongestTextLine, "\n", true},
        {kLongestTextLine, "\r\n", true},
        {kLongestTextLine, "", true},
        {kLongestTextLine + 1, "\n", false},
        {kLongestTextLine + 1, "\r\n", false},
        {kLongestTextLine + 1, "", false},
        {kLongestTextLine, "\r\r\n", true},
        {kLongestTextLine + 1, "\r\r\n", false},
        // A CR inside the line is one of its bytes.
        {kLongestTextLine, "\rz\n", false},
        {kLongestTextLine - 1, "\r\rz\n", false},
    };
    for (const Case& c : cases) {
        std::string end_name;
        for (const char* e = c.end; *e; ++e) end_name += *e == '\r' ? " CR" : *e == '\n' ? " LF" : " z";
        SCOPED_TRACE(std::to_string(c.bytes) + (end_name.empty() ? " none" : end_name));
        // A line without an end is the last of its file.
        std::FILE* f = stream_of(std::string(c.bytes, 'x') + c.end + (c.end[0] ? "next\r\n" : ""));
        LineReader r(f);
        std::string line;
        EXPECT_EQ(r.next(line), c.accepted);
        EXPECT_EQ(r.overlong(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(line.size(), c.bytes);
            EXPECT_EQ(line.find_first_not_of('x'), std::string::npos);
            EXPECT_EQ(r.next(line), c.end[0] != '\0');
        }
        std::fclose(f);
    }
}

TEST(WriteLine, EndsEveryLineWithCrLf) {
    EXPECT_EQ(written([](std::FILE* f) {
                  EXPECT_TRUE(write_line(f, "abc"));
                  EXPECT_TRUE(write_line(f, ""));
              }),
              "abc\r\n\r\n");
}

}  // namespace
