#pragma once
// A printf-formatted text built whole, however long the numbers print.

#include <string>

namespace kova::engine {

std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kova::engine
