#pragma once
// What the external-stability checks share: the plain items of the design they read and the two
// roundings of their results; they read a case's resultants as its ResultantRecord.

#include "engines/common/not_computable.h"
#include "engines/common/resultants_file.h"
#include "engines/common/round_to_unit.h"

namespace kova::engine {

// Family of the improvement shape: block and tangent circles share the block checks.
enum class BodyForm { block, wall, grid };

// The items of body_dim these checks read (m).
struct BodyDims {
    double B = 0;  // the entered improvement width
    double Dh1 = 0, Dh2 = 0;
    double Ls = 0, Ll = 0, Bs = 0, Bl1 = 0, Bl2 = 0;
};

// The items of bear_layer these checks read.
struct BearingLayerItems {
    int bear_type = 0;  // 0 sandy, 1 cohesive
    double gamma = 0, beta = 0, phi = 0, nr = 0, nq = 0, co = 0, k_grad = 0;
    int mu_opt = 1;  // 1 mu = tan(phi), 0 mu as entered
    double mu = 0;
    int landing = 0;     // 0 landed, 1 floating
    int incl_width = 0;  // 1 an inclined base takes its inclined length
};

// Safety factors: to 0.001 toward zero.
double truncate_fs(double value);

}  // namespace kova::engine
