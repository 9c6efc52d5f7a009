/*
 * Accepts exactly one start argument equal to "/PDTOPEN" after upper_ascii, and otherwise returns
 * a message naming that call.
 */
#include "report_viewer/viewer_arguments.h"

#include "report_viewer/report_files.h"

namespace kova::report {

std::string argument_problem(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && upper_ascii(arguments[0]) == kOpenArgument) return {};
    return std::string("起動の引数が正しくありません。「VODARUZ2 ") + kOpenArgument +
           "」として起動してください。";
}

}  // namespace kova::report
