// What --help says of TOMBARI beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {
        "TOMBARI",
        "TOMBARI, the block engine (weights, buoyancy and their moments): reads KOVAJKN.CAL, KOVABLK.CAL\n"
        "and DUZ_DAT.CST; writes the resultants CAL_ANS.DAT and CAL_ANS.TXT, the block reports\n"
        "DM000BLK.PDT (and DM100BLK.PDT with the seismic case) and their generated forms (*.PFM). Third\n"
        "of the eight engines of a run; the engines after it read what it wrote."};
}

}  // namespace kova::engine
