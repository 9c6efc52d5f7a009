#pragma once
// The force tables of the case as generated table forms, the last section of the report: one row per
// force piece of the earth-pressure engine, in the order and splitting of its layers.

#include <cstdint>
#include <cstdio>

namespace kova::engine {

struct SeluvotRun;

void write_force_tables(SeluvotRun& run, std::FILE* report, std::int32_t load_case);

// Piece rows the first form of the active horizontal table holds; the rest go to its continuation.
inline constexpr int kFirstFormPieceRows = 56;

}  // namespace kova::engine
