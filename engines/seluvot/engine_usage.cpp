// What --help says of SELUVOT beyond what every engine shares.
#include "engines/common/engine_frame.h"

namespace kova::engine {

EngineUsage engine_usage() {
    // The name and the help text make up one EngineUsage. The text is a single literal formed from
    // adjacent strings and broken into lines by its embedded newlines.
    return {"SELUVOT",
            "SELUVOT, the earth-pressure reports: reads KOVAJKN.CAL, KOVABLK.CAL, DUZ_DAT.CST and what\n"
            "HEMIRON wrote (DAT_PRN1.DAT, DAT_PRN2.DAT, the force tables DAT_*.DAT); writes per case\n"
            "DM002DAT.PDT / DM102DAT.PDT with the pressure diagram DOATU_Z0.PZK / DOATU_Z1.PZK and the\n"
            "force-table forms (*.PFM), and for a ground given point by point the surcharge report\n"
            "DM001KJU.PDT / DM101KJU.PDT with its drawings JKJUZ*.PZK. Sixth of the eight."};
}

}  // namespace kova::engine
