// The installation a new user starts from: the custom data with ordinary values, and the sample
// projects, which open in the windowed program and, copied as the calculation files beside the custom
// data, run through every engine in the order of a calculation run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_data.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "verdict_table/check_summary.h"

namespace {
using namespace kova::test;
namespace fs = std::filesystem;

// Root of the data source tree, taken from the KOVA_DATA_SOURCE macro; the samples and custom data
// read from it are the bytes each test expects.
const fs::path kData = KOVA_DATA_SOURCE;
// run_engine is called for each name in this order against one folder per sample, so every engine
// sees whatever the engines before it left in that folder.
const char* const kRunOrder[] = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",
                                 "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"};

// failing_row indexes the 16 rows of the verdict table: the normal case's rows come first, and
// adding kCheckRows moves a row into the seismic case's block.
struct Sample {
    const char* name;
    int improve_type;
    int failing_row;  // the one row of "CAL_ANZ.DAT" not satisfied, as data/README.md tells; -1 none
};
// SAMPLE2: the seismic toe pressure (line 12); SAMPLE3: the seismic bearing capacity (line 11).
const Sample kSamples[] = {{"SAMPLE1", kova::kBlockForm, -1},
                           {"SAMPLE2", kova::kWallForm, kova::kCheckRows + kova::kToePressureRow},
                           {"SAMPLE3", kova::kTangentCircles, kova::kCheckRows + kova::kGroundReactionRow}};

// Records the text of each box and answers IDOK, so reading or writing never waits on a user; the
// tests then require that no box was shown.
class CountingPrompt : public kova::UserPrompt {
  public:
    int show(std::string_view text, std::string_view, unsigned) override {
        boxes.emplace_back(text);
        return kova::IDOK;
    }
    std::vector<std::string> boxes;
};

TEST(Installation, TheCustomDataAndTheSamplesAreInTheProgramFolder) {
    // The program folder is the one holding the TOMBARI executable, where the installed custom
    // data and samples are looked for.
    const fs::path program = program_path("TOMBARI").parent_path();
    kova::CustomData custom;
    // ASSERT so that the field checks below never run on a struct the read did not fill.
    ASSERT_TRUE(kova::ReadCustomDataFile(program / "DUZ_DAT.CST", custom));
    // The values that data/README.md gives.
    EXPECT_EQ(custom.WallFrictionAngle, 15.0);
    EXPECT_EQ(custom.ClayCollapseAngle[kova::kNormalCase], 45.0);
    EXPECT_EQ(custom.ClayCollapseAngle[kova::kSeismicCase], 45.0);
    EXPECT_EQ(custom.ConsolidationCoefficient, 0.5);
    EXPECT_EQ(custom.RestPressureCoefficient, 0.5);
    EXPECT_EQ(custom.GroundDummyLength, 10.0);
    EXPECT_EQ(custom.ToeRestraintOption, 1);
    EXPECT_EQ(custom.PullOutPitch, 0.5);
    EXPECT_EQ(custom.BackfillVerticalOption, 1);
    EXPECT_EQ(custom.PassiveVerticalOption, 1);
    // Each sample's .MSJ and .MBJ must match the source copies byte for byte.
    for (const Sample& s : kSamples) {
        for (const char* ext : {".MSJ", ".MBJ"}) {
            const std::string file = std::string(s.name) + ext;
            EXPECT_EQ(read_bytes(program / "samples" / file), read_bytes(kData / "samples" / file)) << file;
        }
    }
}

TEST(Samples, EachOpensWithoutABoxAndIsWrittenBackUnchanged) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        kova::DesignData d;
        // Reading starts from the reset record rather than from a default-constructed one.
        kova::ResetDesignData(d);
        CountingPrompt prompt;
        kova::ReadProjectFiles(d, (kData / "samples" / s.name).string(), prompt);
        EXPECT_TRUE(prompt.boxes.empty());
        EXPECT_EQ(d.file_ver, 13);
        EXPECT_EQ(d.improve_type, s.improve_type);
        EXPECT_EQ(d.seismic_sw, 2);

        EngineFolder folder;
        // Preset to 1 so that the check below only passes if WriteDesignFiles itself stores 0.
        int status = 1;
        // Written under the sample's own name, so the .MSJ and .MBJ names line up with the source
        // files they are compared with.
        kova::WriteDesignFiles(d, (folder.path() / s.name).string(), 0, status, prompt);
        EXPECT_EQ(status, 0);
        for (const char* ext : {".MSJ", ".MBJ"}) {
            const std::string file = std::string(s.name) + ext;
            EXPECT_TRUE(same_bytes(folder.read(file), read_bytes(kData / "samples" / file))) << file;
        }
    }
}

TEST(Samples, EachRunsThroughEveryEngineToAVerdictOfBothCases) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        EngineFolder folder;
        // The samples go in under the calculation file names, next to the custom data from the
        // data folder's files directory rather than the installed copy.
        folder.put("KOVAJKN.CAL", read_bytes(kData / "samples" / (std::string(s.name) + ".MSJ")));
        folder.put("KOVABLK.CAL", read_bytes(kData / "samples" / (std::string(s.name) + ".MBJ")));
        folder.put("DUZ_DAT.CST", read_bytes(kData / "files" / "DUZ_DAT.CST"));
        RunOptions options;
        options.message_pipe = true;  // every box, whatever its caption
        for (const char* engine : kRunOrder) {
            EngineRun run = run_engine(program_path(engine), folder, options);
            // ASSERT ends this sample at the first engine that exits non-zero and prints that
            // engine's output.
            ASSERT_EQ(run.exit_code, 0) << engine << "\n" << run.out;
            EXPECT_TRUE(run.boxes.empty()) << engine << "\n" << run.out;
        }
        const std::vector<std::string> rows = lines_of(folder.read("CAL_ANZ.DAT"));
        ASSERT_EQ(rows.size(), 16u);
        for (int c = 0; c < 2; ++c) {
            // Sliding, overturning and the ground reaction are checked in every shape and both cases.
            for (int r = kova::kSlidingRow; r <= kova::kGroundReactionRow; ++r) {
                // Row of check r in case c: case 0 uses the first kCheckRows rows and case 1 the
                // next block.
                const std::string& row = rows[static_cast<std::size_t>(kova::kCheckRows * c + r)];
                // rfind with position 0 tests for a prefix, so this requires that the row does not
                // start with two zero values.
                EXPECT_NE(row.rfind("0.000000,0.000000,", 0), 0u) << row;
                // The last character of a row is its verdict flag, 0 or 1.
                EXPECT_TRUE(row.back() == '0' || row.back() == '1') << row;
            }
        }
        // For each sample exactly one row, failing_row, ends in 1; SAMPLE1 has -1, which matches
        // no index, so all its rows must end in 0.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].back(), static_cast<int>(r) == s.failing_row ? '1' : '0')
                << r << " " << rows[r];
        }
        EXPECT_EQ(folder.read("CAL_ANS.DAT").size(), 5600u);
    }
}

}  // namespace
