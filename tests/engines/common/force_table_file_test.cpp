#include "engines/common/force_table_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;
using kova::test::InFolder;

void put_double(std::string& b, std::size_t at, double v) {
    std::memcpy(b.data() + at, &v, 8);
}
void put_int(std::string& b, std::size_t at, std::int32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

// Two pieces and the totals, placed by the file's offsets: piece i at 64 i, totals at 3200.
std::string sample_table() {
    std::string b(3220, '\0');
    put_int(b, 0, 1);
    put_double(b, 32, 12.5);  // width
    put_double(b, 48, 25.0);  // force
    put_int(b, 64, 0);
    put_double(b, 64 + 24, 1.25);  // lever arm
    put_double(b, 64 + 56, -3.5);  // moment
    put_double(b, 3200, 31.75);
    put_double(b, 3208, -2.25);
    put_int(b, 3216, 2);
    return b;
}

const char kMessage[] = "(ERROR)-force table?";

TEST(ForceTableFile, ReadsPiecesTotalsAndCountByTheirOffsets) {
    InFolder in;
    in.folder().put("DAT_SYU1.DAT", sample_table());
    ForceTable t = read_force_table("DAT_SYU1.DAT", kMessage);
    EXPECT_EQ(t.pieces[0].kind, 1);
    EXPECT_EQ(t.pieces[0].width, 12.5);
    EXPECT_EQ(t.pieces[0].force, 25.0);
    EXPECT_EQ(t.pieces[1].kind, 0);
    EXPECT_EQ(t.pieces[1].lever_arm, 1.25);
    EXPECT_EQ(t.pieces[1].moment, -3.5);
    EXPECT_EQ(t.total_force, 31.75);
    EXPECT_EQ(t.total_moment, -2.25);
    EXPECT_EQ(t.count, 2);
}

TEST(ForceTableFile, MissingOddLengthOrOverfullFilesFailTheRunWithTheReadersMessage) {
    InFolder in;
    const std::string seen = std::string("error: ") + kMessage;
    EXPECT_EQ(failure_of([] { read_force_table("DAT_JYU2.DAT", kMessage); }).box(), seen);
    in.folder().put("SHORT.DAT", sample_table().substr(0, 3219));
    EXPECT_EQ(failure_of([] { read_force_table("SHORT.DAT", kMessage); }).box(), seen);
    in.folder().put("LONG.DAT", sample_table() + "x");
    EXPECT_EQ(failure_of([] { read_force_table("LONG.DAT", kMessage); }).box(), seen);
    for (std::int32_t count : {51, -1}) {
        std::string b = sample_table();
        put_int(b, 3216, count);
        in.folder().put("COUNT.DAT", b);
        EXPECT_EQ(failure_of([] { read_force_table("COUNT.DAT", kMessage); }).box(), seen) << count;
    }
    std::string full = sample_table();
    put_int(full, 3216, 50);
    in.folder().put("FULL.DAT", full);
    EXPECT_EQ(read_force_table("FULL.DAT", kMessage).count, 50);
}

}  // namespace
