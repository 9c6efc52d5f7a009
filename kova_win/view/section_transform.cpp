#include "kova_win/view/section_transform.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kova {

namespace {

// A zoomed-in view can put far-off content beyond the range of an integer; such a point is held at the
// range's end instead of wrapping (it lies far outside the picture either way).
int to_int32(double t) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(t)) return 0;
    if (t <= lo) return std::numeric_limits<std::int32_t>::min();
    if (t >= hi) return std::numeric_limits<std::int32_t>::max();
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
