#include "kova_win/view/section_transform.h"

#include <cmath>

namespace kova {

namespace {

// A zoomed-in view or an extreme value can put far-off content beyond the range of an integer; such a
// point is held at kFarTwips instead of wrapping (it lies far outside the picture either way). The
// bound leaves the drawing room to add its marks' and labels' offsets to a held point without
// overflowing.
int to_int32(double t) {
    constexpr double lo = -kFarTwips;
    constexpr double hi = kFarTwips;
    if (std::isnan(t)) return 0;
    if (t <= lo) return -kFarTwips;
    if (t >= hi) return kFarTwips;
    return static_cast<int>(t);
}

}  // namespace

int PictureX(const SectionViewState& v, double X) {
    return to_int32(std::trunc((X - v.view_xmin) * v.view_scale));
}

int PictureY(const SectionViewState& v, double Y) {
    return to_int32(std::trunc((v.view_ymax - Y) * v.view_scale));
}

int PictureFloorX(const SectionViewState& v, double X) {
    return to_int32(std::floor((X - v.view_xmin) * v.view_scale));
}

int PictureFloorY(const SectionViewState& v, double Y) {
    return to_int32(std::floor((v.view_ymax - Y) * v.view_scale));
}

double SectionX(const SectionViewState& v, float x) {
    return static_cast<double>(x) / v.view_scale + v.view_xmin;
}

double SectionY(const SectionViewState& v, float y) {
    return v.view_ymax - static_cast<double>(y) / v.view_scale;
}

}  // namespace kova
