// The engine design data as the report header sees them.
#include "engines/common/engine_design_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/common/print_description.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {

// Both tests work on the shared global `design`, so it is reset first and no state left by another
// test leaks in. The header prints the three date ints, then the three time ints, each
// right-aligned in four columns, then the title after a gap, ending in CRLF.
TEST(EngineDesignData, TheReportHeaderTakesTheRunStampAndTitleOfTheDesign) {
    design = DesignRecord{};
    const int date[3] = {1, 4, 5}, time[3] = {9, 3, 7};
    // run_date and run_time are filled by raw byte copy, so each array must hold at least as many
    // bytes as three ints.
    std::memcpy(design.run_date.data(), date, sizeof date);
    std::memcpy(design.run_time.data(), time, sizeof time);
    design.file_title = "untitled";
    EXPECT_EQ(kova::test::written([](std::FILE* file) { write_pdt_header(file); }),
              "   1   4   5   9   3   7        untitled\r\n");
}

// Assigning a value-initialized DesignRecord is the reset: coordinates, strings, nested table
// entries and option fields all go back to zero or empty, and the record compares equal to a fresh
// one.
TEST(EngineDesignData, ResetZeroesEveryItem) {
    design.quay_ref.origin = {3.5, -2.0};
    design.file_title = std::string("x");
    // An entry well inside the layer table is set, not just the first, to show the reset reaches
    // the whole table.
    design.soil_layer[kActiveSide][14].mud_gamma = 1.0;
    design.cst_value.PassiveVerticalOption = 1;
    design = DesignRecord{};
    EXPECT_EQ(design.quay_ref.origin, (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(design.file_title, "");
    EXPECT_EQ(design.soil_layer[kActiveSide][14].mud_gamma, 0.0);
    EXPECT_EQ(design.cst_value.PassiveVerticalOption, 0);
    EXPECT_EQ(design, DesignRecord{});
}

}  // namespace
