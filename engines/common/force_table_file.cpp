#include "engines/common/force_table_file.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "engines/common/engine_messages.h"

namespace kova::engine {

static_assert(std::endian::native == std::endian::little, "the force tables are little-endian");

ForceTable read_force_table(const char* name, const char* message) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) fail_with_message(-1, message);
    static unsigned char bytes[kForceTableSize];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
    const bool longer = std::fgetc(f) != EOF;
    std::fclose(f);
    // A table of another length is not one the earth-pressure engine wrote for this run.
    if (got != sizeof bytes || longer) fail_with_message(-1, message);
    ForceTable t;
    std::memcpy(t.pieces, bytes, sizeof t.pieces);
    std::memcpy(&t.total_force, bytes + kForceTableTotalsOffset, 8);
    std::memcpy(&t.total_moment, bytes + kForceTableTotalsOffset + 8, 8);
    std::memcpy(&t.count, bytes + kForceTableTotalsOffset + 16, 4);
    if (t.count < 0 || t.count > kForcePieceRows) fail_with_message(-1, message);
    return t;
}

}  // namespace kova::engine
