/*
 * During start-up each box is first written to the console as one line, with newlines escaped and
 * carriage returns dropped. The desktop prompt or the default answer then takes the box. After
 * start-up, boxes pass straight through.
 */
#include "kova_win/mainwin/start_up_prompt.h"

#include <string>

namespace kova {

int StartUpPrompt::show(std::string_view text, std::string_view title, unsigned style) {
    if (!starting_) return desktop_.show(text, title, style);
    std::string line(title);
    line += ": ";
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), console_);
    std::fflush(console_);
    return windows_seen_ ? desktop_.show(text, title, style) : DefaultAnswer(style);
}

}  // namespace kova
