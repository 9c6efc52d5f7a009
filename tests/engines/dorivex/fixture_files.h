#pragma once
// The files a DORIVEX run reads, made for the tests: the conditions file by line number (all numbers 0
// unless set), the custom data, a block file of empty slots, and "CAL_ANS.DAT" from its own record.

#include <string>
#include <vector>

#include "engines/common/resultants_stage2.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

class ConditionsFixture {
  public:
    ConditionsFixture();
    // Line n of the file (1 is the version line "*000013"); text in UTF-8.
    void set(int line, const std::string& text);
    std::string bytes() const;  // code page 932, CR LF

  private:
    std::vector<std::string> lines_;
};

// The fourteen lines of "DUZ_DAT.CST" with the two vertical-force options.
std::string custom_data_file(int backfill_vertical, int passive_vertical);

// "KOVABLK.CAL" with its twenty slots empty.
std::string empty_block_file();

// Puts the four files into the folder.
void put_run_files(const kova::test::EngineFolder& folder, const ConditionsFixture& conditions,
                   const std::string& custom_data, const ResultantsSecondStage& stage);
