// What --help says of FENTOLA beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {"FENTOLA",
            "FENTOLA, the division figures: reads KOVAJKN.CAL, KOVABLK.CAL and DUZ_DAT.CST; writes\n"
            "DMBLOCKZ.PDT with the drawings M_BLKDV.PZK, M_FRKDV.PZK, M_SEN1DV.PZK and, with the seismic\n"
            "case, M_SEN2DV.PZK. Fourth of the eight engines of a run."};
}

}  // namespace kova::engine
