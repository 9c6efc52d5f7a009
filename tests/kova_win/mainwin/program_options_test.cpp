// --help, -h and --version on every program of the system: one answer on standard output, exit code 0,
// nothing run and no file written, where a plain start would run the engine on the files there.
#include "platform/program_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/kova_win/design/design_test_kit.h"

namespace kova::test {
namespace {

constexpr const char* kPrograms[] = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",  "HEMIRON",
                                     "SELUVOT", "DORIVEX", "QUESTAL", "VODARUZ2", "KOVA_WIN"};

// Terminal columns of a UTF-8 line: two for a Japanese character.
std::size_t columns(const std::string& line) {
    std::size_t n = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) n += c >= 0xE0 ? 2 : 1;
    return n;
}

// The paragraph after the "Usage:" line reads as filled text: no line runs past the columns, and none
// is broken before a word that would still have fitted on it.
void expect_filled(const std::string& name, const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = std::min(out.find('\n', start), out.size());
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(columns(lines[i]), kUsageColumns) << name << ": " << lines[i];
        if (i + 1 < lines.size()) {
            // Its first word; a quoted command is one word.
            std::string next_word;
            bool quoted = false;
            for (char c : lines[i + 1]) {
                if (c == ' ' && !quoted) break;
                if (c == '"') quoted = !quoted;
                next_word += c;
            }
            EXPECT_GT(columns(lines[i]) + 1 + columns(next_word), kUsageColumns)
                << name << " breaks early: " << lines[i];
        }
    }
}

// A folder holding the calculation files of a sample, as the README's recipe makes it.
class ProgramOptions : public ::testing::Test {
  protected:
    void SetUp() override { put_sample(folder, "SAMPLE1"); }
    EngineRun run(const fs::path& program, const std::vector<std::string>& args) {
        RunOptions options;
        options.args = args;
        options.extra_env["QT_QPA_PLATFORM"] = "offscreen";
        options.timeout_seconds = 30;
        return run_engine(program, folder, options);
    }
    EngineFolder folder;
};

TEST_F(ProgramOptions, HelpAndVersionAnswerAndRunNothing) {
    std::string version;
    ASSERT_TRUE(read_system_version(program_path("SYSVER.DAT"), version));
    ASSERT_FALSE(version.empty());
    const auto before = files_of(folder.path());
    for (const char* name : kPrograms) {
        const std::string usage_head = std::string("Usage: ") + name + " ";
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
                 {"--help"}, {"-h"}, {"/PDTOPEN", "--help"}, {"--version", "-h"}}) {
            const EngineRun r = run(program_path(name), args);
            EXPECT_EQ(r.exit_code, 0) << name << " " << args[0];
            EXPECT_EQ(r.out.rfind(usage_head, 0), 0u) << name << " " << args[0] << ": " << r.out;
            EXPECT_EQ(r.out.back(), '\n') << name;
            EXPECT_EQ(r.out.find("\n\n"), std::string::npos) << name << ": one paragraph";
            expect_filled(name, r.out);
            EXPECT_EQ(r.err, "") << name;
        }
        const EngineRun v = run(program_path(name), {"--version"});
        EXPECT_EQ(v.exit_code, 0) << name;
        EXPECT_EQ(v.out, std::string(name) + " " + version + "\n");
        EXPECT_EQ(v.err, "") << name;
        EXPECT_EQ(files_of(folder.path()), before) << name << " wrote or changed a file";
    }
    // Any other argument is ignored as before: the engine runs on the files.
    const EngineRun r = run(program_path("TOMBARI"), {"x"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(folder.exists("CAL_ANS.DAT"));
}

TEST_F(ProgramOptions, WithoutTheVersionFileVersionSaysWhichFileIsMissing) {
    // The programs copied into a folder without "SYSVER.DAT": it is read beside the program. The folder
    // is then their program folder as well as their current one, and neither is written.
    for (const char* name : {"TOMBARI", "KOVA_WIN"}) folder.copy_in(program_path(name));
    const auto before = files_of(folder.path());
    for (const char* name : {"TOMBARI", "KOVA_WIN"}) {
        const EngineRun r = run(folder.path() / name, {"--version"});
        EXPECT_EQ(r.exit_code, 0) << name;
        EXPECT_EQ(r.out, std::string(name) + ": no version text: " + (folder.path() / "SYSVER.DAT").string() +
                             " is missing or cannot be read\n");
        EXPECT_EQ(run(folder.path() / name, {"--help"}).exit_code, 0) << name;
        EXPECT_EQ(files_of(folder.path()), before) << name << " wrote or changed a file";
    }
    // A damaged one is said to be damaged; what it holds never reaches the terminal.
    folder.put("SYSVER.DAT", std::string("\x1b]0;x\x07"
                                         "1.\0"
                                         "2\r\n",
                                         12));
    for (const char* name : {"TOMBARI", "KOVA_WIN"}) {
        const EngineRun r = run(folder.path() / name, {"--version"});
        EXPECT_EQ(r.exit_code, 0) << name;
        EXPECT_EQ(r.out, std::string(name) + ": " + (folder.path() / "SYSVER.DAT").string() +
                             " の内容が正しくありません。\n");
    }
}

}  // namespace
}  // namespace kova::test
