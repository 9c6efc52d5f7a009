// The entry point shared by every engine program. It lives apart from the runtime library so that the
// library links into tests without an engine_main.
#include <cstdlib>

#include "engines/common/engine_frame.h"
#include "platform/file_size_signal.h"
#include "platform/hidden_window.h"

namespace kova::engine {

void engine_start(int, char**) {
    kova::ignore_file_size_signal();
    kova::create_hidden_window("duz", "ミルドア", 570, 400);
    std::exit(run_engine_job(engine_main));
}

}  // namespace kova::engine

int main(int argc, char** argv) {
    kova::engine::engine_start(argc, argv);
}
