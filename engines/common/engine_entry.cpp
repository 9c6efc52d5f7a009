// The entry point shared by every engine program. It lives apart from the runtime library so that the
// library links into tests without an engine_main.
#include <cstdlib>
#include <string>

#include "engines/common/engine_frame.h"
#include "platform/file_size_signal.h"
#include "platform/hidden_window.h"
#include "platform/program_options.h"

namespace kova::engine {

namespace {

// What every engine has in common, after the engine's own lines.
std::string usage_paragraph() {
    const EngineUsage usage = engine_usage();
    return std::string("Usage: ") + usage.name + " [--help | -h | --version]\n" + usage.text +
           "\n"
           "It reads and writes in the current folder: the run of KOVA_WIN starts it in the program folder;\n"
           "by hand, start it in a folder holding the calculation files (see README.md). Exit code 0: it\n"
           "finished; 1: it stopped on an error, whose message goes to standard error (started by\n"
           "KOVA_WIN, each message is a box). --help prints this text, --version the version text of\n"
           "SYSVER.DAT in the program's folder; both run nothing. Any other argument is ignored.";
}

}  // namespace

void engine_start(int argc, char** argv) {
    kova::ignore_file_size_signal();
    if (kova::answer_program_option(argc, argv, engine_usage().name, usage_paragraph()))
        std::exit(kEngineDone);
    kova::create_hidden_window("duz", "ミルドア", 570, 400);
    std::exit(run_engine_job(engine_main));
}

}  // namespace kova::engine

int main(int argc, char** argv) {
    kova::engine::engine_start(argc, argv);
}
