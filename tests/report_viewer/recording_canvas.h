#pragma once
// A canvas that keeps every call, for comparing what was drawn with what a file holds.

#include <string>
#include <vector>

#include "report_viewer/report_canvas.h"

namespace kova::report {

struct CanvasCall {
    std::string op;  // "placement", "ink", "line", "rectangle", "text", "arrow", "triangle"
    std::vector<double> v;
    TextRuns runs;
    bool operator==(const CanvasCall&) const = default;
};

// One call in a line of text, for test messages.
std::string describe(const CanvasCall& call);

class RecordingCanvas : public ReportCanvas {
  public:
    void set_placement(const Placement& p) override {
        calls.push_back({"placement", {p.scale, p.dx, p.dy}, {}});
    }
    void set_ink(Ink ink) override { calls.push_back({"ink", {static_cast<double>(ink)}, {}}); }
    void line(Point a, Point b, int type, int weight) override {
        calls.push_back({"line", {a.x, a.y, b.x, b.y, double(type), double(weight)}, {}});
    }
    void rectangle(Point a, Point b, int type, int weight) override {
        calls.push_back({"rectangle", {a.x, a.y, b.x, b.y, double(type), double(weight)}, {}});
    }
    void text(Point anchor, double height, double width, int angle, int pen, const TextRuns& runs) override {
        calls.push_back({"text", {anchor.x, anchor.y, height, width, double(angle), double(pen)}, runs});
    }
    void arrow(Point from, Point to, double head_length, double head_width, int weight) override {
        calls.push_back({"arrow", {from.x, from.y, to.x, to.y, head_length, head_width, double(weight)}, {}});
    }
    void triangle(Point a, Point b, Point c, int weight) override {
        calls.push_back({"triangle", {a.x, a.y, b.x, b.y, c.x, c.y, double(weight)}, {}});
    }

    // The calls of one kind, in order.
    std::vector<CanvasCall> of(const std::string& op) const;

    std::vector<CanvasCall> calls;
};

}  // namespace kova::report
