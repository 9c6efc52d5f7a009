/*
 * Reads three environment variables to tell whether a windowed program can start and be seen, and
 * builds the message shown when it cannot.
 */
#include "platform/window_system.h"

#include <cstdlib>
#include <string_view>

namespace kova {
namespace {

// Set means present and not empty, so an empty DISPLAY counts as absent.
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool window_system_available() {
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

bool windows_seen() {
    if (set("QT_QPA_PLATFORM")) {
        // A platform name may carry options after a colon ("offscreen:size=...").
        const std::string_view platform = std::getenv("QT_QPA_PLATFORM");
        // When QT_QPA_PLATFORM is set it alone decides, so a set DISPLAY does not make an
        // offscreen platform visible.
        return !platform.starts_with("offscreen") && !platform.starts_with("minimal");
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string no_window_system_line(const std::string& program, const std::string& arguments) {
    return program +
           ": no display to show the window on (DISPLAY is not set); without one, run it as "
           "\"xvfb-run -a " +
           program + arguments + "\" (package xvfb), or as \"QT_QPA_PLATFORM=offscreen " + program +
           arguments + "\" (nothing is shown)";
}

}  // namespace kova
