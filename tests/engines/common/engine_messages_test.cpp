// The message routine inside a test process: the run fails with the box, seen as "caption: text" in UTF-8.
#include "engines/common/engine_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using kova::test::cp932;
using kova::test::failure_of;
using kova::test::FailureSeen;

// failure_of runs the call and catches the failure it raises; box() renders it as "caption: text"
// in UTF-8, and the added newline matches the form the expectations are written in.
std::string box_of(std::int32_t code, const std::string& cp932_text) {
    return failure_of([&] { show_error_message(code, cp932_text.c_str()); }).box() + "\n";
}

struct Coded {
    // The code passed to show_error_message.
    std::int32_t code;
    const char* text;  // UTF-8
};

class ErrorMessageTable : public ::testing::TestWithParam<Coded> {};

// For a code in the table the caller's CP932 text is ignored and the table's fixed text is shown,
// converted to UTF-8.
TEST_P(ErrorMessageTable, ShowsTheFixedTextWhateverTheCallerPasses) {
    EXPECT_EQ(box_of(GetParam().code, cp932("無視される")), std::string("error: ") + GetParam().text + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    CodesPassedByTheEngines, ErrorMessageTable,
    ::testing::Values(Coded{3, "(ERROR)-震度の計算でγが 1.0 以下になっています."},
                      Coded{5, "(ERROR)-地表面との交点が検索できません."},
                      Coded{17, "(ERROR)-陸側の土層の標高が逆転しています."},
                      Coded{18, "(ERROR)-海側の土層の標高が逆転しています."},
                      Coded{19, "(ERROR)-陸側の土層内に海底面がありません."},
                      Coded{20, "(ERROR)-陸側の土層内に残留水位がありません."},
                      Coded{21, "(ERROR)-陸側の土層内に地表面天端がありません."},
                      Coded{22, "(ERROR)-海側の土層内に海底面がありません."},
                      Coded{26, "(ERROR)-盛土データの終了位置が地表面天端位置よりも低くなっています."},
                      Coded{27, "(ERROR)-盛土の標高が逆転しています."},
                      // the one text that ends with the ideographic full stop
                      Coded{28, "(ERROR)-上載荷重が重複しています。"},
                      Coded{31, "(ERROR)-上載荷重図印字用データ領域が確保できません."},
                      Coded{32, "(ERROR)-土圧図印字用データ領域が確保できません."},
                      Coded{34, "(ERROR)-寸法線チェック用領域１が確保できません."},
                      Coded{35, "(ERROR)-寸法線チェック用領域２が確保できません."},
                      Coded{36, "(ERROR)-寸法線チェック用領域３が確保できません."},
                      Coded{37, "(ERROR)-寸法線チェック用領域４が確保できません."},
                      Coded{38, "(ERROR)-寸法線チェック用領域５が確保できません."},
                      Coded{57, "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
                      Coded{61, "(ERROR)-粘着力Ｃが－値になりました."},
                      Coded{63, "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました."},
                      Coded{64, "(ERROR)-盛土の土層が検出できません."},
                      Coded{65, "(ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません."},
                      Coded{66, "(ERROR)-盛土の開始ﾚﾍﾞﾙは、最大の地表面ﾚﾍﾞﾙより高い位置にして下さい."}));

// Negative codes, and 81 and 1000, fall back to the caller's text, shown exactly after conversion
// from CP932; the streamed code names the case that fails.
TEST(ShowErrorMessage, CodesOutsideTheTableShowTheCallersTextExactly) {
    const std::string own = "(ERROR)-土圧計算結果ファイル(DAT_PRN.DAT)がオープンできません.";
    for (std::int32_t code : {-1, 81, 1000, -80}) {
        EXPECT_EQ(box_of(code, cp932(own)), "error: " + own + "\n") << code;
    }
}

// Code 0 is not among the listed cases, yet it still falls in the table, so the box starts with a
// table text's prefix and never holds the caller's words; rfind from position 0 tests the prefix.
TEST(ShowErrorMessage, UnlistedTableCodesStillShowATableTextNotTheCallers) {
    std::string err = box_of(0, cp932("呼び出し側"));
    EXPECT_EQ(err.rfind("error: (ERROR)-", 0), 0u) << err;
    EXPECT_EQ(err.find("呼び出し側"), std::string::npos);
}

// A table code needs no text argument; the failure is marked as a box and carries the error style.
// A code outside the table shows the caller's text instead.
TEST(ShowErrorMessage, FailsTheRunWithTheBoxOfTheCodeOrOfTheCallersText) {
    FailureSeen coded = failure_of([] { show_error_message(28); });
    EXPECT_EQ(coded.box(), "error: (ERROR)-上載荷重が重複しています。");
    EXPECT_EQ(coded.shown, EngineFailure::Shown::box);
    EXPECT_EQ(coded.style, kova::MB_OK | kova::MB_ICONERROR);  // 16 in the pipe record
    const std::string own = cp932("(ERROR)-土層数が正しくありません.");
    EXPECT_EQ(failure_of([&] { show_error_message(-1, own.c_str()); }).box(),
              "error: (ERROR)-土層数が正しくありません.");
}

// Zero and negative counts leave the buffer untouched; 65000 clears indices 0 through 64999 and
// stops before index 65000, which the two spare bytes let the test check.
TEST(ZeroClear, ClearsExactlyTheCountAndNothingForZeroOrLess) {
    std::vector<unsigned char> buffer(65002, 0xAB);
    zero_clear(buffer.data(), 0);
    zero_clear(buffer.data(), -5);
    EXPECT_EQ(buffer[0], 0xAB);
    zero_clear(buffer.data(), 65000);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[64999], 0);
    EXPECT_EQ(buffer[65000], 0xAB);
}

// A count of 65001, one over the limit, is refused before any byte is written, and the failure
// goes to the console rather than a box. The buffer is as large as the count asked for, so an
// untouched first byte shows the clear never started.
TEST(ZeroClear, AboveTheLimitFailsTheRunWithItsMessageOnTheConsoleAndLeavesTheBuffer) {
    std::vector<unsigned char> buffer(65001, 0xAB);
    FailureSeen failure = failure_of([&] { zero_clear(buffer.data(), 65001); });
    EXPECT_EQ(failure.shown, EngineFailure::Shown::console);
    EXPECT_EQ(failure.text, "(ERROR)-配列の０クリアーで　n  が大きすぎます.");
    EXPECT_EQ(buffer[0], 0xAB);
}

}  // namespace
