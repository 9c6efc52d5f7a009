#pragma once
// The files a DORIVEX run reads, made for the tests: the calculation files of a design (every number 0
// unless a test sets it) written by the windowed program's writers, and "CAL_ANS.DAT" from its own
// record.

#include "engines/common/resultants_stage2.h"
#include "kova_win/design/design_data.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"

// Puts the calculation files of the design and the stage into the folder.
void put_run_files(const kova::test::EngineFolder& folder, kova::DesignData& design,
                   const kova::engine::ResultantsSecondStage& stage);
