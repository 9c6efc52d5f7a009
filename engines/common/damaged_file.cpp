/*
 * Builds the damaged-file message and ends the engine with it.
 */
#include "engines/common/damaged_file.h"

#include "engines/common/engine_frame.h"

namespace kova::engine {

std::string damaged_file_text(const char* file, long line) {
    std::string text = std::string(file) + " の内容が正しくありません。";
    // A line of 0 or below is unknown and leaves the second line out.
    if (line > 0) text += "\n（" + std::to_string(line) + " 行目）";
    return text;
}

void fail_damaged_file(const char* file, long line) {
    engine_fatal(damaged_file_text(file, line).c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace kova::engine
