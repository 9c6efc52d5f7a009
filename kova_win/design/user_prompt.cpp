/*
 * Picks the default button of a box style and answers recorded boxes, using queued answers first,
 * in order, and then the default button.
 */
#include "kova_win/design/user_prompt.h"

namespace kova {

int DefaultAnswer(unsigned style) {
    const bool second = (style & MB_DEFBUTTON2) != 0;
    // Any other button set, MB_OK among them, answers IDOK.
    switch (style & MB_BUTTON_MASK) {
        case MB_OKCANCEL:
            return second ? IDCANCEL : IDOK;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return second ? IDNO : IDYES;
        default:
            return IDOK;
    }
}

int RecordingPrompt::show(std::string_view text, std::string_view title, unsigned style) {
    boxes.push_back({std::string(text), std::string(title), style});
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With the queue empty, MB_YESNO | MB_DEFBUTTON2 answers IDNO.
    return DefaultAnswer(style);
}

}  // namespace kova
