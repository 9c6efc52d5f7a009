#pragma once
// Stand-in for the never-shown window that each engine registers on the desktop platform. Nothing on
// this platform needs it: it only keeps the class and window description that the engine asks for.

#include <string>

namespace kova {

struct HiddenWindow {
    std::string class_name;
    std::string title;  // code page 932
    int width = 0;
    int height = 0;
    bool visible = false;
};

// Registers the class and creates the window; never shown, no message loop.
const HiddenWindow& create_hidden_window(const char* class_name, const char* title, int width, int height);

// The window created by this process, if any.
const HiddenWindow* hidden_window();

}  // namespace kova
