// The line an engine names when it refuses an input: every number of the conditions file, the block file
// and the custom data, set one at a time just beyond any design quantity, is refused at its own line,
// in the current form of the conditions file and in the older one without a version line.
#include "engines/common/input_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "platform/number_items.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engines/common/calc_files_test_kit.h"

namespace {

using namespace calc_files_test;
using kova::test::lines_of;

const char kJustBeyond[] = "1.000000000000001e100";

struct InputFile {
    const char* name;
    const char* label;  // as the damaged-file box names it
};
const InputFile kConditions = {"KOVAJKN.CAL", "条件設定ファイル (KOVAJKN.CAL)"};
const InputFile kBlocks = {"KOVABLK.CAL", "初期条件設定ファイル (KOVABLK.CAL)"};
const InputFile kCustom = {"DUZ_DAT.CST", "カスタムデータ (DUZ_DAT.CST)"};

std::string damaged_box(const InputFile& file, long line) {
    return std::string("error: ") + file.label + " の内容が正しくありません。\\n（" + std::to_string(line) +
           " 行目）";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// The items of a line that reads as numbers; none for a text line.
std::vector<std::string> number_items(const std::string& line) {
    std::vector<std::string> items;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = line.find(',', at);
        items.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    for (const std::string& item : items) {
        double ignored = 0;
        if (!kova::read_real_item(item, ignored)) return {};
    }
    return items;
}

void read_inputs() {
    read_condition_files();
    read_block_file();
}

// Sets each number of the file in turn just beyond any design quantity and expects the engines to refuse
// it at its line; passed: lines the engines pass over whatever they hold. The number of cases tried.
int expect_each_number_refused_at_its_line(const calc_files_test::InFolder& f, const InputFile& file,
                                           const std::vector<int>& passed = {}) {
    const std::vector<std::string> sound = lines_of(f.read(file.name));
    int tried = 0;
    for (std::size_t n = 0; n < sound.size(); ++n) {
        const long line = static_cast<long>(n) + 1;
        if (std::find(passed.begin(), passed.end(), line) != passed.end()) continue;
        const std::vector<std::string> items = number_items(sound[n]);
        for (std::size_t k = 0; k < items.size(); ++k) {
            std::vector<std::string> lines = sound;
            lines[n].clear();
            for (std::size_t i = 0; i < items.size(); ++i)
                lines[n] += (i > 0 ? "," : "") + (i == k ? std::string(kJustBeyond) : items[i]);
            f.put(file.name, joined(lines));
            design = DesignRecord{};
            SCOPED_TRACE(std::string(file.name) + " line " + std::to_string(line) + " item " +
                         std::to_string(k + 1));
            EXPECT_EQ(failure_of(read_inputs).box(), damaged_box(file, line));
            ++tried;
        }
    }
    f.put(file.name, joined(sound));
    return tried;
}

// The action-point lines of the conditions file, which the engines pass over but for their counts.
std::vector<int> action_point_lines(int shift) {
    std::vector<int> lines;
    for (int line = 44; line <= 56; ++line)
        if (line != 50) lines.push_back(line + shift);
    return lines;
}

TEST(InputLines, EveryNumberOfTheThreeFilesBeyondAnyDesignIsRefusedAtItsLine) {
    calc_files_test::InFolder f;
    kova::test::put_sample(f.folder(), "SAMPLE1");
    design = DesignRecord{};
    read_inputs();
    EXPECT_GT(expect_each_number_refused_at_its_line(f, kConditions, action_point_lines(0)), 900);
    EXPECT_GT(expect_each_number_refused_at_its_line(f, kBlocks), 2000);
    EXPECT_EQ(expect_each_number_refused_at_its_line(f, kCustom), 15);
}

// The same for a second design.
TEST(InputLines, EveryNumberOfAnotherConditionsFileBeyondAnyDesignIsRefusedAtItsLine) {
    calc_files_test::InFolder f;
    kova::test::put_sample(f.folder(), "SAMPLE2");
    EXPECT_GT(expect_each_number_refused_at_its_line(f, kConditions, action_point_lines(0)), 900);
}

// The older form: no version line, the title first, and no ratio line (version 0).
std::string without_version_line(const std::string& conditions) {
    std::vector<std::string> lines = lines_of(conditions);
    lines.erase(lines.begin() + 7);  // the ratio
    lines.erase(lines.begin());      // the version
    return joined(lines);
}

TEST(InputLines, AConditionsFileWithoutItsVersionLineIsNamedByItsOwnLines) {
    calc_files_test::InFolder f;
    kova::test::put_sample(f.folder(), "SAMPLE1");
    f.put(kConditions.name, without_version_line(f.read(kConditions.name)));
    design = DesignRecord{};
    read_inputs();
    EXPECT_EQ(design.file_ver, 0);
    EXPECT_EQ(design.improve_ratio, 100);
    EXPECT_EQ(input_line_of(&design.water_gamma).line, 8);
    EXPECT_GT(expect_each_number_refused_at_its_line(f, kConditions, action_point_lines(-2)), 900);

    // A value no design holds, refused by its limit rather than by its size.
    std::vector<std::string> lines = lines_of(f.read(kConditions.name));
    lines[7] = "-10.1";
    f.put(kConditions.name, joined(lines));
    design = DesignRecord{};
    EXPECT_EQ(failure_of(read_inputs).box(), damaged_box(kConditions, 8));
}

// A text line the windowed program cannot take as code page 932 (a byte no character begins with, a
// double-byte character cut short) is damage at its line, as the window refuses it.
TEST(InputLines, ATextLineThatIsNoCodePage932IsRefusedAtItsLine) {
    calc_files_test::InFolder f;
    kova::test::put_sample(f.folder(), "SAMPLE1");
    const std::string conditions = f.read(kConditions.name), blocks = f.read(kBlocks.name);
    struct Case {
        const InputFile& file;
        long line;  // of the current form
        bool older_form;
    };
    // SAMPLE1: the title on line 2 (line 1 of the older form), the job name on line 5, the first
    // external force's name on line 157; slot 0's name on line 6 of the block file.
    const Case cases[] = {{kConditions, 2, false},
                          {kConditions, 1, true},
                          {kConditions, 5, false},
                          {kConditions, 157, false},
                          {kBlocks, 6, false}};
    // Code page 932 bytes: a byte no character begins with, "名" and a lead byte alone, a byte no
    // character holds.
    const std::string bad_texts[] = {"\xFF", "\x96\xBC\x81", "a\x80z"};
    for (const Case& c : cases) {
        for (const std::string& bad : bad_texts) {
            SCOPED_TRACE(std::string(c.file.name) + " line " + std::to_string(c.line));
            const std::string& sound =
                &c.file == &kBlocks ? blocks : (c.older_form ? without_version_line(conditions) : conditions);
            std::vector<std::string> lines = lines_of(sound);
            lines.at(static_cast<std::size_t>(c.line - 1)) = bad;
            f.put(c.file.name, joined(lines));
            design = DesignRecord{};
            EXPECT_EQ(failure_of(read_inputs).box(), damaged_box(c.file, c.line));
            f.put(kConditions.name, conditions);
            f.put(kBlocks.name, blocks);
        }
    }
}

}  // namespace
