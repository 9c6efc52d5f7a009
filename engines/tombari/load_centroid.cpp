/*
 * Turns a block's load and moment sums into a centroid rounded to 0.001, or (0, 0) when the
 * caller's rule says the load counts as none, so no quotient by a vanishing load is taken.
 */
#include "engines/tombari/load_centroid.h"

#include <cmath>

#include "engines/common/round_to_unit.h"

namespace kova::engine {

namespace {

bool counts_as_none(double load, NoLoad rule) {
    switch (rule) {
        case NoLoad::rounds_to_zero:
            return rnd(load) == 0.0;
        case NoLoad::below_tolerance:
            return std::fabs(load) < 0.0001;
        case NoLoad::exactly_zero:
            return load == 0.0;
        case NoLoad::not_above_tolerance:
            // The negation makes a NaN load count as none as well.
            return !(load > 0.0001);
    }
    return false;
}

}  // namespace

LoadCentroid load_centroid(double load, double sum_x, double sum_y, NoLoad rule) {
    if (counts_as_none(load, rule)) return {0.0, 0.0};
    return {rnd(sum_x / load), rnd(sum_y / load)};
}

void set_load_centroid(BlockLoadResult& res, NoLoad rule) {
    const LoadCentroid c = load_centroid(res.load, res.sum_load_x, res.sum_load_y, rule);
    res.centroid_x = c.x;
    res.centroid_y = c.y;
}

}  // namespace kova::engine
