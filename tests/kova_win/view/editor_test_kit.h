#pragma once
// A scripted host for the section view's mouse editors and a view of 100 twips per metre with section
// (0, 10) at the picture's top-left corner, so that a click at section (X, Y) is picture
// (100 X, 1000 - 100 Y) and back exactly for multiples of 0.01 m.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kova_win/view/section_editor_host.h"
#include "tests/design_kit/design_kit.h"

namespace kova::test {

struct XY {
    double x = 0, y = 0;
};

class ScriptedEditorHost : public SectionEditorHost {
  public:
    ScriptedEditorHost() : d(new_design()) {
        v.view_xmin = 0;
        v.view_ymax = 10;
        v.view_scale = 100;
    }

    DesignData& design() override { return *d; }
    SectionViewState& view() override { return v; }
    SectionEditState& edit_state() override { return s; }
    UserPrompt& prompt() override { return boxes; }
    void SetStatusText(const std::string& text) override { status.push_back(text); }
    void RepaintSection() override { ++repaints; }
    int ChosenMode(int page) override { return mode[page]; }
    void ShowModePrompt(int page) override { mode_prompts.push_back(page); }
    void ShowBlockDialog(BlockDialog which) override { dialogs.push_back(which); }
    ImprovedBodyFields ImprovedBodyValues() override { return body; }
    void ShowActionPointNumber(int n) override { shown_numbers.push_back(n); }

    std::unique_ptr<DesignData> d;
    SectionViewState v;
    SectionEditState s;
    RecordingPrompt boxes;
    std::array<int, 7> mode{-1, -1, -1, -1, -1, -1, -1};
    std::vector<std::string> status;
    std::vector<int> mode_prompts;  // pages whose chosen mode button showed its prompt
    int repaints = 0;
    std::vector<BlockDialog> dialogs;
    ImprovedBodyFields body;
    std::vector<int> shown_numbers;
};

inline float twips_x(double X) {
    return static_cast<float>(X * 100);
}
inline float twips_y(double Y) {
    return static_cast<float>(1000 - Y * 100);
}

// A polygon block (type 0) at `ref` with vertices relative to it, its label point the vertices' mean.
inline WallBlock& polygon_block(DesignData& d, int slot, XY ref, const std::vector<XY>& rel) {
    WallBlock& b = d.wall_blk[slot];
    b.type = kBlockPolygon;
    b.vtx.origin_x = ref.x;
    b.vtx.origin_y = ref.y;
    b.vtx.vertex_count = static_cast<int>(rel.size());
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < rel.size(); ++i) {
        b.vtx.x[i] = rel[i].x;
        b.vtx.y[i] = rel[i].y;
        sx += rel[i].x + ref.x;
        sy += rel[i].y + ref.y;
    }
    b.vtx.label_x = sx / rel.size();
    b.vtx.label_y = sy / rel.size();
    d.blk_label[slot] = slot;
    return b;
}

// A rectangle block (type 1 or 7) with its lower-left corner at `ref`, corners in slots 10 to 13 and
// its label point in the middle.
inline WallBlock& rectangle_block(DesignData& d, int slot, XY ref, double w, double h,
                                  int type = kBlockRectangle) {
    WallBlock& b = d.wall_blk[slot];
    b.type = type;
    VertexLayout& v = b.vtx;
    v.origin_x = ref.x;
    v.origin_y = ref.y;
    v.vertex_count = 2;
    v.x[0] = w;
    v.y[0] = h;
    const XY corners[] = {{ref.x, ref.y}, {ref.x, ref.y + h}, {ref.x + w, ref.y + h}, {ref.x + w, ref.y}};
    for (int k = 0; k < 4; ++k) {
        v.x[10 + k] = corners[k].x;
        v.y[10 + k] = corners[k].y;
    }
    v.label_x = ref.x + w / 2;
    v.label_y = ref.y + h / 2;
    d.blk_label[slot] = slot;
    return b;
}

}  // namespace kova::test
