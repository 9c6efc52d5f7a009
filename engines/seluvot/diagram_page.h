#pragma once
// The page model of this engine's figures.

// The frame of every figure, set once per run.
void init_drawing_frame();
