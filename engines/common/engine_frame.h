#pragma once
// The frame every engine runs in: the entry point creates the hidden window and runs the engine's own
// engine_main once. The job ends with exit code 0; an EngineFailure thrown anywhere inside it is shown
// (one box captioned "error" for the fatal errors) and ends the program with exit code 1. Files already
// written stay.

#include "engines/common/engine_failure.h"
#include "platform/message_box.h"

namespace kova::engine {

// Defined once by each engine: the engine's whole job.
void engine_main();

// Defined once by each engine: its name and the lines of its usage that are its own (what it reads and
// writes, ASCII, lines broken by "\n", no final one); the entry point adds what all engines share.
struct EngineUsage {
    const char* name;
    const char* text;
};
EngineUsage engine_usage();

// The entry point's work: "--help", "-h" and "--version" are answered (exit code 0, nothing run);
// every other argument is ignored. Ends the program with the job's exit code.
[[noreturn]] void engine_start(int argc, char** argv);

// Runs job; an EngineFailure out of it is shown. Returns kEngineDone or kEngineFailed.
int run_engine_job(void (*job)());

// Fails the run with text (code page 932) in a box captioned "error" with the given style.
[[noreturn]] void engine_fatal(const char* text, unsigned style = kova::MB_OK);

// Exit codes seen by the windowed program.
constexpr int kEngineDone = 0;
constexpr int kEngineFailed = 1;

}  // namespace kova::engine
