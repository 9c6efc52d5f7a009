// One file, one reading: a sample's calculation files and custom data written at the edges of the number
// forms are refused by the engine programs exactly when the windowed program refuses the same files as a
// project and as its custom data; a form that both take reads on both sides as the sample's own line does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/user_prompt.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace {

using namespace kova;
using namespace kova::test;
namespace fs = std::filesystem;

const char kSample[] = "SAMPLE1";
const char* const kInputs[] = {"KOVAJKN.CAL", "KOVABLK.CAL", "DUZ_DAT.CST"};

// Line n (from 1) of a file replaced.
std::string with_line(const std::string& bytes, int n, const std::string& text) {
    std::vector<std::string> lines = lines_of(bytes);
    lines.at(static_cast<std::size_t>(n - 1)) = text;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The boxes the windowed program shows when it opens the engine folder's calculation pair as a project.
std::vector<std::string> window_boxes(const EngineFolder& inputs, DesignData& d) {
    EngineFolder project;
    project.put("P.MSJ", inputs.read("KOVAJKN.CAL"));
    project.put("P.MBJ", inputs.read("KOVABLK.CAL"));
    RecordingPrompt prompt;
    ReadProjectFiles(d, (project.path() / "P").string(), prompt);
    std::vector<std::string> texts;
    for (const auto& box : prompt.boxes) texts.push_back(box.text);
    return texts;
}

std::vector<std::string> window_boxes(const EngineFolder& inputs) {
    return window_boxes(inputs, *new_design(fs::path("/program")));
}

// The windowed program's reading of the engine folder's inputs: the calculation pair opened as a project,
// the custom data as its own; null when it refuses either.
std::unique_ptr<DesignData> window_reading(const EngineFolder& inputs) {
    auto d = new_design(fs::path("/program"));
    if (!window_boxes(inputs, *d).empty()) return nullptr;
    if (!ReadCustomDataFile(inputs.path() / "DUZ_DAT.CST", d->cst_value)) return nullptr;
    // Where the project lay is no part of what was read.
    d->file_path.clear();
    d->file_base.clear();
    return d;
}

// What the first engine of a run made of the folder: its exit code, its boxes and the files it wrote.
struct EngineReading {
    int exit_code = -1;
    std::vector<std::string> boxes;
    FolderFiles written;
};

EngineReading engine_reading(const EngineFolder& folder) {
    const EngineRun run = run_engine(program_path(run_order().front()), folder, {});
    EngineReading r;
    r.exit_code = run.exit_code;
    for (const MessageBoxSeen& b : run.boxes) r.boxes.push_back(b.caption + ": " + b.text);
    r.written = files_of(folder.path());
    for (const char* input : kInputs) r.written.erase(input);
    return r;
}

struct SampleReadings {
    std::unique_ptr<DesignData> window;
    EngineReading engine;
};

// The sample as it is installed, read by both.
const SampleReadings& sample_readings() {
    static const SampleReadings readings = [] {
        EngineFolder folder;
        put_sample(folder, kSample);
        SampleReadings r;
        r.window = window_reading(folder);
        r.engine = engine_reading(folder);
        return r;
    }();
    return readings;
}

struct Edge {
    const char* what;
    const char* file;
    int line;
    std::string text;
    bool refused;
    const char* window_reason = nullptr;  // what the window's box says is wrong at the line (refused only)
};

const char kBadVersion[] = "版番号が正しくありません（\"*\" に続けて整数ひとつ）。";
const char kNotCp932[] = "シフトJIS（コードページ 932）にない文字があります。";

std::string damaged_box(const std::string& file, int line) {
    const char* label = file == "KOVAJKN.CAL"   ? "条件設定ファイル (KOVAJKN.CAL)"
                        : file == "KOVABLK.CAL" ? "初期条件設定ファイル (KOVABLK.CAL)"
                                                : "カスタムデータ (DUZ_DAT.CST)";
    return std::string("error: ") + label + " の内容が正しくありません。\\n（" + std::to_string(line) +
           " 行目）";
}

// The box in which the windowed program refuses a project or the custom data, naming the line.
std::string window_box(const std::string& file, int line, const std::string& reason) {
    const std::string unreadable = file == "KOVAJKN.CAL" ? "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。"
                                   : file == "KOVABLK.CAL" ? "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。"
                                                           : kCustomDataReadError;
    return unreadable + "\n" + std::to_string(line) + " 行目：" + reason;
}

class OneReading : public ::testing::TestWithParam<Edge> {};

TEST_P(OneReading, TheEnginesRefuseAFileExactlyWhenTheWindowDoesAndReadWhatBothTakeAlike) {
    const Edge& e = GetParam();
    const SampleReadings& sample = sample_readings();
    ASSERT_TRUE(sample.window);
    ASSERT_EQ(sample.engine.exit_code, 0);

    EngineFolder folder;
    put_sample(folder, kSample);
    folder.put(e.file, with_line(folder.read(e.file), e.line, e.text));
    const std::unique_ptr<DesignData> window = window_reading(folder);
    const EngineReading engine = engine_reading(folder);
    if (e.refused) {
        EXPECT_FALSE(window) << "the window took it";
        ASSERT_NE(e.window_reason, nullptr);
        if (std::string(e.file) != "DUZ_DAT.CST") {
            EXPECT_EQ(window_boxes(folder),
                      std::vector<std::string>{window_box(e.file, e.line, e.window_reason)});
        } else {
            CustomData c;
            std::string box;
            EXPECT_FALSE(ReadCustomDataFile(folder.path() / "DUZ_DAT.CST", c, &box));
            EXPECT_EQ(box, window_box(e.file, e.line, e.window_reason));
        }
        EXPECT_EQ(engine.exit_code, 1);
        EXPECT_EQ(engine.boxes, std::vector<std::string>{damaged_box(e.file, e.line)});
    } else {
        ASSERT_TRUE(window) << "the window refused it";
        EXPECT_TRUE(*window == *sample.window) << "the window read it otherwise than the sample's line";
        EXPECT_EQ(engine.exit_code, 0);
        EXPECT_TRUE(engine.boxes.empty());
        EXPECT_TRUE(engine.written == sample.engine.written)
            << "the engine wrote otherwise than for the sample";
    }
}

// SAMPLE1: line 6 of the conditions the seismic switch 2, 10 the unit weight of water 10.1, 13 the sliding
// factors "1.2,1", 76 the used slot count 3, 84 the first five ground point numbers -1; line 2 of the
// block file the block count 3, 5 slot 0's code line 0, 10 its unit weights "18,8,18,0,0,0", 39 its tail
// codes "0,0,0", 40 and 77 the types of slots 1 and 2 (1), 114 that of the empty slot 3; line 1 of the
// custom data 15, 6 the option 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, OneReading,
    ::testing::Values(
        // whole numbers as whole numbers only
        Edge{"a whole number with a fraction", "KOVAJKN.CAL", 6, "2.5", true, "整数ではありません。"},
        Edge{"a whole number with a zero fraction", "KOVAJKN.CAL", 6, "2.0", true, "整数ではありません。"},
        Edge{"a whole number in exponent form", "KOVAJKN.CAL", 6, "2E0", true, "整数ではありません。"},
        Edge{"a fraction on the derived slot count", "KOVAJKN.CAL", 76, "3.0", true, "整数ではありません。"},
        Edge{"a fraction in a run of whole numbers", "KOVAJKN.CAL", 84, "-1,-1,-1,-1,-1.0", true,
             "整数ではありません。"},
        Edge{"a fraction on the block count", "KOVABLK.CAL", 2, "3.0", true, "整数ではありません。"},
        Edge{"a fraction on a slot's code line", "KOVABLK.CAL", 5, "0.5", true, "整数ではありません。"},
        Edge{"a fraction in a tail code", "KOVABLK.CAL", 39, "0,0,0.0", true, "整数ではありません。"},
        Edge{"an option with a zero fraction", "DUZ_DAT.CST", 6, "0.0", true, "整数ではありません。"},
        Edge{"a whole number with a sign", "KOVAJKN.CAL", 6, "+2", false},
        Edge{"a whole number with leading zeros", "KOVABLK.CAL", 2, "003", false},
        // a blank before an item and after the last, nowhere else
        Edge{"a blank before a comma", "KOVAJKN.CAL", 13, "1.2 ,1", true, "数値ではありません。"},
        Edge{"a blank before a comma in a block line", "KOVABLK.CAL", 10, "18,8 ,18,0,0,0", true,
             "数値ではありません。"},
        Edge{"blanks before the items and after the last", "KOVAJKN.CAL", 13, " 1.2,\t1 ", false},
        Edge{"blanks around a tail code", "KOVABLK.CAL", 39, " 0, 0,0\t", false},
        Edge{"a blank after the custom number", "DUZ_DAT.CST", 1, "15 ", false},
        // the number forms
        Edge{"an exponent marked D", "KOVAJKN.CAL", 10, "1.01D1", true, "数値ではありません。"},
        Edge{"a number that underflows to zero", "KOVAJKN.CAL", 10, "1e-400", true, "値が 0 に近すぎます。"},
        Edge{"a custom number that underflows to zero", "DUZ_DAT.CST", 1, "15e-400", true,
             "値が 0 に近すぎます。"},
        Edge{"an exponent form", "KOVAJKN.CAL", 10, "1.01e+01", false},
        Edge{"a trailing zero", "KOVAJKN.CAL", 10, "10.10", false},
        // the version line: one whole number after the "*"
        Edge{"a version with text after it", "KOVAJKN.CAL", 1, "*13abc", true, kBadVersion},
        Edge{"a version without number", "KOVAJKN.CAL", 1, "*", true, kBadVersion},
        Edge{"a version with a further item", "KOVAJKN.CAL", 1, "*13,0", true, kBadVersion},
        Edge{"a version with a fraction", "KOVAJKN.CAL", 1, "*13.0", true, kBadVersion},
        Edge{"a version of two numbers", "KOVAJKN.CAL", 1, "*1 3", true, kBadVersion},
        Edge{"a version with blanks around it", "KOVAJKN.CAL", 1, "* 13\t", false},
        Edge{"a version with a sign", "KOVAJKN.CAL", 1, "*+13", false},
        // a block type beyond the known codes, on the body, a wall block and an empty slot
        Edge{"the body of type 99", "KOVABLK.CAL", 3, "99", true, "-1～8 のいずれかでなければなりません。"},
        Edge{"a wall block of type 9", "KOVABLK.CAL", 40, "9", true,
             "-1～8 のいずれかでなければなりません。"},
        Edge{"an empty slot of type -2", "KOVABLK.CAL", 114, "-2", true,
             "-1～8 のいずれかでなければなりません。"},
        // counts beyond their arrays: the action points of each side
        Edge{"sea-side action points beyond their array", "KOVAJKN.CAL", 43, "16", true,
             "0～15 のいずれかでなければなりません。"},
        Edge{"land-side action points below none", "KOVAJKN.CAL", 50, "-1", true,
             "0～15 のいずれかでなければなりません。"},
        // no numbers, or one too many
        Edge{"a NaN", "KOVAJKN.CAL", 10, "nan", true, "数値ではありません。"},
        Edge{"a NaN in a block line", "KOVABLK.CAL", 10, "18,8,NaN,0,0,0", true, "数値ではありません。"},
        Edge{"an extra comma", "KOVAJKN.CAL", 13, "1.2,1,", true, "値の数は 2 個でなければなりません。"},
        Edge{"an extra comma in a block line", "KOVABLK.CAL", 39, "0,0,0,", true,
             "値の数は 3 個でなければなりません。"},
        // text lines the window cannot hold as code page 932
        Edge{"a byte no character begins with in a block name", "KOVABLK.CAL", 6, "\xFF", true, kNotCp932},
        Edge{"a double-byte character cut short in the title", "KOVAJKN.CAL", 2, "\x96\xBC\x81", true,
             kNotCp932},
        // a number beyond any design quantity in the load-strip and top-load rows
        Edge{"a load strip beyond any design", "KOVAJKN.CAL", 134, "1.000000000000001e100,0,0,0,0", true,
             "値が大きすぎます。"},
        Edge{"a top load beyond any design", "KOVAJKN.CAL", 141, "0,0,0,-1.000000000000001e100", true,
             "値が大きすぎます。"}),
    [](const ::testing::TestParamInfo<Edge>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// A number beyond any design quantity in the load-strip and top-load rows, and a value no design holds in
// a conditions file of the older form (no version line, no ratio line): each of the eight engines, run
// alone, refuses the file at its own line, and the window's box names the same line. (The window reads a
// file without a version line as version 0, whose layout lacks the lines of later versions, so it refuses
// that one where its layout and the file part.)
TEST(OneReading, EveryEngineNamesTheLineOfALoadRowBeyondAnyDesignAndOfTheOlderConditionsForm) {
    struct Case {
        const char* sample;
        bool older_form;
        int line;
        std::string text;
        const char* window_reason;
    };
    const Case cases[] = {
        {"SAMPLE1", false, 134, "1.000000000000001e100,0,0,0,0", "値が大きすぎます。"},
        {"SAMPLE1", false, 141, "0,0,0,1.000000000000001e100", "値が大きすぎます。"},
        {"SAMPLE2", false, 138, "1.000000000000001e100,0,0,0", "値が大きすぎます。"},
        {"SAMPLE1", true, 8, "-10.1", nullptr},  // the water's unit weight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " line " + std::to_string(c.line));
        EngineFolder folder;
        put_sample(folder, c.sample);
        std::vector<std::string> lines = lines_of(folder.read("KOVAJKN.CAL"));
        if (c.older_form) {
            ASSERT_EQ(lines[9], "10.1");     // line 10: the water's unit weight, line 8 once the two are gone
            lines.erase(lines.begin() + 7);  // the ratio
            lines.erase(lines.begin());      // the version
        }
        lines.at(static_cast<std::size_t>(c.line - 1)) = c.text;
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        folder.put("KOVAJKN.CAL", bytes);
        if (!c.older_form) {
            EXPECT_EQ(window_boxes(folder),
                      std::vector<std::string>{window_box("KOVAJKN.CAL", c.line, c.window_reason)});
        }
        for (const std::string& engine : run_order()) {
            const EngineRun run = run_engine(program_path(engine), folder, {});
            EXPECT_EQ(run.exit_code, 1) << engine;
            ASSERT_EQ(run.boxes.size(), 1u) << engine;
            EXPECT_EQ(run.boxes[0].caption + ": " + run.boxes[0].text, damaged_box("KOVAJKN.CAL", c.line))
                << engine;
        }
    }
}

// Line 14 of the custom data counts with or without its end, in the engines that use it as in the
// window; only a file without it gives 1. With the vertical force of the backfill considered, the
// passive vertical component changes what the stability engines compute.
TEST(OneReading, TheLastLineOfTheCustomDataCountsWithOrWithoutItsEnd) {
    const std::vector<std::string> engines = {"TOMBARI", "HEMIRON", "DORIVEX", "QUESTAL"};
    // The folder's files after the run with line 14 as given, and the window's reading of that line.
    auto run = [&](const std::string& line14, bool ended) {
        EngineFolder folder;
        put_sample(folder, kSample);
        std::vector<std::string> custom = lines_of(folder.read("DUZ_DAT.CST"));
        custom.resize(13);
        custom[12] = "0";
        std::string bytes;
        for (const std::string& l : custom) bytes += l + "\r\n";
        if (!line14.empty()) bytes += line14 + (ended ? "\r\n" : "");
        folder.put("DUZ_DAT.CST", bytes);
        CustomData c;
        EXPECT_TRUE(ReadCustomDataFile(folder.path() / "DUZ_DAT.CST", c));
        run_engines(folder, engines);
        FolderFiles files = files_of(folder.path());
        files.erase("DUZ_DAT.CST");
        return std::make_pair(c.PassiveVerticalOption, files);
    };
    const auto zero = run("0", true);
    const auto one = run("1", true);
    EXPECT_EQ(zero.first, 0);
    EXPECT_EQ(one.first, 1);
    ASSERT_FALSE(zero.second == one.second) << "the sample does not show line 14";
    EXPECT_TRUE(run("0", false) == zero) << "line 14 \"0\" without its end";
    EXPECT_TRUE(run("1", false) == one) << "line 14 \"1\" without its end";
    EXPECT_TRUE(run("", false) == one) << "no line 14";
}

}  // namespace

// An option of the custom data beyond its values (lines 6 to 11, 13 and 14) is refused by the window, which
// names its line, and by each of the eight engines at the same line; line 14 also where line 13 makes
// the engines compute with 1. The engines run each line once, with one of the values in turn.
TEST(OneReading, ACustomDataOptionBeyondItsValuesIsRefusedAtItsLineByTheWindowAndEveryEngine) {
    const char* const values[] = {"-1", "5", "32767"};
    int turn = 0;
    for (const int line : {6, 7, 8, 9, 10, 11, 13, 14}) {
        for (int k = 0; k < 3; ++k) {
            const char* const value = values[k];
            SCOPED_TRACE(std::to_string(line) + ": " + value);
            EngineFolder folder;
            put_sample(folder, kSample);
            std::string custom = folder.read("DUZ_DAT.CST");
            if (line == 14) custom = with_line(custom, 13, "1");
            folder.put("DUZ_DAT.CST", with_line(custom, line, value));
            CustomData c;
            std::string box;
            EXPECT_FALSE(ReadCustomDataFile(folder.path() / "DUZ_DAT.CST", c, &box));
            EXPECT_EQ(box, window_box("DUZ_DAT.CST", line,
                                      line == 6  ? "0～3 のいずれかでなければなりません。"
                                      : line < 9 ? "0～2 のいずれかでなければなりません。"
                                                 : "0～1 のいずれかでなければなりません。"));
            if (k != turn % 3) continue;
            for (const std::string& engine : run_order()) {
                const EngineRun run = run_engine(program_path(engine), folder, {});
                EXPECT_EQ(run.exit_code, 1) << engine;
                ASSERT_EQ(run.boxes.size(), 1u) << engine;
                EXPECT_EQ(run.boxes[0].caption + ": " + run.boxes[0].text, damaged_box("DUZ_DAT.CST", line))
                    << engine;
            }
        }
        ++turn;
    }
}

// Line 14 is the last line of the custom data: whatever follows it makes the file damaged, for the window
// and for each of the eight engines, which names the line after it.
TEST(OneReading, ALineAfterTheLastOfTheCustomDataIsRefusedByTheWindowAndEveryEngine) {
    struct After {
        const char* what;
        std::string bytes;
    };
    const After afters[] = {
        {"a line of text", "rubbish, not a number\r\n"},
        {"line 14 twice", "1\r\n"},
        {"a NUL", std::string(1, '\0')},
        {"an end-of-file mark", "\x1a"},
        {"an empty line", "\r\n"},
    };
    for (const After& a : afters) {
        SCOPED_TRACE(a.what);
        EngineFolder folder;
        put_sample(folder, kSample);
        std::vector<std::string> custom = lines_of(folder.read("DUZ_DAT.CST"));
        ASSERT_EQ(custom.size(), 14u);
        std::string bytes;
        for (const std::string& l : custom) bytes += l + "\r\n";
        folder.put("DUZ_DAT.CST", bytes + a.bytes);
        CustomData c;
        std::string box;
        EXPECT_FALSE(ReadCustomDataFile(folder.path() / "DUZ_DAT.CST", c, &box)) << "the window took it";
        EXPECT_EQ(box,
                  window_box("DUZ_DAT.CST", 15, "余分な行です（ファイルはこの前の行で終わるはずです）。"));
        for (const std::string& engine : run_order()) {
            const EngineRun run = run_engine(program_path(engine), folder, {});
            EXPECT_EQ(run.exit_code, 1) << engine;
            ASSERT_EQ(run.boxes.size(), 1u) << engine;
            EXPECT_EQ(run.boxes[0].caption + ": " + run.boxes[0].text, damaged_box("DUZ_DAT.CST", 15))
                << engine;
        }
    }
}
