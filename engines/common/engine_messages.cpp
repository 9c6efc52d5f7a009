/*
 * Turns error codes into the texts of failure boxes and guards a bounded byte clear.
 * error_message_text picks the text, and show_error_message throws it as a box with the error
 * icon. zero_clear fails on the console instead of clearing an oversized count.
 */
#include "engines/common/engine_messages.h"

#include <cstring>

#include "engines/common/engine_failure.h"
#include "engines/common/form_text.h"
#include "platform/message_box.h"

namespace kova::engine {

namespace {

struct CodedMessage {
    std::int32_t code;
    const char* text;
};

// The codes that the engines of this system pass; the others of 0 to 80 belong to calculations that
// are not part of it.
constexpr CodedMessage kErrorMessageTable[] = {
    {3, "(ERROR)-震度の計算でγが 1.0 以下になっています."},
    {5, "(ERROR)-地表面との交点が検索できません."},
    {17, "(ERROR)-陸側の土層の標高が逆転しています."},
    {18, "(ERROR)-海側の土層の標高が逆転しています."},
    {19, "(ERROR)-陸側の土層内に海底面がありません."},
    {20, "(ERROR)-陸側の土層内に残留水位がありません."},
    {21, "(ERROR)-陸側の土層内に地表面天端がありません."},
    {22, "(ERROR)-海側の土層内に海底面がありません."},
    {26, "(ERROR)-盛土データの終了位置が地表面天端位置よりも低くなっています."},
    {27, "(ERROR)-盛土の標高が逆転しています."},
    {28, "(ERROR)-上載荷重が重複しています。"},
    {31, "(ERROR)-上載荷重図印字用データ領域が確保できません."},
    {32, "(ERROR)-土圧図印字用データ領域が確保できません."},
    {34, "(ERROR)-寸法線チェック用領域１が確保できません."},
    {35, "(ERROR)-寸法線チェック用領域２が確保できません."},
    {36, "(ERROR)-寸法線チェック用領域３が確保できません."},
    {37, "(ERROR)-寸法線チェック用領域４が確保できません."},
    {38, "(ERROR)-寸法線チェック用領域５が確保できません."},
    {57, "(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました."},
    {61, "(ERROR)-粘着力Ｃが－値になりました."},
    {63, "(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました."},
    {64, "(ERROR)-盛土の土層が検出できません."},
    {65, "(ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません."},
    {66, "(ERROR)-盛土の開始ﾚﾍﾞﾙは、最大の地表面ﾚﾍﾞﾙより高い位置にして下さい."},
};

// Codes 0 to this value are table codes; those not listed fall back to a generic text carrying the
// number.
constexpr std::int32_t kLastTableCode = 80;
constexpr std::int32_t kLargestClear = 65000;

}  // namespace

std::string error_message_text(std::int32_t code, const char* text) {
    // Out-of-range codes, -1 among them, show the caller's text; a null text becomes the empty
    // string.
    if (code < 0 || code > kLastTableCode) return text ? text : "";
    for (const CodedMessage& m : kErrorMessageTable) {
        if (m.code == code) return m.text;
    }
    // A code in range but absent from the table, say 40, shows the generic text formatted with 40,
    // and the caller's text is ignored.
    return data_text("(ERROR)-エラーコード %d.", static_cast<int>(code));
}

void show_error_message(std::int32_t code, const char* text) {
    throw EngineFailure(error_message_text(code, text), "error", kova::MB_OK | kova::MB_ICONERROR);
}

void zero_clear(void* buffer, std::int32_t count) {
    if (count > kLargestClear) {
        // The failure goes to the console without a key wait, before any byte is touched.
        throw EngineFailure::on_console("(ERROR)-配列の０クリアーで　n  が大きすぎます.", false);
    }
    // A count of zero or less clears nothing, so negative counts never reach memset.
    if (count > 0) std::memset(buffer, 0, static_cast<std::size_t>(count));
}

}  // namespace kova::engine
