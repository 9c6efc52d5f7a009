#pragma once
// What the QUESTAL tests share: the third stage of "CAL_ANS.DAT" of a sample design, the custom data
// with the toe options, and a scope that works in a fixture folder.

#include <filesystem>
#include <memory>
#include <string>

#include "engines/common/resultants_stage3.h"
#include "tests/engine_kit/engine_kit.h"

// Sea side: row 0 at -8 lies above the seabed (-10); rows 1 (-10, γ' 10) and 2 (-12, γ' 9) lie
// below it; row 3 at -15 is the base. Σγ'h = 2 x 10 + 3 x 9 = 47. Improvement width 10.
// q1 150.25 (normal) and 330 (seismic), reaction widths 10 and 7.5; every slot of the records set.
std::unique_ptr<ResultantsThirdStage> sample_third_stage();

// The bytes of a third stage as the engines write it.
std::string third_stage_bytes(const ResultantsThirdStage& stage);

// The fourteen lines of "DUZ_DAT.CST" with K0 (line 4) and the toe restraint option (line 7).
std::string toe_custom_data(const std::string& k0, int toe_option);

// Works in the folder for the lifetime of the object.
class InFolder {
  public:
    explicit InFolder(const kova::test::EngineFolder& folder);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path before_;
};
