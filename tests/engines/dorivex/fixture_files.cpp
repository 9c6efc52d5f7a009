/*
 * Writes the files a DORIVEX run reads into the test folder: the design's calculation files, then
 * "CAL_ANS.DAT" holding the stage record's bytes.
 */
#include "tests/engines/dorivex/fixture_files.h"

#include "tests/engine_kit/test_bytes.h"

void put_run_files(const kova::test::EngineFolder& folder, kova::DesignData& design,
                   const kova::engine::ResultantsSecondStage& stage) {
    kova::test::write_calc_files(design, folder.path());
    folder.put("CAL_ANS.DAT", kova::test::record_bytes(stage));
}
