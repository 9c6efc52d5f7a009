#pragma once
// The widths and depths of the improved body that the improved-body page derives when it is stored,
// computed once for the page and its fields.

#include "kova_win/design/design_data.h"

namespace kova {

// Bs = B - (Bl1 + Bl2).
double BodyBs(double b, double bl1, double bl2);

// Dl = (top - bottom) - Ds, over the improved-soil blocks of the design (improved_body_extent).
double BodyDl(const DesignData& d, double ds);

}  // namespace kova
