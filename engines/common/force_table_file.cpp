#include "engines/common/force_table_file.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engines/common/input_file.h"

namespace kova::engine {

static_assert(std::endian::native == std::endian::little, "the force tables are little-endian");

bool force_table_sound(const ForceTable& t) {
    if (t.count < 0 || t.count > kForcePieceRows) return false;
    for (const ForcePiece& p : t.pieces) {
        for (double v : {p.centroid_x, p.centroid_y, p.lever_arm, p.width, p.height, p.force, p.moment})
            if (!std::isfinite(v)) return false;
    }
    return std::isfinite(t.total_force) && std::isfinite(t.total_moment);
}

ForceTable read_force_table(const char* name, const char* kind) {
    unsigned char bytes[kForceTableSize];
    ForceTable t;
    // A table of another length, a count past its pieces or a number never computed is not a table the
    // earth-pressure engine wrote for this run.
    read_binary_file(name, kind, bytes, sizeof bytes, [&] {
        std::memcpy(t.pieces, bytes, sizeof t.pieces);
        std::memcpy(&t.total_force, bytes + kForceTableTotalsOffset, 8);
        std::memcpy(&t.total_moment, bytes + kForceTableTotalsOffset + 8, 8);
        std::memcpy(&t.count, bytes + kForceTableTotalsOffset + 16, 4);
        return force_table_sound(t);
    });
    return t;
}

}  // namespace kova::engine
