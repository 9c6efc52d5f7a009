// What --help says of ZUMELTO beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    return {
        "ZUMELTO",
        "ZUMELTO, the condition reports: reads the calculation files KOVAJKN.CAL and KOVABLK.CAL and\n"
        "the custom data DUZ_DAT.CST; writes the design-condition report DM0000JK.PDT, the block-condition\n"
        "report DM0000JS.PDT and the input checklist DM0000CK.PDT with its pages DUZ_CHE*.PFM and the\n"
        "text DUZ_CHEK.TMP. First of the eight engines of a run."};
}

}  // namespace kova::engine
