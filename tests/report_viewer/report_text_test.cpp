#include "report_viewer/report_text.h"

#include <gtest/gtest.h>

#include "tests/engine_kit/engine_kit.h"

namespace kova::report {
namespace {
using test::cp932;

TEST(DrawingText, ShiftsRunToTheNextBlankApostropheOrEnd) {
    // "ｗ" (two bytes) with a lowered index, "m" with a raised 2 at the end of the text
    const TextRuns runs = drawing_text_runs(cp932("ｗ\\D1 = 2.50 kN/m\\U2"));
    const TextRuns expected = {{"ｗ", 2, 0}, {"1", 1, -1}, {" = 2.50 kN/m", 12, 0}, {"2", 1, 1}};
    EXPECT_EQ(runs, expected);

    EXPECT_EQ(drawing_text_runs(cp932("P\\Da' x")), (TextRuns{{"P", 1, 0}, {"a", 1, -1}, {"' x", 3, 0}}));
    EXPECT_EQ(drawing_text_runs(""), TextRuns{});
}

TEST(DrawingText, ABackslashTrailByteIsNoShift) {
    // "表" is 0x95 0x5C and "ソ" 0x83 0x5C: their second byte is the backslash's code
    const std::string text = cp932("表D ソU");
    ASSERT_EQ(text[1], '\\');
    EXPECT_EQ(drawing_text_runs(text), (TextRuns{{"表D ソU", 7, 0}}));
}

TEST(FormText, SubscriptSuperscriptAndClose) {
    EXPECT_EQ(form_text_runs("W$SV$Z"), (TextRuns{{"W", 1, 0}, {"V", 1, -1}}));
    EXPECT_EQ(form_text_runs(cp932("m$U3$Z (kN)")), (TextRuns{{"m", 1, 0}, {"3", 1, 1}, {" (kN)", 5, 0}}));
    // a "$" before any other letter is kept
    EXPECT_EQ(form_text_runs("$5"), (TextRuns{{"$5", 2, 0}}));
    // a lowered run counts at its reduced size: 1 + 0.65 + 5
    EXPECT_DOUBLE_EQ(runs_cells(form_text_runs(cp932("m$S3$Z (kN)"))), 1 + kShiftedSize + 5);
}

TEST(DisplayText, DamagedBytesAndControlCharactersNeverReachAPage) {
    EXPECT_EQ(display_text(std::string("a\tb\x01") + "c"), "a b?c");
    EXPECT_EQ(display_text(cp932("㎡－ｱ")), "㎡－ｱ");                    // code page 932, not strict JIS
    EXPECT_EQ(display_text(std::string("x\x81")), "x?");                 // a lead byte cut off at the end
    EXPECT_EQ(own_text_runs("図「A」"), (TextRuns{{"図「A」", 7, 0}}));  // measured in code-page-932 bytes
}

}  // namespace
}  // namespace kova::report
