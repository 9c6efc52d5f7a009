#include "engines/common/engine_frame.h"

#include <cstdlib>

void engine_fatal(const char* text, unsigned style) {
    kova::engine_message_box(text, "error", style);
    std::exit(kEngineFailed);
}
