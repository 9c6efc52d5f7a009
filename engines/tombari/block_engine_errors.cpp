/*
 * Builds the message of each block-engine fatal error and hands it to engine_fatal, shown as an
 * error box with an OK button. Each message puts the block name in 《》, then the quantity, step or
 * item, then a fixed ending.
 */
#include "engines/tombari/block_engine_errors.h"

#include <string>

#include "engines/common/engine_frame.h"

namespace kova::engine {

void fail_uncomputable(const char* block_name, const char* quantity) {
    std::string text = std::string("《") + block_name + "》 " + quantity + "が計算できません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

void fail_beyond_bound(const char* block_name, const char* step) {
    std::string text = std::string("《") + block_name + "》 " + step + "：点の数が上限を超えます。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

void fail_invalid_item(const char* block_name, const char* item) {
    std::string text = std::string("《") + block_name + "》 " + item + "が正しくありません。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace kova::engine
