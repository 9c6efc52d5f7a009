// KOVA_WIN started where there is no display says so in one line, and how to run it without one.
#include <gtest/gtest.h>

#include "tests/engine_kit/engine_kit.h"

namespace {
using namespace kova::test;

TEST(HeadlessStart, WithoutADisplayTheProgramSaysSoInOneLineAndEnds) {
    EngineFolder folder;
    RunOptions options;
    options.extra_env = {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    options.timeout_seconds = 30;
    const std::string program = program_path("KOVA_WIN").string();
    EngineRun run = run_engine(program, folder, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, program +
                           ": no display to show the window on (DISPLAY is not set); without one, run it as "
                           "\"xvfb-run -a " +
                           program + "\" (package xvfb), or as \"QT_QPA_PLATFORM=offscreen " + program +
                           "\" (nothing is shown)\n");
}

}  // namespace
