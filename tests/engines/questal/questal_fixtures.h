#pragma once
// What the QUESTAL tests share: the third stage of "CAL_ANS.DAT" of a sample design and the verdict
// table that the external-stability engine leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engines/common/resultants_stage3.h"
#include "engines/questal/pull_out_check.h"
#include "engines/questal/questal_run.h"
#include "kova_win/design/design_data.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

using kova::test::failure_of;
using kova::test::FailureSeen;

// Sea side: row 0 at -8 lies above the seabed (-10); rows 1 (-10, γ' 10) and 2 (-12, γ' 9) lie
// below it; row 3 at -15 is the base. Σγ'h = 2 x 10 + 3 x 9 = 47. Improvement width 10.
// q1 150.25 (normal) and 330 (seismic), reaction widths 10 and 7.5; every slot of the records set.
std::unique_ptr<ResultantsThirdStage> sample_third_stage();

// The lines of "CAL_ANZ.DAT" as the external-stability engine leaves it for the sample stage: rows 0
// to 2 of both cases filled (q1 151.009 and 200.5), the rest 0.
std::vector<std::string> external_summary_lines();

// The QUESTAL program of the build.
extern const std::filesystem::path kQuestal;

// The design's calculation files, the stage as "CAL_ANS.DAT" and external_summary_lines() as
// "CAL_ANZ.DAT", put into the folder of a QUESTAL run.
void put_questal_inputs(const kova::test::EngineFolder& folder, kova::DesignData& d,
                        const ResultantsThirdStage& stage);

// The fixture of the in-process tests: the run they work on, fresh for each test.
class QuestalTest : public ::testing::Test {
  protected:
    QuestalRun run;
};

// In-process designs of the checks: design data and blocks cleared, the run made fresh, every slot empty,
// the run stamped 6-3-24 8:00:00 with the title "untitled" (kReportHeader).
void reset_questal_design(QuestalRun& run);
inline constexpr const char kReportHeader[] = "   6   3  24   8   0   0       untitled";

// A block of type 1 or 7 (width and height) or of type 0 or 6 (vertices relative to its origin) with its
// submerged unit weight; names are ASCII.
void block_rectangle(int slot, int type, const char* name, double x, double y, double width, double height,
                     double sub_gamma);
void block_polygon(int slot, int type, const char* name, double x, double y, const std::vector<double>& dx,
                   const std::vector<double>& dy, double sub_gamma);
// The six values of check_pt of a case (the sixth 0).
void set_check_point(int load_case, double x, double y, double b, double alpha, double q);

// A case's block of "DAT_ANS.DAT" as the earth-pressure engine writes it.
std::string pressure_profile_block(const std::vector<ProfileLandEntry>& land,
                                   const std::vector<ProfileSeaEntry>& sea);
