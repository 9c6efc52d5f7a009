// What --help says of HEMIRON beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {
        "HEMIRON",
        "HEMIRON, the earth-pressure engine: reads KOVAJKN.CAL, KOVABLK.CAL, DUZ_DAT.CST and the\n"
        "resultants CAL_ANS.DAT of TOMBARI; completes CAL_ANS.DAT and CAL_ANS.TXT and writes the pressure\n"
        "profile DAT_ANS.DAT, the earth-pressure state DAT_PRN1.DAT (DAT_PRN2.DAT with the seismic case),\n"
        "the force tables DAT_*.DAT and the summary DMMATOME.PDT with D_MATOME.PFM. Fifth of the eight."};
}

}  // namespace kova::engine
