#pragma once
// Whether a windowed program can start here: a display to show it on (DISPLAY or WAYLAND_DISPLAY), or a
// platform chosen for it by QT_QPA_PLATFORM (offscreen, a virtual display). Without either, Qt would
// abort with a message that does not tell what to do; the program says so in one line instead.

#include <string>

namespace kova {

bool window_system_available();

// Whether a window or box shown here can be seen by someone: a window system is available and
// QT_QPA_PLATFORM does not choose a platform that draws nowhere ("offscreen", "minimal"). Where it
// cannot, a box would wait for a button nobody can press.
bool windows_seen();

// The one line told when there is none: what is missing and how to run the program without a display.
// arguments (with their leading blank) are those the program is to be started with.
std::string no_window_system_line(const std::string& program, const std::string& arguments = {});

}  // namespace kova
