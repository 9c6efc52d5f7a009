#pragma once

namespace kova::engine {

// The block engine's own fatal errors: each shows one "error" box and ends the run with exit code 1.

// A value of the block that cannot be computed (a zero divisor); names the block and the quantity.
[[noreturn]] void fail_uncomputable(const char* block_name, const char* quantity);

// A bounded list that the block's geometry would overrun; names the block and the step.
[[noreturn]] void fail_beyond_bound(const char* block_name, const char* step);

// A value of the block's data outside the range the block can be computed with; names the block and the
// item.
[[noreturn]] void fail_invalid_item(const char* block_name, const char* item);

}  // namespace kova::engine
