#pragma once
// The widths and depths of the improved body that the improved-body page derives when it is stored,
// computed once for the page, its fields and the reading of a project: a project whose derived values
// have no number could neither be shown nor saved.

#include "kova_win/design/design_data.h"

namespace kova {

// Bs = B - (Bl1 + Bl2).
double BodyBs(double b, double bl1, double bl2);

// Dl = (top - bottom) - Ds, over the improved-soil blocks of the design (improved_body_extent).
double BodyDl(const DesignData& d, double ds);

// Which file of a project holds the values whose derivation has no number.
enum class UncomputableBody {
    none,
    conditions,  // B, Bl1, Bl2 or Ds
    blocks,      // the improved-soil blocks reach beyond any number
};

// Whether Bs and Dl, derived from the design as the page derives them, are finite; where not, which
// file is at fault.
UncomputableBody FindUncomputableBody(const DesignData& d);

}  // namespace kova
