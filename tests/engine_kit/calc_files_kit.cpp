/*
 * Writes a design's calculation files with the windowed program's own writers and runs the engines
 * on them in a folder, as a calculation run does. write_calc_files comes first: it lays the custom
 * data, points the design's app_path at the folder and writes the pair, and both run_chain and
 * files_before_each_engine call it before any engine starts. run_engines stops the test at the
 * first engine that exits with a nonzero code, run_chain adds that no engine may show a box, and
 * files_before_each_engine throws instead of asserting while it records the folder's files around
 * each engine.
 */
#include "tests/engine_kit/calc_files_kit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"

namespace kova::test {

void write_calc_files(DesignData& d, const std::filesystem::path& folder, Refusals refusals) {
    // Comes before the pair so that the writer, pointed at this folder below, finds these custom
    // data.
    ASSERT_TRUE(WriteCustomDataFile(folder / kCustomDataFileName, d.cst_value));
    // The folder is the program folder of the run: the custom data there decide line 25.
    RecordingPrompt prompt;
    d.app_path = folder.string();
    // Starts at -1 so that a writer which leaves it unset fails the check.
    int status = -1;
    if (refusals == Refusals::as_the_run) {
        WriteDesignFiles(d, "CAL", 1, status, prompt);
        ASSERT_EQ(status, 0) << "the writer refused the design";
        return;
    }
    // The work pair is written without the run's refusals, then renamed to the names the engines
    // read.
    WriteDesignFiles(d, "EDT", 1, status, prompt);
    ASSERT_EQ(status, 0) << "the work files could not be written";
    for (const char* pair : {"KOVAJKN", "KOVABLK"}) {
        std::filesystem::rename(folder / (std::string(pair) + ".EDT"), folder / (std::string(pair) + ".CAL"));
    }
}

const std::vector<std::string>& run_order() {
    static const std::vector<std::string> order = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",
                                                   "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"};
    return order;
}

void put_sample(const EngineFolder& folder, const std::string& name) {
    folder.copy_in(program_path("samples") / (name + ".MSJ"), "KOVAJKN.CAL");
    folder.copy_in(program_path("samples") / (name + ".MBJ"), "KOVABLK.CAL");
    folder.copy_in(program_path(kCustomDataFileName));
}

void run_engines(const EngineFolder& folder, const std::vector<std::string>& engines, RunOptions options,
                 const std::function<void(const std::string& engine, const EngineRun& run)>& after_each) {
    options.message_pipe = true;  // a box of any caption shows in the output
    for (const std::string& engine : engines) {
        const EngineRun run = run_engine(program_path(engine), folder, options);
        ASSERT_EQ(run.exit_code, 0) << engine << "\n" << run.out << run.err;
        if (after_each) after_each(engine, run);
    }
}

void run_chain(DesignData& d, const EngineFolder& folder, const std::vector<std::string>& engines,
               RunOptions options) {
    ASSERT_NO_FATAL_FAILURE(write_calc_files(d, folder.path()));
    run_engines(folder, engines, std::move(options), [](const std::string& engine, const EngineRun& run) {
        EXPECT_TRUE(run.boxes.empty()) << engine << "\n" << run.out;
    });
}

std::vector<FolderFiles> files_before_each_engine(DesignData& d, const std::vector<std::string>& engines) {
    std::vector<FolderFiles> before;
    EngineFolder folder;
    write_calc_files(d, folder.path());
    // An ASSERT inside write_calc_files only returns from that function, so the throw carries the
    // failure to a caller outside a test body.
    if (::testing::Test::HasFatalFailure())
        throw std::runtime_error("the calculation files were not written");
    for (const std::string& engine : engines) {
        // One snapshot before each engine and one after the last, so the result holds
        // engines.size() + 1 entries.
        before.push_back(files_of(folder.path()));
        const EngineRun e = run_engine(program_path(engine), folder, {});
        if (e.exit_code != 0) throw std::runtime_error(engine + " failed: " + e.err);
    }
    before.push_back(files_of(folder.path()));
    return before;
}

}  // namespace kova::test
