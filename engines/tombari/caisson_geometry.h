#pragma once
// The dimensions of a caisson (type 2) or a caisson without bottom slab (type 3) under their short
// symbols, with the cell centres, the grouping of the cells by size and the footing of its FootingForm.
// Relative x runs from the left edge of the caisson (the outer edge of a left footing), y up from its
// base.

#include <vector>

namespace kova::engine {

struct CaissonGeometry {
    const char* name;
    int slot;
    int nA, nB;                  // cells across the section and along the wall
    double H, ts, tf;            // height, bottom slab, footing thickness
    double Wb, f, tw, tp;        // box width, footing projection, side wall, partitions along the wall
    double L, te, tq;            // length, end wall, partitions across the section
    double v, hh, fh;            // vertical and horizontal haunch, footing haunch height
    std::vector<double> wA, wB;  // inner cell widths and lengths
    int nL;                      // fill layers, top down
    double x0, y0;               // origin; y0 the base
    int form;                    // FootingForm 1 to 7
    int nF;                      // footings counted
    double x_off;                // f when the footing is on the left, else 0
    double footing_haunch_leg;   // fh for the horizontal forms, f for the trapezoid ones
    double WA, LB, hw;           // inner width and length, wall height
    std::vector<double> xc;      // cell centres across the section
    double xm, xp;               // mean of the centres, mean of the partition centres
};

// The caisson of the slot; a count or FootingForm outside its range ends the run with an "error" box.
CaissonGeometry caisson_geometry(int slot);

// Mean of the cell centres weighted by the cell widths (xw), and by the widths less two horizontal
// haunches (xh). A zero sum of the weights ends the run with an "error" box.
double weighted_cell_centre(const CaissonGeometry& g);
double haunched_cell_centre(const CaissonGeometry& g);

// Mean of the centres of the cells whose width lies within 0.0001 of width.
double cell_centre_of_width(const CaissonGeometry& g, double width);

// Distinct values in order of first appearance, with the number of occurrences of each.
struct DistinctValues {
    std::vector<double> value;
    std::vector<int> count;
};
DistinctValues count_distinct_values(const double* values, int n);

// A cell width with a cell length and the number of such cells.
struct CellType {
    double a, b;
    int count;
};
// All pairs, lengths outer and widths inner.
std::vector<CellType> combine_distinct_counts(const DistinctValues& widths, const DistinctValues& lengths);

// Relative x of the footing, the footing haunch (its part below the water as a triangle) and the rectangle
// beside it, with e the dry height of the haunch and s its width at the water level.
struct FootingCentres {
    double footing, haunch, haunch_rest;
};
FootingCentres footing_centres(const CaissonGeometry& g, double e, double s);

bool is_trapezoid_footing(int form);

}  // namespace kova::engine
