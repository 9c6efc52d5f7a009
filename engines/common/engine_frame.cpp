/*
 * Runs an engine's job, turning a thrown EngineFailure into its display and exit code 1;
 * engine_fatal throws one.
 */
#include "engines/common/engine_frame.h"

namespace kova::engine {

int run_engine_job(void (*job)()) {
    try {
        job();
    } catch (const EngineFailure& failure) {
        failure.show();
        return kEngineFailed;
    }
    return kEngineDone;
}

void engine_fatal(const char* text, unsigned style) {
    throw EngineFailure(text, "error", style);
}

}  // namespace kova::engine
