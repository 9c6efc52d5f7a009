/*
 * Renders one recorded canvas call as a single line for test messages, and filters the recorded
 * calls by kind while keeping their order.
 */
#include "tests/report_viewer/recording_canvas.h"

#include <sstream>

namespace kova::report {

std::string describe(const CanvasCall& call) {
    std::ostringstream s;
    s << call.op;
    for (double v : call.v) s << ' ' << v;
    // Text runs follow the numbers as [text/cells/shift], e.g. " [AB/2/0]".
    for (const TextRun& r : call.runs) s << " [" << r.text << '/' << r.cells << '/' << r.shift << ']';
    return s.str();
}

std::vector<CanvasCall> RecordingCanvas::of(const std::string& op) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

}  // namespace kova::report
