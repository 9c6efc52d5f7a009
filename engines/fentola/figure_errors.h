#pragma once

namespace kova::engine {

// FENTOLA's own fatal errors: one "error" box, then exit code 1.

// A bounded list that a block's geometry would overrun; names the block and the step.
[[noreturn]] void fail_figure_bound(const char* block_name, const char* step);

}  // namespace kova::engine
