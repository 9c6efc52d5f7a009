#pragma once
// Where the section view looks and at what scale. Section coordinates are metres (X right, Y up); picture coordinates are twips
// from the picture's top-left corner (x right, y down).

#include "kova_win/design/design_data.h"

namespace kova {

struct SectionViewState {
    double view_xmin = 0;    // section X at the left edge of the picture
    double view_ymax = 0;    // section Y at the top edge
    double view_xmax = 0;    // right and bottom edges as the last fit left them; zoom and scroll
    double view_ymin = 0;    // move view_xmin and view_ymax alone
    int view_width = 6795;   // drawing area in twips, set by the window layout
    int view_height = 6375;  //
    double view_scale = 0;   // twips per metre; 0 until the first fit

    // Content box of the last CalcSectionExtents, before defaults and margins.
    double sect_xmin = 0;
    double sect_ymax = 0;
    double sect_ymin = 0;

    int hsb_last = 0;  // scroll-bar values seen at the last scroll
    int vsb_last = 0;

    double base_pt_x = 0;  // base point of a block move or copy
    double base_pt_y = 0;

    int bs_mode = 0;  // zoom mode: 0 none, 1 zoom in, 2 zoom out
};

// Whether any of the block slots 0 to 19 holds a block.
bool BlockExists(const DesignData& d);

}  // namespace kova
