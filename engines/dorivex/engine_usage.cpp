// What --help says of DORIVEX beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {
        "DORIVEX",
        "DORIVEX, the external stability (sliding, overturning, ground reaction, bearing capacity):\n"
        "reads KOVAJKN.CAL, KOVABLK.CAL, DUZ_DAT.CST and CAL_ANS.DAT; completes CAL_ANS.DAT and\n"
        "CAL_ANS.TXT and writes the verdict table CAL_ANZ.DAT and the reports DM003KAT.PDT, DM004TEN.PDT,\n"
        "DM005HAN.PDT, DM006SIJ.PDT (DM1... with the seismic case). Seventh of the eight."};
}

}  // namespace kova::engine
