/*
 * Joins the block name in 《》, the step and a fixed point-count message, then ends the run through
 * engine_fatal with an error box.
 */
#include "engines/fentola/figure_errors.h"

#include <string>

#include "engines/common/engine_frame.h"

namespace kova::engine {

void fail_figure_bound(const char* block_name, const char* step) {
    const std::string text = std::string("《") + block_name + "》 " + step + "：点の数が上限を超えます。";
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

}  // namespace kova::engine
