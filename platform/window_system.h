#pragma once
// Whether a windowed program can start here: a display to show it on (DISPLAY or WAYLAND_DISPLAY), or a
// platform chosen for it by QT_QPA_PLATFORM (offscreen, a virtual display). Without either, Qt would
// abort with a message that does not tell what to do; the program says so in one line instead.

#include <string>

namespace kova {

bool window_system_available();

// The one line told when there is none: what is missing and how to run the program without a display.
std::string no_window_system_line(const std::string& program);

}  // namespace kova
