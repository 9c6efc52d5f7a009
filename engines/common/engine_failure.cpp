/*
 * Builds and shows the three kinds of engine failure. The constructor makes a box, the two
 * factories recast one as console text or as already answered, and show acts on that kind.
 */
#include "engines/common/engine_failure.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "platform/console_text.h"

namespace kova::engine {

EngineFailure::EngineFailure(std::string text, std::string caption, unsigned style)
    : text_(std::move(text)), caption_(std::move(caption)), style_(style) {}

EngineFailure EngineFailure::on_console(std::string text, bool wait_for_key) {
    EngineFailure f(std::move(text), "");
    f.shown_ = Shown::console;
    f.wait_for_key_ = wait_for_key;
    return f;
}

EngineFailure EngineFailure::answered(std::string text) {
    EngineFailure f(std::move(text), "");
    f.shown_ = Shown::already;
    return f;
}

void EngineFailure::show() const {
    switch (shown_) {
        case Shown::box:
            kova::engine_message_box(text_, caption_, style_);
            break;
        case Shown::console:
            kova::write_console_text(text_);
            // The key is awaited only when standard input is a terminal, so a run with redirected
            // input does not block.
            if (wait_for_key_ && isatty(STDIN_FILENO)) std::getchar();
            break;
        case Shown::already:
            break;
    }
}

}  // namespace kova::engine
