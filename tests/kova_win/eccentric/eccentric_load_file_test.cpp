#include "kova_win/eccentric/eccentric_load_file.h"

#include <gtest/gtest.h>

#include "tests/kova_win/eccentric/eccentric_test_kit.h"

namespace kova::test {
namespace {

TEST(EccentricLoadFile, ReadsEveryLineAndTheTitleWithItsCommas) {
    TempFolder folder;
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(eccentric_load_lines()));
    EccentricLoadData d;
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kWhole);
    EXPECT_EQ(d.stamp, (std::array<int, 6>{5, 11, 25, 9, 7, 3}));
    EXPECT_EQ(EccentricLoadTitle(d), "岸壁Ａ,第2案");
    EXPECT_EQ(d.V, (std::array<double, 2>{1000.5, 800.25}));
    EXPECT_EQ(d.H, (std::array<double, 2>{123.456, 200.5}));
    EXPECT_EQ(d.Mr, (std::array<double, 2>{5000, 4000}));
    EXPECT_EQ(d.B, 10);
    EXPECT_EQ(d.e, (std::array<double, 2>{1.75, 2.25}));
    EXPECT_EQ(d.ratio, (std::array<double, 2>{0.35, 0.45}));
    EXPECT_EQ(d.k, 2.5);
    EXPECT_EQ(d.Co, 40);
    EXPECT_EQ(d.gamma, 10);
    EXPECT_EQ(d.overburden, 12.345);
    EXPECT_EQ(d.q1, (std::array<double, 2>{234.745, 300}));
}

// A file that ends after line 11 has lost the reaction that QUESTAL always writes: damaged.
TEST(EccentricLoadFile, AFileThatEndsAfterLineElevenIsDamaged) {
    TempFolder folder;
    std::vector<std::string> lines = eccentric_load_lines();
    lines.pop_back();
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    EccentricLoadData d;
    d.B = 99;
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kDamaged);
    EXPECT_EQ(d.B, 99);
}

// Every damaged file is refused by the box that names its line and what is wrong there, and says that a
// new run writes the file again: the files both dialogs refuse, and damage of single items.
TEST(EccentricLoadFile, EveryRefusalNamesItsLineAndWhatIsWrongThere) {
    std::vector<DamagedEccentricLoadFile> files = damaged_eccentric_load_files();
    const auto with = [&](const char* what, std::size_t line, const std::string& text,
                          const std::string& box) {
        std::vector<std::string> lines = eccentric_load_lines();
        lines[line] = text;
        files.push_back({what, lines, eccentric_load_box(box)});
    };
    with("a value that is no number", 4, "1O.000000", "5 行目：数値ではありません。");
    with("a pair short of its second value", 1, "1000.500000", "2 行目：値の数は 2 個でなければなりません。");
    with("a line with a value too many", 4, "10.000000,2.000000",
         "5 行目：値の数は 1 個でなければなりません。");
    with("a stamp item that is no number", 0, "5,11,x,9,7,3,t",
         "1 行目：年・月・日・時・分・秒の 6 個の整数と表題でなければなりません。");
    with("an empty line", 9, "", "10 行目：数値ではありません。");
    TempFolder folder;
    for (const DamagedEccentricLoadFile& file : files) {
        SCOPED_TRACE(file.what);
        write_bytes(folder / "CAL_HEN.DAT", cp932_file(file.lines));
        EccentricLoadData d;
        RecordingPrompt prompt;
        EXPECT_FALSE(ReadEccentricLoadForCheck(folder.path(), d, prompt));
        ASSERT_EQ(prompt.boxes.size(), 1u);
        EXPECT_EQ(prompt.boxes[0].text, file.box);
    }
    fs::remove(folder / "CAL_HEN.DAT");
    EccentricLoadData d;
    RecordingPrompt prompt;
    EXPECT_FALSE(ReadEccentricLoadForCheck(folder.path(), d, prompt));
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, std::string(kEccentricLoadUnreadable) + "\n" + kEccentricLoadRunAgain);
}

// A file cut at any byte inside its last two lines, at the start and the end of line 11 included, is
// either read whole (cut inside the last line end) or refused at a line.
TEST(EccentricLoadFile, AFileCutInsideItsLastTwoLinesIsRefusedAtALine) {
    const std::vector<std::string> lines = eccentric_load_lines();
    const std::string bytes = cp932_file(lines);
    std::size_t line11 = 0;
    for (std::size_t k = 0; k < 10; ++k) line11 += cp932_file({lines[k]}).size();
    TempFolder folder;
    int refused = 0;
    for (std::size_t cut = line11; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        write_bytes(folder / "CAL_HEN.DAT", bytes.substr(0, cut));
        EccentricLoadData d;
        EccentricLoadDamage damage;
        if (ReadEccentricLoadData(folder / "CAL_HEN.DAT", d, &damage) == EccentricLoadReading::kWhole) {
            EXPECT_GE(cut, bytes.size() - 2);
            continue;
        }
        ++refused;
        EXPECT_TRUE(damage.line == 11 || damage.line == 12) << damage.line;
        EXPECT_NE(EccentricLoadUnreadableText(damage).find(std::to_string(damage.line) + " 行目："),
                  std::string::npos);
    }
    EXPECT_EQ(refused, static_cast<int>(bytes.size() - line11) - 2);
}

TEST(EccentricLoadFile, AMissingFileOrOneWithoutTitleReadsAsItShould) {
    TempFolder folder;
    EccentricLoadData d;
    EXPECT_EQ(ReadEccentricLoadData(folder / "missing.DAT", d), EccentricLoadReading::kDamaged);
    // Six numbers and nothing after them: an empty title.
    std::vector<std::string> lines = eccentric_load_lines();
    lines[0] = "5,11,25,9,7,3";
    write_bytes(folder / "CAL_HEN.DAT", cp932_file(lines));
    ASSERT_EQ(ReadEccentricLoadData(folder / "CAL_HEN.DAT", d), EccentricLoadReading::kWhole);
    EXPECT_EQ(EccentricLoadTitle(d), "");
}

}  // namespace
}  // namespace kova::test
