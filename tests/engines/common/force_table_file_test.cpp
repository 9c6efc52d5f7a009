#include "engines/common/force_table_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using kova::test::failure_of;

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

// The kind of file as the reader names it (ASCII: this test is not compiled to code page 932).
const char kKind[] = "force table";

TEST(ForceTableFile, ReadsPiecesTotalsAndCountByTheirOffsets) {
    kova::test::InFolder in;
    in.folder().put("DAT_SYU1.DAT", sample_table());
    ForceTable t = read_force_table("DAT_SYU1.DAT", kKind);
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

TEST(ForceTableFile, AFileThatCannotBeOpenedGivesTheOpenTextNamingTheFile) {
    kova::test::InFolder in;
    const std::string seen = "error: (ERROR)-force table(DAT_JYU2.DAT)がオープンできません.";
    // Missing, a folder, a FIFO and a device: none is read, and the FIFO does not block the open.
    EXPECT_EQ(failure_of([] { read_force_table("DAT_JYU2.DAT", kKind); }).box(), seen);
    const auto file = in.folder().path() / "DAT_JYU2.DAT";
    std::filesystem::create_directory(file);
    EXPECT_EQ(failure_of([] { read_force_table("DAT_JYU2.DAT", kKind); }).box(), seen);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(failure_of([] { read_force_table("DAT_JYU2.DAT", kKind); }).box(), seen);
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_EQ(failure_of([] { read_force_table("DAT_JYU2.DAT", kKind); }).box(), seen);
}

struct Spoil {
    const char* what;
    std::size_t at;  // the byte changed
    int kind;        // 0 a double set to NaN, 1 a count set to value, 2 the length set to value
    std::int64_t value;
};

void PrintTo(const Spoil& s, std::ostream* os) {
    *os << s.what;
}

class ForceTableDamage : public ::testing::TestWithParam<Spoil> {};

TEST_P(ForceTableDamage, IsTheDamagedFileTextNamingTheFile) {
    const Spoil& d = GetParam();
    kova::test::InFolder in;
    std::string b = sample_table();
    if (d.kind == 0) put_double(b, d.at, std::numeric_limits<double>::quiet_NaN());
    if (d.kind == 1) put_int(b, d.at, static_cast<std::int32_t>(d.value));
    if (d.kind == 2) b.resize(static_cast<std::size_t>(d.value), '\0');
    in.folder().put("DAT_SUI2.DAT", b);
    EXPECT_EQ(failure_of([] { read_force_table("DAT_SUI2.DAT", kKind); }).box(),
              "error: force table (DAT_SUI2.DAT) の内容が正しくありません。");
}

// Every double of a piece, in a piece that is counted and in one past the count, and the totals.
INSTANTIATE_TEST_SUITE_P(
    EveryField, ForceTableDamage,
    ::testing::Values(Spoil{"centroid x", 8, 0, 0}, Spoil{"centroid y", 16, 0, 0},
                      Spoil{"lever arm", 24, 0, 0}, Spoil{"width", 32, 0, 0}, Spoil{"height", 40, 0, 0},
                      Spoil{"force", 48, 0, 0}, Spoil{"moment", 56, 0, 0},
                      Spoil{"second piece force", 64 + 48, 0, 0},
                      Spoil{"last piece centroid y", 49 * 64 + 16, 0, 0}, Spoil{"total force", 3200, 0, 0},
                      Spoil{"total moment", 3208, 0, 0}, Spoil{"count 51", 3216, 1, 51},
                      Spoil{"count -1", 3216, 1, -1}, Spoil{"one byte short", 0, 2, 3219},
                      Spoil{"one byte long", 0, 2, 3221}, Spoil{"empty", 0, 2, 0}),
    [](const ::testing::TestParamInfo<Spoil>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(ForceTableFile, AFullTableOfFiftyPiecesIsRead) {
    kova::test::InFolder in;
    std::string full = sample_table();
    put_int(full, 3216, 50);
    in.folder().put("FULL.DAT", full);
    EXPECT_EQ(read_force_table("FULL.DAT", kKind).count, 50);
}

}  // namespace
