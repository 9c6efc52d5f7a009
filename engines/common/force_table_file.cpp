#include "engines/common/force_table_file.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_messages.h"
#include "engines/common/input_file.h"
#include "platform/regular_file.h"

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
    std::FILE* f = kova::open_regular_file(name);
    if (!f) fail_with_message(-1, open_failure_text(kind, name).c_str());
    static unsigned char bytes[kForceTableSize];  // the file image, kept off the stack
    const bool whole = read_exact_bytes(f, bytes, sizeof bytes);
    std::fclose(f);
    ForceTable t;
    std::memcpy(t.pieces, bytes, sizeof t.pieces);
    std::memcpy(&t.total_force, bytes + kForceTableTotalsOffset, 8);
    std::memcpy(&t.total_moment, bytes + kForceTableTotalsOffset + 8, 8);
    std::memcpy(&t.count, bytes + kForceTableTotalsOffset + 16, 4);
    // A table of another length, a count past its pieces or a number never computed is not a table the
    // earth-pressure engine wrote for this run.
    if (!whole || !force_table_sound(t)) {
        const std::string file = std::string(kind) + " (" + name + ")";
        fail_damaged_file(file.c_str());
    }
    return t;
}

}  // namespace kova::engine
