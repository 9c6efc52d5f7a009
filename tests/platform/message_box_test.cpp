/*
 * Checks the one-line text record of a message box: the tab-separated fields it writes, and the
 * parser that gives back the text, caption and style.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "platform/cp932_codec.h"

namespace {
using namespace kova;

TEST(MessageBoxRecord, EscapesLineBreaksAndParsesBack) {
    std::string text = cp932_from_utf8("一行目\n二行目ソ");
    std::string line = message_box_record(text, "error", MB_OK | MB_ICONERROR);
    EXPECT_EQ(line, "MSGBOX\t16\terror\t" + cp932_from_utf8("一行目\\n二行目ソ"));

    std::string t, c;
    unsigned style = 0;
    // A trailing CR, as a line read from a CRLF file may carry, is still accepted.
    ASSERT_TRUE(parse_message_box_record(line + "\r", t, c, style));
    EXPECT_EQ(t, text);
    EXPECT_EQ(c, "error");
    EXPECT_EQ(style, 16u);
}

TEST(MessageBoxRecord, ATrailByteBackslashIsNotTakenForAnEscape) {
    // "ソ" is 0x83 0x5C: its trail byte followed by "n" must stay two characters
    std::string text = cp932_from_utf8("ソn");
    std::string t, c;
    unsigned style = 0;
    ASSERT_TRUE(parse_message_box_record(message_box_record(text, "waring", MB_YESNO), t, c, style));
    EXPECT_EQ(t, text);
    EXPECT_EQ(style, static_cast<unsigned>(MB_YESNO));
}

TEST(MessageBoxRecord, RejectsOtherLines) {
    std::string t, c;
    unsigned style = 0;
    // Refused: an empty line, a line without the MSGBOX prefix, the prefix alone, a style that is
    // no number, and a missing text field.
    for (const char* line : {"", "console text", "MSGBOX\t", "MSGBOX\tx\terror\ttext", "MSGBOX\t16\terror"})
        EXPECT_FALSE(parse_message_box_record(line, t, c, style)) << line;
}

}  // namespace
