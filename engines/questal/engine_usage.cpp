// What --help says of QUESTAL beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

// Returns the engine name and the help text naming the files QUESTAL reads, completes and writes.
// Both are fixed literals, so each call returns the same text.
EngineUsage engine_usage() {
    return {
        "QUESTAL",
        "QUESTAL, the internal stability (toe pressure, shear, pull-out, internal stress): reads\n"
        "KOVAJKN.CAL, KOVABLK.CAL, DUZ_DAT.CST, CAL_ANS.DAT, CAL_ANZ.DAT, DAT_ANS.DAT and DAT_PRN*.DAT;\n"
        "completes CAL_ANS.DAT, CAL_ANS.TXT and CAL_ANZ.DAT, writes the eccentric-load data CAL_HEN.DAT,\n"
        "the reports DM007TAN.PDT, DM008SEN.PDT or DM008ORK.PDT, DM009NUK.PDT (DM1... with the seismic\n"
        "case) and the summary DMMCALAS.PDT. Last of the eight."};
}

}  // namespace kova::engine
