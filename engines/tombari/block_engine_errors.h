#pragma once
// The block engine's own fatal errors: each shows one "error" box and ends the run with exit code 1.

// A value of the block that cannot be computed (a zero divisor); names the block and the quantity.
[[noreturn]] void fail_uncomputable(const char* block_name, const char* quantity);

// A bounded list that the block's geometry would overrun; names the block and the step.
[[noreturn]] void fail_beyond_bound(const char* block_name, const char* step);
