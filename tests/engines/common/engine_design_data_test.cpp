// The engine design data as the report header sees them.
#include "engines/common/engine_design_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engines/common/print_description.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {

TEST(EngineDesignData, TheReportHeaderTakesTheRunStampAndTitleOfTheDesign) {
    reset_engine_design_data();
    const int date[3] = {1, 4, 5}, time[3] = {9, 3, 7};
    std::memcpy(run_date, date, sizeof date);
    std::memcpy(run_time, time, sizeof time);
    std::strcpy(file_title, "untitled");
    EXPECT_EQ(kova::test::written([](std::FILE* file) { EXPECT_EQ(write_pdt_header(file), 0); }),
              "   1   4   5   9   3   7        untitled\r\n");
}

TEST(EngineDesignData, ResetZeroesEveryItemAndTheOriginSharesItsRoomWithTheQuayReference) {
    quay_ref.origin[0] = 3.5;
    EXPECT_EQ(ground_origin[0], 3.5);
    ground_origin[1] = -2.0;
    EXPECT_EQ(quay_ref.origin[1], -2.0);
    file_title[0] = 'x';
    soil_layer[1][14].mud_gamma = 1.0;
    PassiveVerticalOption = 1;
    reset_engine_design_data();
    EXPECT_EQ(ground_origin[0], 0.0);
    EXPECT_EQ(ground_origin[1], 0.0);
    EXPECT_EQ(file_title[0], '\0');
    EXPECT_EQ(soil_layer[1][14].mud_gamma, 0.0);
    EXPECT_EQ(PassiveVerticalOption, 0);
}

}  // namespace
