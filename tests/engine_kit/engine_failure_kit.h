#pragma once
// Failures of engine routines seen in-process: the EngineFailure a statement raises, with its box in
// the form the standard-error box takes ("caption: text", UTF-8, a line break as the two characters
// "\n"). Only for tests that link the engine runtime library.

#include <gtest/gtest.h>

#include <string>

#include "engines/common/engine_failure.h"
#include "platform/cp932_codec.h"

namespace kova::test {

struct FailureSeen {
    bool raised = false;
    engine::EngineFailure::Shown shown = engine::EngineFailure::Shown::box;
    std::string caption;  // UTF-8
    std::string text;     // UTF-8
    unsigned style = 0;

    // "caption: text" as the standard-error box shows it.
    std::string box() const {
        std::string line = caption + ": ";
        for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
        return line;
    }
    // Whether the box holds part.
    bool says(const std::string& part) const { return box().find(part) != std::string::npos; }
};

// The failure that statement raises; a statement that returns fails the test.
template <class Statement>
FailureSeen failure_of(Statement&& statement) {
    FailureSeen seen;
    try {
        statement();
        ADD_FAILURE() << "the statement did not fail the run";
    } catch (const engine::EngineFailure& f) {
        seen.raised = true;
        seen.shown = f.shown();
        seen.caption = utf8_from_cp932_lenient(f.caption());
        seen.text = utf8_from_cp932_lenient(f.text());
        seen.style = f.style();
    }
    return seen;
}

}  // namespace kova::test
