#pragma once
// The block-condition report "DM0000JS.PDT": one page block per used slot, in the order of the block
// labels, with the unit weights, the reference point and the dimensions of its block type. The input
// checklist ends with the same page blocks.

#include <cstdio>

namespace kova::engine {

// Writes the report whole from the engine block data; a file that cannot be written ends the run.
void write_block_conditions_pdt();

// The page blocks of every used slot with a label from 0 to 19, labels in order and slots in order
// within a label. The first page block opens a new page; every later one is preceded by its row count.
void write_block_pages(std::FILE* pdt);

}  // namespace kova::engine
