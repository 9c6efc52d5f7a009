#pragma once
// What the check-condition figure's tests share: the page worked out by hand, s = 100 from (xmin, ymin) =
// (0, -20) at (X0, Y0) = (3000, 4000), so H(z) = 3000 - trunc((z + 20) 100) and the page y of x is
// 4000 - trunc(100 x); the blocks end at x 10 (Yr = 3000). And a layer put straight into the engine's data.

#include "engines/common/engine_design_data.h"
#include "engines/wirando/check_page.h"

namespace kova::test {

inline void set_hand_check_page(kova::engine::CheckPage& check) {
    check.page.xmin = 0;
    check.page.xmax = 10;
    check.page.ymin = -20;
    check.page.ymax = 2;
    check.page.s = 100;
    check.page.X0 = 3000;
    check.page.Y0 = 4000;
    check.page.zb = -20;
}

inline void put_layer(int side, int i, double top, double gamma, double gamma_sub, double phi) {
    kova::SoilLayerProps& s = kova::engine::design.soil_layer[side][i];
    s.top = top;
    s.gamma = gamma;
    s.gamma_sub = gamma_sub;
    s.phi = phi;
}

}  // namespace kova::test
