/*
 * Keeps one window description per process; each create replaces the last, and hidden_window is
 * null before the first.
 */
#include "platform/hidden_window.h"

#include <optional>

namespace kova {
namespace {
std::optional<HiddenWindow> g_window;
}

const HiddenWindow& create_hidden_window(const char* class_name, const char* title, int width, int height) {
    g_window = HiddenWindow{class_name, title, width, height, false};
    return *g_window;
}

const HiddenWindow* hidden_window() { return g_window ? &*g_window : nullptr; }

}  // namespace kova
