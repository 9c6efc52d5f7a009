#pragma once
// The whole cross-section drawn from the design data and the view state: blocks with their reference
// crosses and letters, the superstructure check point, the level labels, and what the visible input
// page asks for (the edited block, action points, ground line, dimension points). Every paint starts
// from a cleared picture; nothing is kept between paints.

#include <vector>

#include "kova_win/design/design_data.h"
#include "kova_win/forms/canvas.h"
#include "kova_win/view/label_placement.h"
#include "kova_win/view/section_view_state.h"

namespace kova {

// A row of the ground-point grid of the ground-surface page.
struct GroundRow {
    int number = 0;
    double x = 0;
    double y = 0;
};

// What the input pages and the mouse editors say at the time of a paint.
struct SectionPage {
    int visible_page = -1;          // index of the input page shown (tab_gm), -1 none
    int sub_tab = 0;                // the sub-tab chosen on that page
    bool arbitrary_ground = false;  // the ground-surface option 任意形状 (opt_gm8(1)) is chosen
    std::vector<GroundRow> kj_row;  // rows of the ground-point grid, kj_cnt of them
    int ed_mode = 0;                // state of the mouse editors
    int sel_blk = -1;               // chosen block slot, -1 none
    int cur_pt = -1;                // current action point or soil layer, 0-based, -1 none
    int cur_side = 0;               // PressureSide of cur_pt
};

class SectionDrawing {
  public:
    SectionDrawing(Canvas& canvas, const DesignData& d, const SectionViewState& v, const SectionPage& page);

    // Clears the picture and draws everything in its fixed order.
    void PaintSection();

    // highlight: 0 normal, 1 in yellow over the normal drawing.
    void DrawBlock(int slot, int highlight);
    void DrawBlockLabel(int slot, int highlight);
    void DrawCheckPointMark();
    void DrawLevelLabels();
    void DrawGroundLine();
    void DrawActionPoints();
    // The segment of the current side from action point i to i + 1 (0-based).
    void DrawActionSegment(int i);
    void DrawDimPoints();
    void DrawBasePointMark();

  private:
    struct Pt {
        int x = 0;
        int y = 0;
    };
    Pt at(double X, double Y) const;
    Pt at_floor(double X, double Y) const;
    void seg(Pt a, Pt b, int colour, LineStyle style = LineStyle::Solid);
    void closed(const std::vector<Pt>& pts, int colour);
    void open(const std::vector<Pt>& pts, int colour);
    void three_strokes(Pt p, int colour);
    void level_label(const std::string& text, double level, int text_colour, int step);
    void draw_catalogue(const WallBlock& b, int colour);

    Canvas& c_;
    const DesignData& d_;
    const SectionViewState& v_;
    const SectionPage& page_;
    bool block_exists_;
    // Every line drawn so far in this paint: the numbers of points are placed clear of them.
    std::vector<PictureSegment> lines_;
    // The rooms of the level labels' texts, which the numbers keep clear of too.
    std::vector<LabelRoom> texts_;
};

}  // namespace kova
