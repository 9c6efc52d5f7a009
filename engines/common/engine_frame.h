#pragma once
// The frame every engine runs in: the entry point creates the hidden window, calls the engine's own
// engine_main once and ends with exit code 0; a fatal error shows one box captioned "error" and ends
// with exit code 1. Files already written stay.

#include "platform/message_box.h"

// Defined once by each engine: the engine's whole job.
void engine_main();

// The entry point's work; arguments are not read. Ends the program with exit code 0.
[[noreturn]] void engine_start(int argc, char** argv);

// Shows text (code page 932) in a box captioned "error" with the given style, then ends with exit code 1.
[[noreturn]] void engine_fatal(const char* text, unsigned style = kova::MB_OK);

// Exit codes seen by the windowed program.
constexpr int kEngineDone = 0;
constexpr int kEngineFailed = 1;
