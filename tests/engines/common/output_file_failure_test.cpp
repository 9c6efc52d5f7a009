// Every engine program on an output file it cannot create or cannot fully write, whoever runs the
// tests: a folder standing where the file is to be created, a file that is the full device, and a
// file-size limit below the size of the engine's largest output. Each ends the run with one "error"
// box that names the file and gives the system's reason in words of its own, and exit code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engines/common/output_file.h"
#include "kova_win/design/design_data.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace {
using namespace kova::test;
namespace fs = std::filesystem;

// A wall block 8 m wide on a wall-form improved body 12 m wide from -20 to -8, sand on both sides,
// the normal case alone: a design every engine runs through.
std::unique_ptr<kova::DesignData> sand_quay() {
    auto d = quay_design();
    d->improve_type = kova::kWallForm;
    d->allow_stress[kova::kDesignStrength][kova::kNormalCase] = 2000;
    kova::ActionPointList& passive = d->action_pt[kova::kPassiveSide];
    kova::ActionPointList& active = d->action_pt[kova::kActiveSide];
    passive.count = active.count = 2;
    passive.x = {0, 0}, passive.y = {-8, -20};
    active.x = {12, 12}, active.y = {2, -20};
    d->soil_layer[kova::kPassiveSide][0] = sand(-8.0, 18.0, 9.0, 30.0);
    d->soil_layer[kova::kActiveSide][0] = sand(2.0, 18.0, 10.0, 30.0);
    d->check_pt[kova::kNormalCase] = {3, -8, 8, 0, 150, 0};
    return d;
}

std::map<std::string, std::string> contents(const EngineFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = read_bytes(entry.path());
    return files;
}

// The common causes read in the messages' own words; any other in the system's.
TEST(SystemReason, TheCommonCausesReadInJapanese) {
    const std::pair<int, const char*> causes[] = {
        {ENOSPC, "ディスクの空き容量が足りません"}, {EACCES, "書き込みの権限がありません"},
        {EPERM, "書き込みの権限がありません"},      {EISDIR, "同じ名前のフォルダがあります"},
        {EROFS, "読み取り専用のディスクです"},      {EFBIG, "ファイルの大きさが上限を超えます"},
    };
    for (const auto& [error, reason] : causes)
        EXPECT_EQ(kova::engine::with_system_reason("X", error), "X\n(" + cp932(reason) + ")") << error;
    EXPECT_EQ(kova::engine::with_system_reason("X", ENOENT),
              std::string("X\n(") + std::strerror(ENOENT) + ")");
}

struct Failure {
    const char* engine;
    const char* file;         // an output of the engine
    const char* not_created;  // its box when a folder stands in the file's place
    const char* largest;      // the engine's largest output on this design
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.engine;
}

class OutputFileFailure : public ::testing::TestWithParam<Failure> {
  protected:
    // A folder as the engine finds it in a calculation run: the calculation files and what the engines
    // before it wrote.
    void SetUp() override {
        auto d = sand_quay();
        std::vector<std::string> before;
        for (const std::string& engine : run_order()) {
            if (engine == GetParam().engine) break;
            before.push_back(engine);
        }
        ASSERT_NO_FATAL_FAILURE(run_chain(*d, ready_, before));
    }
    static RunOptions piped() {
        RunOptions options;
        options.message_pipe = true;  // boxes of every caption
        return options;
    }
    // A fresh copy of the ready folder, for one run.
    std::unique_ptr<EngineFolder> copy() const {
        auto folder = std::make_unique<EngineFolder>();
        fs::copy(ready_.path(), folder->path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return folder;
    }
    // Runs the engine and expects one "error" box with the text, and exit code 1.
    void expect_error(const EngineFolder& folder, const RunOptions& options, const std::string& text) const {
        EngineRun run = run_engine(program_path(GetParam().engine), folder, options);
        EXPECT_EQ(run.exit_code, 1);
        ASSERT_EQ(run.boxes.size(), 1u) << run.out;
        EXPECT_EQ(run.boxes[0].caption, "error");
        EXPECT_EQ(run.boxes[0].text, text);
    }

    EngineFolder ready_;
};

TEST_P(OutputFileFailure, IsNamedInAnErrorBoxAndEndsTheRun) {
    const Failure& f = GetParam();
    {
        SCOPED_TRACE("not created");
        auto folder = copy();
        fs::create_directory(folder->path() / f.file);
        expect_error(*folder, piped(), std::string(f.not_created) + "\\n(同じ名前のフォルダがあります)");
    }
    {
        SCOPED_TRACE("not written");
        ASSERT_TRUE(fs::exists("/dev/full"));
        auto folder = copy();
        fs::create_symlink("/dev/full", folder->path() / f.file);
        expect_error(*folder, piped(),
                     std::string(f.file) + " に書き込みできません。\\n(ディスクの空き容量が足りません)");
    }
    {
        SCOPED_TRACE("cut short");
        // Between the sizes of the two largest outputs: only the largest reaches the limit.
        auto clean = copy();
        const auto before = contents(*clean);
        ASSERT_EQ(run_engine(program_path(f.engine), *clean, piped()).exit_code, 0);
        std::vector<std::pair<std::size_t, std::string>> written;
        for (const auto& [name, bytes] : contents(*clean))
            if (!before.contains(name) || before.at(name) != bytes) written.emplace_back(bytes.size(), name);
        std::sort(written.rbegin(), written.rend());
        ASSERT_GE(written.size(), 2u);
        ASSERT_EQ(written[0].second, f.largest);
        ASSERT_LT(written[1].first + 1, written[0].first);
        RunOptions limited = piped();
        limited.file_size_limit = (written[0].first + written[1].first) / 2;
        expect_error(*copy(), limited,
                     std::string(f.largest) + " に書き込みできません。\\n(ファイルの大きさが上限を超えます)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEngine, OutputFileFailure,
    ::testing::Values(Failure{"ZUMELTO", "DM0000JK.PDT", "DM0000JK.PDT が作成できません。", "DUZ_CHEK.TMP"},
                      Failure{"WIRANDO", "JY_KJKZ.PZK", "JY_KJKZ.PZK が作成できません。", "JY_KJKZ.PZK"},
                      Failure{"TOMBARI", "DM000BLK.PDT", "DM000BLK.PDT が作成できません。", "DM000BLK.PDT"},
                      Failure{"FENTOLA", "M_BLKDV.PZK", "M_BLKDV.PZK が作成できません。", "M_SEN1DV.PZK"},
                      Failure{"HEMIRON", "DMMATOME.PDT", "DMMATOME.PDT が作成できません。", "DAT_PRN1.DAT"},
                      Failure{"SELUVOT", "DM002DAT.PDT", "印字用ファイル(DM002DAT.PDT)がオープンできません.",
                              "DOATU_Z0.PZK"},
                      Failure{"DORIVEX", "DM003KAT.PDT", "DM003KAT.PDT が作成できません。", "CAL_ANS.DAT"},
                      Failure{"QUESTAL", "CAL_HEN.DAT", "CAL_HEN.DAT が作成できません。", "CAL_ANS.DAT"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.engine); });

}  // namespace
