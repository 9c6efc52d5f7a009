// The four calculation engines one after the other on the calculation files of one design, as a
// calculation run starts them: designs of every improvement shape, with the normal case alone and with
// both cases. Every engine must end with exit code 0, and the verdict table must carry every row that
// the shape calls for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "verdict_table/check_summary.h"
#include "verdict_table/row_comparison.h"

namespace {
using namespace kova::test;

struct Chain {
    int improve_type;
    int seismic_sw;
};

// A wall block 8 m wide on an improved body 12 m wide from -20 to -8 (the seabed); the land side sand
// over clay, the sea side sand. The check point at the foot of the wall block, 3 m from the sea-side edge.
// Below the short-wall bottom (-11) both sides change layer at -18: the land side by its clay, the sea
// side 10 m below its seabed, as the pull-out check needs them to line up.
std::unique_ptr<kova::DesignData> chain_design(const Chain& c) {
    auto d = quay_design();
    d->seismic_sw = c.seismic_sw;
    d->improve_type = c.improve_type;
    d->allow_stress[kova::kDesignStrength][kova::kNormalCase] = 2000;
    d->allow_stress[kova::kDesignStrength][kova::kSeismicCase] = 3000;
    d->seismic_coef.apparent = 0.2;
    d->seismic_coef.design_inertia = 0.15;
    d->action_pt[kova::kPassiveSide].count = 2;  // one layer
    d->action_pt[kova::kActiveSide].count = 4;   // three layers
    d->soil_layer[kova::kPassiveSide][0] = sand(-8.0, 18.0, 9.0, 30.0);
    d->soil_layer[kova::kActiveSide][0] = sand(3.0, 18.0, 10.0, 30.0);
    d->soil_layer[kova::kActiveSide][1] = sand(-5.0, 19.0, 10.0, 35.0);
    d->soil_layer[kova::kActiveSide][2] = clay(-18.0, 17.0, 7.0, 20.0, 2.0);
    for (int c = 0; c < 2; ++c) d->check_pt[c] = {3, -8, 8, c == 0 ? 0.0 : 5.0, 150, 0};
    return d;
}

// The lines of "CAL_ANZ.DAT" split into their items.
std::vector<std::vector<double>> summary_items(const std::string& bytes) {
    std::vector<std::vector<double>> lines;
    for (const std::string& line : lines_of(bytes)) {
        std::vector<double> items;
        std::size_t p = 0;
        while (p <= line.size()) {
            std::size_t comma = line.find(',', p);
            items.push_back(std::stod(line.substr(p, comma - p)));
            if (comma == std::string::npos) break;
            p = comma + 1;
        }
        lines.push_back(items);
    }
    return lines;
}

class QuestalChain : public ::testing::TestWithParam<Chain> {};

TEST_P(QuestalChain, EveryEngineEndsWellAndTheVerdictTableIsComplete) {
    const Chain c = GetParam();
    auto design = chain_design(c);
    EngineFolder folder;
    ASSERT_NO_FATAL_FAILURE(run_chain(*design, folder, {"TOMBARI", "HEMIRON", "DORIVEX", "QUESTAL"}));
    EXPECT_EQ(folder.read("CAL_ANS.DAT").size(), 5600u);
    std::vector<std::vector<double>> lines = summary_items(folder.read("CAL_ANZ.DAT"));
    ASSERT_EQ(lines.size(), 16u);

    // The rows from the toe pressure on that each shape fills.
    std::vector<int> rows;
    switch (c.improve_type) {
        case kova::kBlockForm:
            rows = {kova::kToePressureRow, kova::kShearRow};
            break;
        case kova::kWallForm:
            rows = {kova::kToePressureRow, kova::kShearRow, kova::kShortWallShearRow, kova::kPullOutRow};
            break;
        case kova::kTangentCircles:
            rows = {kova::kInternalStressRow};
            break;
        default:
            rows = {kova::kToePressureRow, kova::kShearRow, kova::kShortWallShearRow};
            break;
    }
    const int cases = c.seismic_sw != 0 ? 2 : 1;
    for (int k = 0; k < cases; ++k) {
        const auto* line = &lines[static_cast<std::size_t>(kova::kCheckRows * k)];
        for (int row = kova::kSlidingRow; row < kova::kToePressureRow; ++row)
            EXPECT_NE(line[row][1], 0.0) << "case " << k << " row " << row;
        for (int row = kova::kToePressureRow; row < kova::kCheckRows; ++row) {
            bool filled = std::find(rows.begin(), rows.end(), row) != rows.end();
            const std::vector<double>& items = line[row];
            double value = items[0];
            double limit = items[items.size() - 2];
            SCOPED_TRACE(testing::Message() << "case " << k << " row " << row);
            if (row == kova::kShortWallShearRow)
                limit = line[kova::kShearRow][1];  // it repeats the shear limit
            if (filled) {
                EXPECT_NE(value, 0.0);
                EXPECT_NE(limit, 0.0);
                EXPECT_NE(value, kova::kNoSafetyFactorFound);
                double flag = items.back();
                // A row fails on the wrong side of its limit as the verdict table compares it (a shear
                // stress by its magnitude), a toe pressure below 0 included.
                const kova::RowComparison& compared = kova::kRowComparisons[row];
                const double held = compared.magnitude ? std::fabs(value) : value;
                // A base that does not bear under its toe (the grid form's lifts there) leaves no value
                // and fails.
                const bool out =
                    (compared.at_least ? held < limit : held > limit) || value == kova::kNoCheckValue;
                EXPECT_EQ(flag, out ? 1.0 : 0.0) << "value " << value << " limit " << limit;
            } else if (row != kova::kShortWallShearRow) {
                EXPECT_EQ(value, 0.0);
            }
        }
    }
    if (cases == 1) {
        for (std::size_t i = kova::kCheckRows; i < 2 * kova::kCheckRows; ++i) {
            const bool pull_out =
                i == kova::kCheckRows + kova::kPullOutRow && c.improve_type == kova::kWallForm;
            double expected = pull_out ? kova::kNoSafetyFactorFound : 0.0;
            EXPECT_EQ(lines[i][0], expected) << i;
        }
    }

    // The reports of the checks by shape and case.
    std::vector<std::string> reports;
    for (int k = 0; k < cases; ++k) {
        auto name = [&](const char* tag) { return std::string("DM") + char('0' + k) + tag + ".PDT"; };
        if (c.improve_type != kova::kTangentCircles) {
            reports.push_back(name("07TAN"));
            reports.push_back(name("08SEN"));
        } else {
            reports.push_back(name("08ORK"));
        }
        if (c.improve_type == kova::kWallForm) reports.push_back(name("09NUK"));
    }
    reports.push_back("DMMCALAS.PDT");
    reports.push_back("CAL_HEN.DAT");
    for (const std::string& r : reports) EXPECT_TRUE(folder.exists(r)) << r;
    if (cases == 1) {
        EXPECT_FALSE(folder.exists("DM108SEN.PDT"));
    }
}

INSTANTIATE_TEST_SUITE_P(ImprovementShapes, QuestalChain,
                         ::testing::Values(Chain{kova::kBlockForm, 0}, Chain{kova::kBlockForm, 2},
                                           Chain{kova::kWallForm, 0}, Chain{kova::kWallForm, 2},
                                           Chain{kova::kTangentCircles, 0}, Chain{kova::kTangentCircles, 2},
                                           Chain{kova::kGridForm, 0}, Chain{kova::kGridForm, 2}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             return "Type" + std::to_string(info.param.improve_type) +
                                    (info.param.seismic_sw == 0 ? "Normal" : "BothCases");
                         });

}  // namespace
