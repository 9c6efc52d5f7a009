#pragma once
// The bearing-capacity factors Nr and Nq of a sandy bearing layer, looked up by friction angle in the
// installed table "sj_keisu" of the program folder.

#include <string>

#include "kova_win/design/user_prompt.h"

namespace kova {

inline constexpr const char* kBearingTableName = "sj_keisu";
inline constexpr const char* kBearingTableReadError = "支持力係数ﾌｧｲﾙ(sj_keisu)が読み込み出来ません。";

// nr and nq come in with the caller's current values. The record whose key is phi truncated toward
// zero gives them; a table that holds records but not that key gives 0 and 0; phi of 40 or more gives
// 114 and 80. A missing or empty table, or one that ends in a partial record before the key is
// found, is reported through `prompt` and leaves nr and nq as they came; false then.
bool GetBearingFactors(const std::string& app_path, double phi, double& nr, double& nq, UserPrompt& prompt);

}  // namespace kova
