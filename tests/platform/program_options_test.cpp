// --help, -h and --version as every program reads and answers them.
#include "platform/program_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "tests/engine_kit/engine_kit.h"

namespace {
namespace fs = std::filesystem;
using kova::ProgramOption;

ProgramOption option_of(std::vector<const char*> args) {
    // program_option takes argc and argv as main gets them, so a program name goes in front of the
    // options under test.
    args.insert(args.begin(), "PROGRAM");
    return kova::program_option(static_cast<int>(args.size()), args.data());
}

TEST(ProgramOptions, HelpAnywhereWinsOverVersionAndEverythingElseIsNone) {
    const std::pair<std::vector<const char*>, ProgramOption> cases[] = {
        {{}, ProgramOption::none},
        {{"--help"}, ProgramOption::help},
        {{"-h"}, ProgramOption::help},
        {{"/PDTOPEN", "--help"}, ProgramOption::help},
        {{"--version", "-h"}, ProgramOption::help},
        {{"--version"}, ProgramOption::version},
        {{"/td", "--version"}, ProgramOption::version},
        {{"/td"}, ProgramOption::none},
        {{"-help"}, ProgramOption::none},
        {{"--HELP"}, ProgramOption::none},
        {{"-v"}, ProgramOption::none},
        {{"--version=1"}, ProgramOption::none},
    };
    // Help wins wherever it stands, even after --version; only the exact spellings count, so a
    // case change, a single dash or an added value gives none.
    for (const auto& [args, option] : cases) {
        std::string line;
        for (const char* a : args) line += std::string(a) + " ";
        EXPECT_EQ(option_of(args), option) << line;
    }
}

// The usage paragraph is filled to its columns whatever breaks its text was written with: no line
// breaks before a word that would still fit, none runs past the columns, and a quoted command stays
// whole.
TEST(UsageParagraph, IsFilledToItsColumnsAfterTheUsageLine) {
    const std::string word(9, 'w');  // ten columns with its blank
    std::string text = "Usage: X [--help | -h | --version]\nA short line (or\n";
    // A line break follows every third word, starting with the first, so the written breaks never
    // match the filled ones.
    for (int i = 0; i < 20; ++i) text += word + (i % 3 == 0 ? "\n" : " ");
    text += "\"xvfb-run -a X\", then";
    const std::string filled = kova::filled_usage(text);
    // The first filled line holds "A short line (or " (17 columns) and eight words with their
    // seven blanks (79 columns), 96 columns in all; one more blank and word would make 106, past
    // the bound.
    const std::string expected =
        "Usage: X [--help | -h | --version]\n"
        "A short line (or " +
        [&] {
            std::string first;
            for (int i = 0; i < 8; ++i) first += word + (i < 7 ? " " : "");
            return first;
        }() +
        "\n";
    ASSERT_EQ(filled.substr(0, expected.size()), expected);
    std::size_t start = 0;
    while (start < filled.size()) {
        // The last line has no LF, so npos is clamped to the end of the text.
        const std::size_t end = std::min(filled.find('\n', start), filled.size());
        // end - start counts bytes, which equal columns here because this text is all ASCII.
        EXPECT_LE(end - start, kova::kUsageColumns) << filled.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_NE(filled.find("\"xvfb-run -a X\", then"), std::string::npos) << filled;
    // Japanese takes two columns a character: 50 of them fill a line.
    std::string japanese;
    for (int i = 0; i < 51; ++i) japanese += "土";
    // Each character is three UTF-8 bytes, so 150 bytes are 50 characters, the 100 columns of a
    // full line; the 51st character moves to a line of its own.
    EXPECT_EQ(kova::filled_usage("Usage: X\n" + japanese.substr(0, 150) + " " + japanese.substr(150)),
              "Usage: X\n" + japanese.substr(0, 150) + "\n" + japanese.substr(150));
}

class VersionAnswer : public ::testing::Test {
  protected:
    std::string answer(ProgramOption option) const {
        return kova::program_option_answer(option, "TOMBARI", "Usage: TOMBARI\nsecond line", folder_);
    }
    kova::test::EngineFolder temp_;
    // Declared after temp_, since members are initialized in declaration order and folder_ is
    // taken from it.
    const fs::path folder_ = temp_.path();
};

TEST_F(VersionAnswer, TheVersionTextOfTheProgramFoldersFile) {
    // "第２版" in code page 932 inside quotes that keep the comma.
    std::ofstream(folder_ / "SYSVER.DAT", std::ios::binary)
        << "\"1.2, \x91\xe6\x82\x51\x94\xc5\",2006\r\nx\r\n";
    // Only the first quoted item of the first line, converted to UTF-8, follows the program name;
    // the rest of the file is ignored.
    EXPECT_EQ(answer(ProgramOption::version), "TOMBARI 1.2, 第２版\n");
    // Help gives the usage text with a final line break added.
    EXPECT_EQ(answer(ProgramOption::help), "Usage: TOMBARI\nsecond line\n");
    EXPECT_EQ(answer(ProgramOption::none), "");
}

TEST_F(VersionAnswer, WithoutAReadableFileItSaysWhichFile) {
    const std::string missing =
        "TOMBARI: no version text: " + (folder_ / "SYSVER.DAT").string() + " is missing or cannot be read\n";
    EXPECT_EQ(answer(ProgramOption::version), missing);
    // A folder under the name is no file.
    fs::create_directory(folder_ / "SYSVER.DAT");
    // A folder in the file's place gives the same message as a missing file.
    EXPECT_EQ(answer(ProgramOption::version), missing);
    std::string version = "x";
    EXPECT_FALSE(kova::read_system_version(folder_ / "SYSVER.DAT", version));
    // A failed read also clears the version instead of leaving what it held.
    EXPECT_EQ(version, "");
}

TEST_F(VersionAnswer, ADamagedFileIsSaidToBeDamagedAndNothingUnprintableIsCopied) {
    const std::string damaged =
        "TOMBARI: " + (folder_ / "SYSVER.DAT").string() + " の内容が正しくありません。\n";
    struct Case {
        std::string bytes;
        std::string answer;
    };
    // Control bytes, an undecodable lead byte, an empty file, a blank first item and a 70000-byte
    // line all count as damaged; only the last case is read.
    const Case cases[] = {
        {std::string("1.") + '\0' + "2\r\n", damaged},
        {"\x1b[2J1.2\r\n", damaged},
        {"\"1.2\x07\"\r\n", damaged},
        {"1.2\x7f\r\n", damaged},
        {"1\t2\r\n", damaged},
        {"\x81\r\n", damaged},  // a lead byte without its second: not code page 932
        {"", damaged},
        {"  ,2006\r\n", damaged},
        {std::string(70000, '1') + "\r\n", damaged},
        {"\t1.2 ,2006\r\n\x1b\r\n", "TOMBARI 1.2\n"},  // only the first item of the first line counts
    };
    for (const Case& c : cases) {
        std::ofstream(folder_ / "SYSVER.DAT", std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(answer(ProgramOption::version), c.answer) << c.bytes.substr(0, 20);
        std::string version = "x";
        // Both the answer text and the result of read_version_file are checked, and a damaged file
        // leaves the version empty.
        const bool is_damaged = c.answer == damaged;
        EXPECT_EQ(kova::read_version_file(folder_ / "SYSVER.DAT", version),
                  is_damaged ? kova::VersionFile::damaged : kova::VersionFile::read);
        EXPECT_EQ(version.empty(), is_damaged);
    }
}

TEST(ProgramOptions, TheProgramFolderIsTheFolderOfTheRunningProgram) {
    // The argument names no real path, yet the answer is the folder of the executable that
    // /proc/self/exe points to.
    EXPECT_EQ(kova::running_program_folder("whatever"), fs::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
