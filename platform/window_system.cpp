#include "platform/window_system.h"

#include <cstdlib>

namespace kova {
namespace {

bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool window_system_available() {
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string no_window_system_line(const std::string& program) {
    return program +
           ": no display to show the window on (DISPLAY is not set); without one, run it as "
           "\"xvfb-run -a " +
           program + "\" (package xvfb), or as \"QT_QPA_PLATFORM=offscreen " + program +
           "\" (nothing is shown)";
}

}  // namespace kova
