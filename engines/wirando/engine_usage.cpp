// What --help says of WIRANDO beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {"WIRANDO",
            "WIRANDO, the check-condition figures: reads KOVAJKN.CAL, KOVABLK.CAL and DUZ_DAT.CST; writes\n"
            "DM0000JZ.PDT with the drawing JY_KJKZ.PZK and, with the seismic case, DM1000JZ.PDT with\n"
            "JS_KJKZ.PZK. Second of the eight engines of a run."};
}

}  // namespace kova::engine
