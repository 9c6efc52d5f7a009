// The report engine as a calculation run starts it: after the block and earth-pressure engines on the
// calculation files of one design, and with the files it needs missing or its output blocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design_record/design_items.h"
#include "engines/seluvot/seluvot_state.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/seluvot/seluvot_fixtures.h"

namespace {
using namespace seluvot_test;
using namespace kova::test;

// Handed to the engines as source_date_epoch, so the stamp line checked below is the same on every
// run.
constexpr const char* k20260307090503 = "1772874303";

// One chain case: the improvement shape and the seismic switch, which is 0 for the normal case
// alone, 1 for the seismic case alone and 2 for both, as the naming lambda below spells out.
struct Chain {
    int improve_type;
    int seismic_sw;
};

class SeluvotChain : public ::testing::TestWithParam<Chain> {};

// Runs the three engines in order on one folder. The report engine reads what the two before it
// wrote, so ASSERT_NO_FATAL_FAILURE stops the test if any of them fails.
TEST_P(SeluvotChain, RunsAfterTheEarthPressureEngineAndWritesTheReportOfEachCase) {
    const Chain c = GetParam();
    auto design = chain_design(c.improve_type, c.seismic_sw);
    EngineFolder folder;
    RunOptions options;
    options.source_date_epoch = k20260307090503;
    ASSERT_NO_FATAL_FAILURE(
        kova::test::run_chain(*design, folder, {"TOMBARI", "HEMIRON", "SELUVOT"}, options));
    // The digit after DM is the case: DM0… holds the normal report and DM1… the seismic one, each
    // present only when its case ran.
    const bool normal = c.seismic_sw != 1;
    const bool seismic = c.seismic_sw != 0;
    EXPECT_EQ(folder.exists("DM002DAT.PDT"), normal);
    EXPECT_EQ(folder.exists("DM102DAT.PDT"), seismic);
    // a straight ground surface has no surcharge report
    EXPECT_FALSE(folder.exists("DM001KJU.PDT"));
    EXPECT_FALSE(folder.exists("DM101KJU.PDT"));
    for (int k = 0; k < 2; ++k) {
        // k = 0 gives DM002DAT.PDT and k = 1 gives DM102DAT.PDT; a case that did not run is
        // skipped.
        const std::string name = std::string("DM") + char('0' + k) + "02DAT.PDT";
        if (!folder.exists(name)) continue;
        const std::vector<std::string> lines = utf8_lines(folder.read(name));
        ASSERT_GE(lines.size(), 5u) << name;
        EXPECT_EQ(lines[0], k == 0 ? "土圧及び残留水圧      〈常  時〉" : "土圧及び残留水圧      〈地震時〉");
        EXPECT_EQ(lines[1], "  26   3   7   9   5   3       untitled");
        EXPECT_EQ(lines[3], k == 0 ? "99  常時の検討" : "99  地震時の検討");
        // the figure and the generated forms it names are there
        const std::string digit(1, char('0' + k));
        // The figure line must occur exactly once; a duplicate fails as surely as a missing one.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "$1                  DOATU_Z" + digit + ".PZK"), 1);
        EXPECT_TRUE(folder.exists("DOATU_Z" + digit + ".PZK"));
        EXPECT_TRUE(folder.exists(std::string("SD_SUI_") + char('1' + k) + ".PFM"));
        EXPECT_TRUE(folder.exists(std::string("JD_SUI_") + char('1' + k) + ".PFM"));
        // DOUSUI.PFM has no case digit and is expected only when a seismic case ran.
        EXPECT_EQ(folder.exists("DOUSUI.PFM"), seismic);
        for (const std::string& l : lines) {
            // A line that starts with "$0  " and one of these prefixes names a form; substr(4)
            // drops those four characters, so "$0  SD_SUI_1.PFM" checks for SD_SUI_1.PFM.
            for (const char* form : {"$0  SD_", "$0  JD_", "$0  SONOTA", "$0  DOUSUI"})
                if (l.rfind(form, 0) == 0) {
                    EXPECT_TRUE(folder.exists(l.substr(4))) << l;
                }
        }
    }
}

// Each of the four shapes runs with the normal case alone and with both cases, and the block form
// also runs with the seismic case alone: nine runs in all.
INSTANTIATE_TEST_SUITE_P(ImprovementShapes, SeluvotChain,
                         ::testing::Values(Chain{kova::kBlockForm, 0}, Chain{kova::kBlockForm, 2},
                                           Chain{kova::kWallForm, 0}, Chain{kova::kWallForm, 2},
                                           Chain{kova::kTangentCircles, 0}, Chain{kova::kTangentCircles, 2},
                                           Chain{kova::kGridForm, 0}, Chain{kova::kGridForm, 2},
                                           Chain{kova::kBlockForm, 1}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             // The test name joins the shape number with the switch in words, e.g.
                             // switch 2 gives a name ending in BothCases.
                             const int s = info.param.seismic_sw;
                             return "Type" + std::to_string(info.param.improve_type) +
                                    (s == 0   ? "NormalOnly"
                                     : s == 1 ? "SeismicOnly"
                                              : "BothCases");
                         });

struct Methods {
    int apparent_seismic;
    int clay_zone;
};

class SeluvotSeismicMethods : public ::testing::TestWithParam<Methods> {};

TEST_P(SeluvotSeismicMethods, EveryMethodOfTheApparentCoefficientAndOfTheClayZoneIsReported) {
    const Methods m = GetParam();
    auto design = chain_design(kova::kBlockForm, 2);
    design->seismic_opt[kova::kApparentSeismicMethod] = m.apparent_seismic;
    design->seismic_opt[kova::kClayZoneMethod] = m.clay_zone;
    // The chained assignment turns both clay comparisons on.
    design->seismic_opt[kova::kClayTopComparison] = design->seismic_opt[kova::kClayDeepComparison] = 1;
    EngineFolder folder;
    ASSERT_NO_FATAL_FAILURE(kova::test::run_chain(*design, folder, {"TOMBARI", "HEMIRON", "SELUVOT"}));
    // Only the seismic report is read, although both cases run.
    const std::string report = folder.read("DM102DAT.PDT");
    // Method 3 expects ARAYOKO1.PFM, method 2 expects NIKEN1.PFM, and methods 0 and 1 expect
    // HYOJN1.PFM.
    const char* table = m.apparent_seismic == 3   ? "ARAYOKO1.PFM"
                        : m.apparent_seismic == 2 ? "NIKEN1.PFM"
                                                  : "HYOJN1.PFM";
    EXPECT_NE(report.find(table), std::string::npos);
    // Indexed by the clay-zone method, which runs 0 to 3 here; the order is not numeric, e.g.
    // method 0 expects SND_MSG2.PFM and method 1 expects SND_MSG1.PFM.
    const char* notes[] = {"SND_MSG2.PFM", "SND_MSG1.PFM", "SND_MSG4.PFM", "SND_MSG3.PFM"};
    EXPECT_NE(report.find(notes[m.clay_zone]), std::string::npos);
    // the design's liquefied sand starts the liquefaction part
    EXPECT_NE(report.find("EKI_DAT.PFM"), std::string::npos);
}

// Every apparent method and every clay-zone method appears twice, once paired with its equal and
// once crossed, e.g. {0, 3} and {3, 0}.
INSTANTIATE_TEST_SUITE_P(AllMethods, SeluvotSeismicMethods,
                         ::testing::Values(Methods{0, 0}, Methods{1, 1}, Methods{2, 2}, Methods{3, 3},
                                           Methods{0, 3}, Methods{1, 2}, Methods{2, 1}, Methods{3, 0}),
                         [](const ::testing::TestParamInfo<Methods>& info) {
                             return "Apparent" + std::to_string(info.param.apparent_seismic) + "ClayZone" +
                                    std::to_string(info.param.clay_zone);
                         });

class SeluvotSurchargeMethods : public ::testing::TestWithParam<int> {};

TEST_P(SeluvotSurchargeMethods, AGroundGivenPointByPointGetsItsSurchargeReportAndFigures) {
    const int method = GetParam();
    auto design = chain_design(kova::kBlockForm, 2);
    // A ground given point by point makes the surcharge report and its figures appear, unlike the
    // straight surface the chain test checks.
    kova::test::ground_by_points(*design);
    design->cst_value.SurchargeLoadMethod = method;
    EngineFolder folder;
    ASSERT_NO_FATAL_FAILURE(kova::test::run_chain(*design, folder, {"TOMBARI", "HEMIRON", "SELUVOT"}));
    for (int c = 0; c < 2; ++c) {
        const std::string digit(1, char('0' + c));
        // DM001KJU.PDT for the normal case, DM101KJU.PDT for the seismic one.
        const std::vector<std::string> report = utf8_lines(folder.read("DM" + digit + "01KJU.PDT"));
        ASSERT_GE(report.size(), 3u);
        // every figure the report names exists; the earth-pressure report leaves the title page to it
        int figures = 0;
        for (const std::string& l : report) {
            // Figure lines start with "$1" and 18 spaces, so the name begins at column 20, which
            // substr(20) cuts out.
            if (l.rfind("$1                  JKJUZ", 0) != 0) continue;
            EXPECT_TRUE(folder.exists(l.substr(20))) << l;
            ++figures;
        }
        // With method 1 this design gets five figures; with the other methods, one.
        EXPECT_EQ(figures, method == 1 ? 5 : 1) << c;  // the method of each layer: every land layer
        EXPECT_TRUE(folder.exists("JKJUZ" + digit + "00.PZK"));
        // The first figure file exists with every method, the second only with method 1.
        EXPECT_EQ(folder.exists("JKJUZ" + digit + "01.PZK"), method == 1);
        EXPECT_EQ(utf8_lines(folder.read("DM" + digit + "02DAT.PDT"))[2].rfind("$1  GAI_TITL.PFM", 0),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeMethods, SeluvotSurchargeMethods, ::testing::Values(0, 1, 2));

// The state holds 80 ground points: the earth-pressure engine adds the ends of the strips (four here) and
// one point that continues the surface, so 75 entered points are the most this design can reach it with.
TEST(SeluvotChainGround, TheMostGroundPointsTheStateHoldsRunThrough) {
    auto design = chain_design(kova::kWallForm, 2);
    kova::test::ground_by_points(*design);
    design->grd_cnt = 75;
    // beyond the failure wedges, whose vertices the earth-pressure engine bounds too
    for (int i = 3; i < 75; ++i) {
        // Point numbers run from 1, one above the index.
        design->grd_no[i] = i + 1;
        design->grd_x[i] = 40.0 + 0.5 * (i - 3);
        design->grd_y[i] = 4.0 + (i % 2) * 0.2;
    }
    EngineFolder folder;
    ASSERT_NO_FATAL_FAILURE(kova::test::run_chain(*design, folder, {"TOMBARI", "HEMIRON", "SELUVOT"}));
    // The seismic surcharge figure exists only if the report engine got through the full set of
    // points.
    EXPECT_TRUE(folder.exists("JKJUZ100.PZK"));
}

// The folder after the earth-pressure engine, ready for the report engine.
void run_to_earth_pressure(const EngineFolder& folder, int seismic_sw) {
    // Only the first two engines run, so a test can change their state files before it starts the
    // report engine.
    auto design = chain_design(kova::kBlockForm, seismic_sw);
    ASSERT_NO_FATAL_FAILURE(kova::test::run_chain(*design, folder, {"TOMBARI", "HEMIRON"}));
}

TEST(SeluvotFailures, AMissingStateFileEndsTheRunWithItsMessage) {
    EngineFolder folder;
    run_to_earth_pressure(folder, 2);
    // This design runs both cases, so the engine misses the seismic state only after it has
    // written the normal report.
    std::filesystem::remove(folder.path() / "DAT_PRN2.DAT");
    RunOptions options;
    // With message_pipe set, the box is checked for its caption as well as its text.
    options.message_pipe = true;
    EngineRun run = run_engine(program_path("SELUVOT"), folder, options);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u) << run.out;
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_EQ(run.boxes[0].text, "(ERROR)-土圧計算結果ファイル(DAT_PRN2.DAT)がオープンできません.");
    // the normal case was reported before the seismic state was missed
    EXPECT_TRUE(folder.exists("DM002DAT.PDT"));
}

TEST(SeluvotFailures, AShortStateFileIsDamaged) {
    EngineFolder folder;
    run_to_earth_pressure(folder, 0);
    // Only the first 30000 bytes are kept, and the engine rejects the shortened file before any
    // report is written.
    folder.put("DAT_PRN1.DAT", folder.read("DAT_PRN1.DAT").substr(0, 30000));
    EngineRun run = run_engine(program_path("SELUVOT"), folder);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u) << run.err;
    EXPECT_EQ(run.boxes[0].text, "土圧計算結果ファイル (DAT_PRN1.DAT) の内容が正しくありません。");
    EXPECT_FALSE(folder.exists("DM002DAT.PDT"));
}

TEST(SeluvotFailures, AReportThatCannotBeCreatedIsNamedInTheBox) {
    EngineFolder folder;
    run_to_earth_pressure(folder, 0);
    // A folder under the report's name blocks the file from being opened for writing, and the box
    // names both the file and that cause.
    std::filesystem::create_directory(folder.path() / "DM002DAT.PDT");
    RunOptions options;
    options.message_pipe = true;
    EngineRun run = run_engine(program_path("SELUVOT"), folder, options);
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u) << run.out;
    EXPECT_EQ(run.boxes[0].caption, "error");
    // The "\\n" is a backslash and an n, not a line break: the box text keeps them as two
    // characters.
    EXPECT_EQ(run.boxes[0].text,
              "印字用ファイル(DM002DAT.PDT)がオープンできません.\\n(同じ名前のフォルダがあります)");
}

}  // namespace
