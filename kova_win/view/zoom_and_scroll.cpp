/*
 * Changes only the view state for zoom clicks and scroll bar steps. A zoom multiplies view_scale
 * by a fixed factor within limits and centres the view on the clicked point. A scroll moves
 * view_xmin or view_ymax by 200 twips at the current scale, in the direction of the bar's change.
 */
#include "kova_win/view/zoom_and_scroll.h"

#include "kova_win/view/section_transform.h"

namespace kova {

namespace {

constexpr double kMaxScale = 10000;
constexpr double kMinScale = 0.00001;
constexpr double kScrollTwips = 200;

}  // namespace

ZoomClickResult ZoomClick(SectionViewState& v, bool block_exists, int button, float x, float y) {
    // The right button ends the mode even when the design has no block.
    if (button == 2) {
        v.bs_mode = 0;
        return ZoomClickResult::ModeEnded;
    }
    if (!block_exists) return ZoomClickResult::Ignored;
    // The point under the click is read at the old scale, before the scale changes.
    const double X = SectionX(v, x);
    const double Y = SectionY(v, y);
    // The factors are not inverses: one zoom in then one zoom out leaves 1.35 × 0.65 = 0.8775 of
    // the scale.
    v.view_scale *= v.bs_mode == 1 ? 1.35 : 0.65;
    if (v.view_scale > kMaxScale) v.view_scale = kMaxScale;
    if (v.view_scale < kMinScale) v.view_scale = kMinScale;
    // Only view_xmin and view_ymax move. Example: width 6795 at scale 100 puts view_xmin 33.975 m
    // left of the clicked point.
    v.view_xmin = X - (static_cast<double>(v.view_width) / 2) / v.view_scale;
    v.view_ymax = Y + (static_cast<double>(v.view_height) / 2) / v.view_scale;
    return ZoomClickResult::Zoomed;
}

bool ScrollHorizontal(SectionViewState& v, int value) {
    // Before the first fit view_scale is 0, below kMinScale, so the step below is never divided by
    // zero.
    if (v.view_scale < kMinScale) return false;
    // A value equal to the last one takes the else branch and counts as a step left.
    if (v.hsb_last < value) {
        v.view_xmin = v.view_xmin + kScrollTwips / v.view_scale;
    } else {
        v.view_xmin = v.view_xmin - kScrollTwips / v.view_scale;
    }
    v.hsb_last = value;
    return true;
}

bool ScrollVertical(SectionViewState& v, int value) {
    if (v.view_scale < kMinScale) return false;
    // Down the bar is down the section.
    if (v.vsb_last < value) {
        v.view_ymax = v.view_ymax - kScrollTwips / v.view_scale;
    } else {
        v.view_ymax = v.view_ymax + kScrollTwips / v.view_scale;
    }
    v.vsb_last = value;
    return true;
}

}  // namespace kova
