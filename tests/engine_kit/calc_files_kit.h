#pragma once
// The one way tests make "KOVAJKN.CAL", "KOVABLK.CAL" and "DUZ_DAT.CST": a design of the test design kit
// (tests/design_kit) is written by the windowed program's own writers, exactly as a calculation run writes
// them, and the engines run on them as a calculation run starts them.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova::test {

// Whether the calculation pair is written with the run command's refusals, or as the work pair is
// written, without them: a design the run refuses can still reach an engine in an edited file.
enum class Refusals { as_the_run, none };

// Writes "DUZ_DAT.CST" from the design's custom data, then the calculation pair, into folder. A design
// the writer refuses fails the test.
void write_calc_files(DesignData& d, const std::filesystem::path& folder,
                      Refusals refusals = Refusals::as_the_run);

// The eight engines of a calculation run, in the order the run starts them.
const std::vector<std::string>& run_order();

// Puts a sample project of the program folder into folder as a calculation run would have written it:
// its pair as "KOVAJKN.CAL" and "KOVABLK.CAL", and the installed custom data.
void put_sample(const EngineFolder& folder, const std::string& name);

// Runs the engines in folder one after the other, as a calculation run does, with the options given and
// every box shown on the output: each must end with exit code 0 (the run stops at the first that does
// not); after_each, when given, is called with each engine's run that did.
void run_engines(const EngineFolder& folder, const std::vector<std::string>& engines = run_order(),
                 RunOptions options = {},
                 const std::function<void(const std::string& engine, const EngineRun& run)>& after_each = {});

// Writes the design's calculation files into folder and runs the engines there as run_engines does: each
// must also show no box.
void run_chain(DesignData& d, const EngineFolder& folder,
               const std::vector<std::string>& engines = run_order(), RunOptions options = {});

// Writes the design's calculation files into a fresh folder and runs the engines there one after the
// other: the folder's files before each engine ([i] before engines[i]) and, last, after the last one.
// Throws when the files cannot be written or an engine does not end with exit code 0, so that a set-up
// many tests share fails each of them.
std::vector<FolderFiles> files_before_each_engine(DesignData& d, const std::vector<std::string>& engines);

}  // namespace kova::test
