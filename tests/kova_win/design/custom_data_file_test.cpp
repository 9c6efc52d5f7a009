#include "kova_win/design/custom_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design_record/custom_data_layout.h"
#include "design_test_kit.h"

namespace {

using namespace kova;
using namespace kova::test;
namespace fs = std::filesystem;

const std::vector<std::string> kThirteenLines = {"15", "30.5,25", "0.5", "0.5", "3",    "2", "1",
                                                 "1",  "0",       "1",   "0",   "0.25", "1"};

TEST(CustomDataFile, ThirteenLinesGiveLine14AsOneAndEveryValueByName) {
    TempFolder dir;
    write_bytes(dir / "DUZ_DAT.CST", cp932_file(kThirteenLines));
    CustomData c;
    ASSERT_TRUE(ReadCustomDataFile(dir / "DUZ_DAT.CST", c));
    EXPECT_EQ(c.WallFrictionAngle, 15);
    EXPECT_EQ(c.ClayCollapseAngle, (std::array<double, 2>{30.5, 25}));
    EXPECT_EQ(c.ConsolidationCoefficient, 0.5);
    EXPECT_EQ(c.RestPressureCoefficient, 0.5);
    EXPECT_EQ(c.GroundDummyLength, 3);
    EXPECT_EQ(c.ClayNegativeRootOption, 2);
    EXPECT_EQ(c.ToeRestraintOption, 1);
    EXPECT_EQ(c.SurchargeLoadMethod, 1);
    EXPECT_EQ(c.SeismicRoundingMethod, 0);
    EXPECT_EQ(c.NikenResidualWaterOption, 1);
    EXPECT_EQ(c.NikenFrontWaterOption, 0);
    EXPECT_EQ(c.PullOutPitch, 0.25);
    EXPECT_EQ(c.BackfillVerticalOption, 1);
    EXPECT_EQ(c.PassiveVerticalOption, 1);

    // Written back, the file has all fourteen lines.
    ASSERT_TRUE(WriteCustomDataFile(dir / "DUZ_DAT.CST", c));
    std::vector<std::string> expected = kThirteenLines;
    expected.push_back("1");
    EXPECT_EQ(read_bytes(dir / "DUZ_DAT.CST"), cp932_file(expected));
}

TEST(CustomDataFile, Line14IsReadWhenPresent) {
    TempFolder dir;
    std::vector<std::string> lines = kThirteenLines;
    lines.push_back("0");
    write_bytes(dir / "DUZ_DAT.CST", cp932_file(lines));
    CustomData c;
    ASSERT_TRUE(ReadCustomDataFile(dir / "DUZ_DAT.CST", c));
    EXPECT_EQ(c.PassiveVerticalOption, 0);
    // Kept as ticked, but with line 13 not 0 every calculation takes 1, as the engines do.
    EXPECT_EQ(passive_vertical_in_effect(c), 1);
    c.BackfillVerticalOption = 0;
    EXPECT_EQ(passive_vertical_in_effect(c), 0);
}

// The last line counts with or without its end, as in the engines: only a file without line 14 gives 1.
TEST(CustomDataFile, Line14WithoutItsEndIsReadAsWritten) {
    for (const char* line14 : {"0", "1"}) {
        TempFolder dir;
        std::vector<std::string> lines = kThirteenLines;
        lines[12] = "0";
        lines.push_back(line14);
        std::string bytes = cp932_file(lines);
        bytes.resize(bytes.size() - 2);
        write_bytes(dir / "DUZ_DAT.CST", bytes);
        CustomData c;
        ASSERT_TRUE(ReadCustomDataFile(dir / "DUZ_DAT.CST", c));
        // Turns the text "0" or "1" into the expected int 0 or 1.
        EXPECT_EQ(c.PassiveVerticalOption, line14[0] - '0');
    }
}

// Every refusal names the line where every engine refuses the file, and what is wrong there: forms the
// engines refuse, no number, a number far beyond any design quantity, the items of a line, a line
// missing or left over. Only a file that is not there names no line.
TEST(CustomDataFile, EveryRefusalNamesItsLineAndWhatIsWrongThere) {
    using Spoil = std::function<void(std::vector<std::string>&)>;
    // Builds a change that replaces the 1-based line with text; at() throws if the file has no
    // such line.
    const auto set = [](std::size_t line, std::string text) -> Spoil {
        return [=](std::vector<std::string>& l) { l.at(line - 1) = text; };
    };
    struct Case {
        Spoil spoil;
        std::string box;  // after the file's own text and a line break
    };
    const Case cases[] = {
        {set(6, "2.0"), "6 行目：整数ではありません。"},
        {set(14, "0.0"), "14 行目：整数ではありません。"},
        {set(13, "1E0"), "13 行目：整数ではありません。"},
        {set(9, "70000"), "9 行目：-32768～32767 の整数でなければなりません。"},
        {set(2, "30.5 ,25"), "2 行目：数値ではありません。"},
        {set(1, "1.5D1"), "1 行目：数値ではありません。"},
        {set(6, "x"), "6 行目：数値ではありません。"},
        {set(12, "nan"), "12 行目：数値ではありません。"},
        {set(12, ""), "12 行目：数値ではありません。"},
        {set(3, "5e-400"), "3 行目：値が 0 に近すぎます。"},
        {set(12, "1e309"), "12 行目：値が大きすぎます。"},
        {set(12, "-inf"), "12 行目：値が大きすぎます。"},
        {set(5, "1.000000000000001e100"), "5 行目：値が大きすぎます。"},
        {set(2, "45"), "2 行目：値の数は 2 個でなければなりません。"},
        {set(1, "15,15"), "1 行目：値の数は 1 個でなければなりません。"},
        {set(8, "3"), "8 行目：0～2 のいずれかでなければなりません。"},
        {[](std::vector<std::string>& l) { l.resize(12); },
         "13 行目：行がありません（ファイルが途中で終わっています）。"},
        {[](std::vector<std::string>& l) { l.clear(); },
         "1 行目：行がありません（ファイルが途中で終わっています）。"},
        {[](std::vector<std::string>& l) { l.push_back("1"); },
         "15 行目：余分な行です（ファイルはこの前の行で終わるはずです）。"},
    };
    // Each case starts from a full fourteen-line file, so the spoil is its only fault; the box is
    // kCustomDataReadError, a newline, and then the case's own text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TempFolder dir;
        std::vector<std::string> lines = kThirteenLines;
        lines.push_back("1");
        c.spoil(lines);
        write_bytes(dir / "DUZ_DAT.CST", cp932_file(lines));
        CustomData read;
        std::string box;
        EXPECT_FALSE(ReadCustomDataFile(dir / "DUZ_DAT.CST", read, &box));
        EXPECT_EQ(box, std::string(kCustomDataReadError) + "\n" + c.box);
    }
    // A path that does not exist yields only kCustomDataReadError, with no line part.
    TempFolder dir;
    CustomData read;
    std::string box;
    EXPECT_FALSE(ReadCustomDataFile(dir / "missing", read, &box));
    EXPECT_EQ(box, kCustomDataReadError);
}

// The values the dialog shows where the file does not read are those installed with the programs.
TEST(CustomDataFile, TheInstalledValuesAreThoseOfTheInstalledFile) {
    // Reads the copy of the file in KOVA_PROGRAM_FOLDER, so InstalledCustomData() must match it
    // field for field.
    CustomData installed;
    ASSERT_TRUE(ReadCustomDataFile(fs::path(KOVA_PROGRAM_FOLDER) / kCustomDataFileName, installed));
    EXPECT_TRUE(InstalledCustomData() == installed);
}

// An option beyond the values its line gives it (custom_data_layout.h) fails the file at its line, as
// every engine refuses it there; the option keeps its old value. Each option's own values are taken.
TEST(CustomDataFile, AnOptionBeyondItsValuesFailsTheFileAtItsLine) {
    // Gives the 1-based line, a pointer to the CustomData member it fills, and the highest value
    // accepted there; the lowest accepted value is always 0.
    struct Option {
        int line;
        int CustomData::*item;
        int highest;
    };
    const Option options[] = {
        {6, &CustomData::ClayNegativeRootOption, 3},    {7, &CustomData::ToeRestraintOption, 2},
        {8, &CustomData::SurchargeLoadMethod, 2},       {9, &CustomData::SeismicRoundingMethod, 1},
        {10, &CustomData::NikenResidualWaterOption, 1}, {11, &CustomData::NikenFrontWaterOption, 1},
        {13, &CustomData::BackfillVerticalOption, 1},   {14, &CustomData::PassiveVerticalOption, 1},
    };
    // Writes a fourteen-line file with only this option's line replaced by value, then reads it
    // into c.
    const auto read = [](const Option& o, int value, CustomData& c, std::string& box) {
        TempFolder dir;
        std::vector<std::string> lines = kThirteenLines;
        lines.push_back("1");
        lines.at(static_cast<std::size_t>(o.line) - 1) = std::to_string(value);
        write_bytes(dir / "DUZ_DAT.CST", cp932_file(lines));
        return ReadCustomDataFile(dir / "DUZ_DAT.CST", c, &box);
    };
    for (const Option& o : options) {
        // Every value here lies outside 0 to highest for each entry: the largest highest is 3, so
        // highest + 1 and 5 are both beyond it, and the 16-bit ends are tried too.
        for (const int value : {-1, o.highest + 1, 5, 32767, -32768}) {
            SCOPED_TRACE(std::to_string(o.line) + ": " + std::to_string(value));
            CustomData c;
            // Seeding 7 shows that a refused read leaves the member unchanged.
            c.*o.item = 7;
            std::string box;
            EXPECT_FALSE(read(o, value, c, box));
            EXPECT_EQ(box, std::string(kCustomDataReadError) + "\n" + std::to_string(o.line) + " 行目：0～" +
                               std::to_string(o.highest) + " のいずれかでなければなりません。");
            EXPECT_EQ(c.*o.item, 7);
        }
        // Both ends of the accepted range read, store the value, and leave the box empty.
        for (const int value : {0, o.highest}) {
            CustomData c;
            std::string box;
            EXPECT_TRUE(read(o, value, c, box)) << o.line << ": " << value;
            EXPECT_EQ(c.*o.item, value) << o.line;
            EXPECT_EQ(box, "");
        }
    }
}

// With no file present the read fails before any field is set, so PullOutPitch keeps 9.
TEST(CustomDataFile, AShortOrMissingFileFailsAndKeepsWhatWasRead) {
    TempFolder dir;
    CustomData c;
    c.PullOutPitch = 9;
    EXPECT_FALSE(ReadCustomDataFile(dir / "DUZ_DAT.CST", c));
    EXPECT_EQ(c.PullOutPitch, 9);

    std::vector<std::string> twelve(kThirteenLines.begin(), kThirteenLines.end() - 1);
    write_bytes(dir / "DUZ_DAT.CST", cp932_file(twelve));
    EXPECT_FALSE(ReadCustomDataFile(dir / "DUZ_DAT.CST", c));
    EXPECT_EQ(c.WallFrictionAngle, 15);
    EXPECT_EQ(c.PullOutPitch, 0.25);
    EXPECT_EQ(c.BackfillVerticalOption, 0);
}

// Values that need many digits: 1.0 / 3 and 0.1 + 0.2 (not exactly 0.3) must still compare equal
// after reading back.
TEST(CustomDataFile, ValuesAreWrittenAsPlainDecimalsThatReadBackExactly) {
    TempFolder dir;
    CustomData c;
    c.WallFrictionAngle = 1.0 / 3;
    c.ClayCollapseAngle = {1e-7, 123456789.125};
    c.PullOutPitch = 0.1 + 0.2;
    ASSERT_TRUE(WriteCustomDataFile(dir / "DUZ_DAT.CST", c));
    std::vector<std::string> lines = file_lines(dir / "DUZ_DAT.CST");
    ASSERT_EQ(lines.size(), 14u);
    // 1e-7 is written as 0.0000001, not in exponent form.
    EXPECT_EQ(lines[1], "0.0000001,123456789.125");
    CustomData back;
    ASSERT_TRUE(ReadCustomDataFile(dir / "DUZ_DAT.CST", back));
    EXPECT_TRUE(back == c);
}

}  // namespace
