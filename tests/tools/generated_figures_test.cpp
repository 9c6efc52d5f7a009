// The figures of generated crowded designs (tests/design_kit/generated_designs.h) held to what
// tools/figure_audit reads in them: no water chain read upside down, no water mark away from its chain's
// column, no texts over each other, none outside the figures' text room, and no side's elevations read
// upside down, wholly or by their middles. The texts struck by a line not their own and the leaders that
// cross are counted and printed, not held: a block's letter in a block narrower than it, a water name at
// the frame's edge on a level's line, and an elevation's line between a water level and its pushed column
// that crosses the chain's bend remain. The seeds are fixed; the designs are split into shards, one suite
// each, so that CTest runs them side by side. KOVA_GENERATED_DESIGNS sets how many designs in all (100 if
// unset).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/design_kit/figure_design_kit.h"
#include "tests/design_kit/generated_designs.h"
#include "tests/engine_kit/engine_kit.h"
#include "tools/figure_audit_lib.h"

namespace {

// As many as the suites at the end of the file.
constexpr unsigned kShards = 10;

unsigned generated_design_count() {
    const char* n = std::getenv("KOVA_GENERATED_DESIGNS");
    return n != nullptr && *n != '\0' ? static_cast<unsigned>(std::strtoul(n, nullptr, 10)) : 100;
}

std::string fault_counts(const figure_audit::Counts& c) {
    return "chain " + std::to_string(c.chain) + ", over " + std::to_string(c.overlapping) + ", out " +
           std::to_string(c.outside) + ", inv " + std::to_string(c.inverted) + ", mid " +
           std::to_string(c.by_middles) + ", mark " + std::to_string(c.moved_marks);
}

// The faults held to none.
bool held_fault(const std::string& fault) {
    return fault.rfind("struck:", 0) != 0 && fault.rfind("cross:", 0) != 0;
}

// Runs the figure engines on each design of the shard's seeds and audits every figure they drew.
void check_generated_shard(unsigned shard) {
    const unsigned count = generated_design_count();
    long struck = 0, crossing = 0;
    for (unsigned seed = shard; seed < count; seed += kShards) {
        figure_kit::GeneratedDesign g = figure_kit::generated_design(seed, kova::test::program_path(""));
        ASSERT_NE(g.design, nullptr) << g.name << ": the samples could not be opened";
        SCOPED_TRACE(g.name + ": " + g.about);
        const kova::test::EngineFolder folder;
        ASSERT_TRUE(figure_kit::write_calc(*g.design, folder.path()));
        for (const char* engine : {"WIRANDO", "TOMBARI", "FENTOLA"}) {
            const kova::test::EngineRun run =
                kova::test::run_engine(kova::test::program_path(engine), folder);
            ASSERT_EQ(run.exit_code, 0) << engine << ": " << run.err;
        }
        std::vector<std::filesystem::path> figures;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().extension() == ".PZK") figures.push_back(e.path());
        std::sort(figures.begin(), figures.end());
        ASSERT_FALSE(figures.empty());
        for (const std::filesystem::path& p : figures) {
            const figure_audit::Figure f = figure_audit::audit(p);
            const figure_audit::Counts& c = f.counts;
            struck += c.struck;
            crossing += c.crossing;
            if (c.chain + c.overlapping + c.outside + c.inverted + c.by_middles + c.moved_marks == 0)
                continue;
            std::string faults;
            for (const std::string& s : f.faults)
                if (held_fault(s)) faults += "\n    " + s;
            for (const std::string& s : f.notes) faults += "\n    " + s;
            ADD_FAILURE() << g.name << " " << p.filename().string() << ": " << fault_counts(c) << faults;
        }
    }
    std::printf("generated designs of shard %u: %ld texts struck, %ld leader pairs crossing\n", shard, struck,
                crossing);
}

// Each level's elevation text ("%+8.3f") is in the normal-case check figure WIRANDO draws for the
// generated design of the seed, and the audit finds no text there upside down, over another or struck.
void check_figure_prints(unsigned seed, const std::vector<std::string>& levels) {
    figure_kit::GeneratedDesign g = figure_kit::generated_design(seed, kova::test::program_path(""));
    ASSERT_NE(g.design, nullptr);
    const kova::test::EngineFolder folder;
    ASSERT_TRUE(figure_kit::write_calc(*g.design, folder.path()));
    const kova::test::EngineRun run = kova::test::run_engine(kova::test::program_path("WIRANDO"), folder);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string figure = folder.read("JY_KJKZ.PZK");
    for (const std::string& level : levels)
        EXPECT_NE(figure.find("\r\n" + std::string(8 - level.size(), ' ') + level + "\r\n"),
                  std::string::npos)
            << level;
    const figure_audit::Figure f = figure_audit::audit(folder.path() / "JY_KJKZ.PZK");
    EXPECT_EQ(f.counts.inverted + f.counts.by_middles + f.counts.overlapping + f.counts.struck, 0);
}

}  // namespace

// The land side of the design of seed 562 (15 elevations from -5.677 to -7.910 about its R.W.L at -7.374,
// the level lines bunched between them): the first lay moves the higher seven across the load's arrows,
// where their leaders cannot be read; lay by lay they are taken to the room past the lines instead, and
// every elevation is printed in its check figure.
TEST(GeneratedFigures, ACrowdedSideTakenToWhereItCanBeRead) {
    check_figure_prints(562, {"-5.677", "-5.721", "-5.751", "-5.840", "-5.981", "-6.345", "-6.650", "-6.791",
                              "-6.800", "-7.112", "-7.223", "-7.229", "-7.537", "-7.910"});
}

// The land side of the design of seed 448 (15 elevations from -10.166 to -12.837 about its R.W.L at
// -10.799): the columns past the residual water level's name hold eight, and the first lays move the higher
// texts across the load's arrows, where their leaders cannot be read, so no lay holds them all. The lay that
// holds the most stands the eight deepest there, in order, and two more on their rows past their lines (the
// deepest, -12.837, is printed on the sea side too, and not looked for).
TEST(GeneratedFigures, ACrowdedSideWithoutRoomForAllPrintsTheMost) {
    check_figure_prints(448, {"-10.487", "-11.610", "-11.780", "-11.878", "-11.960", "-12.238", "-12.484",
                              "-12.583", "-12.759"});
}

// One suite a shard: CTest runs each in a process of its own, side by side.
#define KOVA_GENERATED_SHARD(n)                                \
    TEST(GeneratedFigures##n, HoldTheirTextsClearAndInOrder) { \
        check_generated_shard(n);                              \
    }
KOVA_GENERATED_SHARD(0)
KOVA_GENERATED_SHARD(1)
KOVA_GENERATED_SHARD(2)
KOVA_GENERATED_SHARD(3)
KOVA_GENERATED_SHARD(4)
KOVA_GENERATED_SHARD(5)
KOVA_GENERATED_SHARD(6)
KOVA_GENERATED_SHARD(7)
KOVA_GENERATED_SHARD(8)
KOVA_GENERATED_SHARD(9)
