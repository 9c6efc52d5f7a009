/*
 * Checks the conversions between UTF-8 and code page 932 in both directions, and the clipping that
 * cuts code page 932 text to a byte bound without ending on half of a two-byte character.
 */
#include "platform/cp932_codec.h"

#include <gtest/gtest.h>

#include "platform/cp932_clip.h"

namespace {
using namespace kova;

TEST(Cp932Codec, RoundTripsTheCodePageExtensionsAndHalfWidthKana) {
    struct {
        const char* utf8;
        std::string bytes;
    } cases[] = {
        {"㎡", "\x87\x75"},
        {"－", "\x81\x7C"},
        {"ｱｲｳﾞ", "\xB1\xB2\xB3\xDE"},
        {"ソ", "\x83\x5C"},
        {"①", "\x87\x40"},
        {"～", "\x81\x60"},
        {"kN/㎡ ", "kN/\x87\x75 "},
        {"〈常  時〉", "\x81\x71\x8F\xED\x20\x20\x8E\x9E\x81\x72"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp932_from_utf8(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(utf8_from_cp932(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp932Codec, RefusesWhatTheOtherSideCannotHold) {
    EXPECT_THROW(cp932_from_utf8("😀"), CodecError);
    EXPECT_THROW(utf8_from_cp932("\x81"), CodecError);  // a lead byte without its trail
    // The lenient decoder puts a "?" in place of the byte it cannot decode instead of throwing.
    EXPECT_EQ(utf8_from_cp932_lenient("a\xFF"
                                      "b"),
              "a?b");
}

TEST(Cp932Clip, NeverSplitsADoubleByteCharacter) {
    std::string text = cp932_from_utf8("ab改良体");  // 2 + 3 * 2 bytes
    EXPECT_EQ(clip_cp932(text, 8), text);
    // Bytes 6 and 7 hold the last character, so a bound of 7 keeps only 6.
    EXPECT_EQ(clip_cp932(text, 7), text.substr(0, 6));
    EXPECT_EQ(clip_cp932(text, 3), "ab");
    EXPECT_EQ(clip_cp932(text, 0), "");
    EXPECT_EQ(clip_cp932(cp932_from_utf8("ｱｲｳ"), 2), cp932_from_utf8("ｱｲ"));

    char room[6];
    // Six bytes of room take at most five bytes and the terminator; the third character would need
    // bytes 4 and 5 of that five-byte limit, so four bytes are kept.
    copy_into_room(room, sizeof room, text);
    EXPECT_STREQ(room, "ab\x89\xFC");
    copy_into_room(room, sizeof room, std::string(64, ' '));
    EXPECT_STREQ(room, "     ");
}

}  // namespace
