#pragma once
// The shear plane of the shear figures: the load-dispersion line from the superstructure check point,
// spreading at 30 degrees plus the dispersion angle from the vertical toward the sea, meets the top of
// the improved ground at S; the vertical plane through S is the shear plane.

#include <cstdint>

namespace kova::engine {

struct ShearPlane {
    double ax = -9999.999, ay = -9999.999;  // top corner of the improved ground at its largest x
    double bx = 9999.999, by = -9999.999;   // top corner at its smallest x
    double cx = 0.0, cy = 0.0;              // the check point of the case
    double phi = 0.0;                       // radians from the vertical
    double sx = 0.0, sy = 0.0;              // where the dispersion line meets the line AB
    bool has_improved_ground = false;
    bool parallel = false;  // the dispersion line runs parallel to AB: no S
};

// The plane of load case 0 (normal) or 1 (seismic).
ShearPlane find_shear_plane(std::int32_t load_case);

// The plane can be drawn: there is improved ground and S exists.
inline bool shear_plane_drawable(const ShearPlane& plane) {
    return plane.has_improved_ground && !plane.parallel;
}

}  // namespace kova::engine
