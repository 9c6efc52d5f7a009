#pragma once

namespace kova::engine {

// The page model of this engine's figures.

// The frame of every figure, set once per run.
void init_drawing_frame();

}  // namespace kova::engine
