#pragma once
// The viewer is started as "VODARUZ2 /PDTOPEN" in the folder whose reports it shows.

#include <string>
#include <vector>

namespace kova::report {

inline constexpr const char* kOpenArgument = "/PDTOPEN";

// Empty when the arguments (the program name left out) are the one "/PDTOPEN", letter case aside;
// otherwise the message (UTF-8) that the viewer shows before it ends.
std::string argument_problem(const std::vector<std::string>& arguments);

}  // namespace kova::report
