// Damaged inputs never pass. A wall-form design with its seismic case runs through the four calculation
// engines; then each engine is run again on the files it reads with one of them damaged. Every damage
// ends the engine with exit code 1 and the text of the damaged file (or of the write it could not make),
// never with exit code 0 and a verdict table that shows the damaged check satisfied. A damage that a
// design may legitimately hold (sea and land rows that do not line up) is run through and shows the
// check it stopped as not satisfied.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/resultants_stage3.h"
#include "kova_win/design/design_data.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using namespace kova::test;
namespace fs = std::filesystem;

const char* const kEngines[] = {"TOMBARI", "HEMIRON", "DORIVEX", "QUESTAL"};

// The kit's wall-form quay; pull-out is checked at a 1 m pitch.
std::unique_ptr<kova::DesignData> seismic_wall_design() {
    auto d = layered_quay("damaged", kova::kWallForm, 2);
    // Seismic: sliding asks for 2.0, pull-out for 1.5, and the shear stress may be 80 at most.
    d->safety_fs[kova::kSeismicCase][kova::kFsSliding] = 2.0;
    d->safety_fs[kova::kSeismicCase][kova::kFsPullOut] = 1.5;
    d->allow_stress[kova::kAllowShear][kova::kSeismicCase] = 80;
    return d;
}

// The files of the folder before each engine ran: [0] before TOMBARI ... [3] before QUESTAL, [4] after it.
struct StagedFiles {
    std::vector<FolderFiles> before;
};

const StagedFiles& undamaged_run() {
    static const StagedFiles run = [] {
        auto design = seismic_wall_design();
        return StagedFiles{files_before_each_engine(*design, {std::begin(kEngines), std::end(kEngines)})};
    }();
    return run;
}

std::vector<std::string> verdict_rows(const std::string& bytes) {
    return lines_of(bytes);
}

TEST(DamagedInputs, TheUndamagedDesignRunsThroughAndFailsThreeChecks) {
    const StagedFiles& run = undamaged_run();
    const std::vector<std::string> rows = verdict_rows(run.before[4].at("CAL_ANZ.DAT"));
    ASSERT_EQ(rows.size(), 16u);
    // The seismic sliding, shear and pull-out fail; every other check passes.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool fails = i == 8 || i == 12 || i == 14;
        EXPECT_EQ(rows[i].back(), fails ? '1' : '0') << i << " " << rows[i];
    }
}

// Line n (from 1) of a text file replaced, or removed when text is missing.
std::function<std::string(const std::string&)> line_set(int n, std::optional<std::string> text) {
    return [n, text](const std::string& bytes) {
        std::vector<std::string> lines = lines_of(bytes);
        if (text) {
            lines.at(static_cast<std::size_t>(n - 1)) = *text;
        } else {
            lines.erase(lines.begin() + (n - 1));
        }
        std::string out;
        for (const std::string& l : lines) out += l + "\r\n";
        return out;
    };
}

// The double at a byte offset of a binary file replaced.
std::function<std::string(const std::string&)> double_set(std::size_t offset, double value) {
    return [offset, value](const std::string& bytes) {
        std::string out = bytes;
        std::memcpy(out.data() + offset, &value, sizeof value);
        return out;
    };
}

struct Damage {
    const char* what;
    const char* file;
    std::function<std::string(const std::string&)> spoil;
    std::vector<int> engines;  // indexes into kEngines of the engines that read the file
    std::string text;          // the box, UTF-8
};

std::string damaged(const char* file, int line = 0) {
    std::string text = std::string(file) + " の内容が正しくありません。";
    if (line > 0) text += "\\n（" + std::to_string(line) + " 行目）";
    return text;
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const char kConditions[] = "条件設定ファイル (KOVAJKN.CAL)";
const char kCustom[] = "カスタムデータ (DUZ_DAT.CST)";
const char kBlocks[] = "初期条件設定ファイル (KOVABLK.CAL)";
const char kResultants[] = "計算結果ファイル (CAL_ANS.DAT)";

std::vector<Damage> damages() {
    const std::vector<int> all = {0, 1, 2, 3};
    const std::size_t seismic_record = offsetof(ResultantsFirstStage, record) + sizeof(ResultantRecord);
    return {
        // Options outside their values: before, every engine fell through its shapes and showed zeros.
        {"shape 5", "KOVAJKN.CAL", line_set(7, "5"), all, damaged(kConditions, 7)},
        {"shape -1", "KOVAJKN.CAL", line_set(7, "-1"), all, damaged(kConditions, 7)},
        {"shape 4", "KOVAJKN.CAL", line_set(7, "4"), all, damaged(kConditions, 7)},
        {"toe restraint option", "DUZ_DAT.CST", line_set(7, "3"), all, damaged(kCustom, 7)},
        // Numbers that are no numbers: allowable stresses, the bearing layer's friction angle, the
        // liquefaction coefficient, a required safety factor.
        {"allowable stresses", "KOVAJKN.CAL", line_set(17, "nan,nan"), all, damaged(kConditions, 17)},
        {"bearing friction angle", "KOVAJKN.CAL", line_set(148, "nan"), all, damaged(kConditions, 148)},
        {"liquefaction coefficient", "KOVAJKN.CAL", line_set(34, "nan"), all, damaged(kConditions, 34)},
        {"required sliding factor", "KOVAJKN.CAL", line_set(13, "1.2,-inf"), all, damaged(kConditions, 13)},
        {"pull-out pitch", "DUZ_DAT.CST", line_set(12, "inf"), all, damaged(kCustom, 12)},
        {"block origin", "KOVABLK.CAL", line_set(7, "nan"), all, damaged(kBlocks, 7)},
        // A line missing: the force name of line 157 comes up for line 156, whose number it is not.
        {"a missing line", "KOVAJKN.CAL", line_set(156, std::nullopt), all, damaged(kConditions, 156)},
        {"an endless title", "KOVAJKN.CAL", line_set(2, std::string(70000, 't')), all,
         damaged(kConditions, 2)},
        // A NUL inside a number line once ended the number there: "0." NUL "5" read as 0.
        {"a NUL inside Kc", "DUZ_DAT.CST", line_set(3, std::string("0.") + '\0' + "5"), all,
         damaged(kCustom, 3)},
        {"a NUL before the point of K0", "DUZ_DAT.CST", line_set(4, std::string("0\0.5", 4)), all,
         damaged(kCustom, 4)},
        {"a NUL inside the unit weight of water", "KOVAJKN.CAL", line_set(10, std::string("10\0.1", 5)), all,
         damaged(kConditions, 10)},
        {"a NUL inside the version", "KOVAJKN.CAL", line_set(1, std::string("*00") + '\0' + "0013"), all,
         damaged(kConditions, 1)},
        // Whole numbers beyond the 16-bit range of the file's items, once read by their low bits.
        {"seismic switch 2 + 2^32", "KOVAJKN.CAL", line_set(6, "4294967298"), all, damaged(kConditions, 6)},
        {"seismic switch 2 - 2^32", "KOVAJKN.CAL", line_set(6, "-4294967294"), all, damaged(kConditions, 6)},
        {"N value 2^15", "KOVAJKN.CAL", line_set(146, "32768"), all, damaged(kConditions, 146)},
        {"version 2^32 + 13", "KOVAJKN.CAL", line_set(1, "*4294967309"), all, damaged(kConditions, 1)},
        {"block type 1 + 2^32", "KOVABLK.CAL", line_set(3, "4294967297"), all, damaged(kBlocks, 3)},
        {"a 16-bit count 1 + 2^16", "KOVABLK.CAL", line_set(13, "65537"), all, damaged(kBlocks, 13)},
        // A line after the last: a line written twice at the end of the file.
        {"a line too many", "KOVAJKN.CAL", [](const std::string& b) { return b + "0\r\n"; }, all,
         damaged(kConditions, 522)},
        {"a block line too many", "KOVABLK.CAL", [](const std::string& b) { return b + "0\r\n"; }, all,
         damaged(kBlocks,
                 static_cast<int>(lines_of(undamaged_run().before[0].at("KOVABLK.CAL")).size()) + 1)},
        // Intermediate files holding a value never computed.
        {"first stage", "CAL_ANS.DAT", double_set(seismic_record, kNan), {1}, damaged(kResultants)},
        {"second stage layer row",
         "CAL_ANS.DAT",
         double_set(offsetof(ResultantsSecondStage, sea_layers) + offsetof(LayerRow, top), kNan),
         {2},
         damaged(kResultants)},
        {"third stage ground reaction",
         "CAL_ANS.DAT",
         double_set(
             offsetof(ResultantsThirdStage, external) + offsetof(ExternalStabilityBlock, ground_reaction),
             -std::numeric_limits<double>::infinity()),
         {3},
         damaged(kResultants)},
        {"verdict row",
         "CAL_ANZ.DAT",
         line_set(9, "nan,1.100000,0"),
         {3},
         damaged("計算結果ファイル (CAL_ANZ.DAT)")},
        // DAT_ANS.DAT: the land count (4 bytes), then the first land row's index (4) and its top.
        {"pressure profile",
         "DAT_ANS.DAT",
         double_set(8, kNan),
         {3},
         damaged("計算結果ファイル (DAT_ANS.DAT)")},
    };
}

TEST(DamagedInputs, EveryEngineThatReadsADamagedFileEndsWithItsTextAndNoVerdict) {
    const StagedFiles& run = undamaged_run();
    for (const Damage& d : damages()) {
        for (int engine : d.engines) {
            SCOPED_TRACE(std::string(d.what) + " / " + kEngines[engine]);
            EngineFolder folder;
            for (const auto& [name, bytes] : run.before[static_cast<std::size_t>(engine)])
                folder.put(name, bytes);
            ASSERT_TRUE(folder.exists(d.file));
            folder.put(d.file, d.spoil(folder.read(d.file)));
            const std::string verdict_before = folder.read("CAL_ANZ.DAT");
            EngineRun e = run_engine(program_path(kEngines[engine]), folder, {});
            EXPECT_EQ(e.exit_code, 1);
            ASSERT_EQ(e.boxes.size(), 1u) << e.err;
            EXPECT_EQ(e.boxes[0].caption, "error");
            EXPECT_EQ(e.boxes[0].text, d.text);
            EXPECT_EQ(folder.read("CAL_ANZ.DAT"), verdict_before);
        }
    }
}

// Every engine of a run reads the calculation files and the custom data the same way: a sample with a
// NUL in a number, a whole number beyond its range or a block type beyond the known codes stops each of
// them at that line.
TEST(DamagedInputs, EveryEngineOfTheRunRefusesANulInANumberAndAWholeNumberBeyondItsRange) {
    struct Case {
        const char* file;
        int line;
        std::string text;
        std::string box;
    };
    const Case cases[] = {
        {"DUZ_DAT.CST", 3, std::string("0.") + '\0' + "5", damaged(kCustom, 3)},
        {"KOVAJKN.CAL", 191, std::string("9\0.6", 4), damaged(kConditions, 191)},
        {"KOVAJKN.CAL", 6, "4294967298", damaged(kConditions, 6)},
        {"KOVABLK.CAL", 2, "-4294967294", damaged(kBlocks, 2)},
        // the body's type 7 made 99: passed over, it left the run without its body
        {"KOVABLK.CAL", 3, "99", damaged(kBlocks, 3)},
    };
    for (const Case& c : cases) {
        for (const std::string& engine : run_order()) {
            SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.line) + " / " + engine);
            EngineFolder folder;
            put_sample(folder, "SAMPLE1");
            folder.put(c.file, line_set(c.line, c.text)(folder.read(c.file)));
            const auto before = files_of(folder.path());
            EngineRun e = run_engine(program_path(engine), folder, {});
            EXPECT_EQ(e.exit_code, 1);
            ASSERT_EQ(e.boxes.size(), 1u) << e.err;
            EXPECT_EQ(e.boxes[0].text, c.box);
            EXPECT_EQ(files_of(folder.path()), before) << "nothing is written";
        }
    }
}

// A value beyond any design quantity that the formulas could not carry (1e308 as the check point or the
// seismic coefficient of inertia, -1e308 as the consolidation coefficient) is refused by every engine of
// the run as it reads its files, the input's line named as a damaged input: a run never ends with exit
// code 0, and no file of the folder holds "inf" or "nan".
TEST(DamagedInputs, AValueTheFormulasCannotCarryStopsTheRunAndNoFileHoldsInfOrNan) {
    struct Case {
        const char* file;
        int line;
        const char* text;
        std::string box;
    };
    const Case cases[] = {
        {"KOVAJKN.CAL", 508, "1e308", damaged(kConditions, 508)},
        {"DUZ_DAT.CST", 3, "-1e308", damaged(kCustom, 3)},
        {"KOVAJKN.CAL", 30, "1e308", damaged(kConditions, 30)},
    };
    for (const char* sample : {"SAMPLE2", "SAMPLE3"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sample) + " " + c.file + " " + std::to_string(c.line));
            EngineFolder folder;
            put_sample(folder, sample);
            folder.put(c.file, line_set(c.line, c.text)(folder.read(c.file)));
            for (const std::string& engine : run_order()) {
                SCOPED_TRACE(engine);
                EngineRun e = run_engine(program_path(engine), folder, {});
                EXPECT_EQ(e.exit_code, 1);
                ASSERT_EQ(e.boxes.size(), 1u) << e.err;
                EXPECT_EQ(e.boxes[0].text, c.box);
            }
            for (const auto& [name, bytes] : files_of(folder.path())) {
                for (const char* word : {"inf", "nan", "INF", "NAN"}) {
                    if (name.ends_with(".CST") || name.ends_with(".CAL")) continue;  // the inputs
                    std::size_t at = bytes.find(word);
                    while (at != std::string::npos) {
                        const bool alone =
                            (at == 0 || !std::isalpha(static_cast<unsigned char>(bytes[at - 1]))) &&
                            (at + 3 >= bytes.size() ||
                             !std::isalpha(static_cast<unsigned char>(bytes[at + 3])));
                        EXPECT_FALSE(alone) << name << " holds " << word;
                        at = bytes.find(word, at + 1);
                    }
                }
            }
        }
    }
}

TEST(DamagedInputs, AnEndlessDeviceInAFilesPlaceIsRefusedAtOnceAsAFileThatCannotBeRead) {
    const StagedFiles& run = undamaged_run();
    for (const char* engine : kEngines) {
        SCOPED_TRACE(engine);
        EngineFolder folder;
        for (const auto& [name, bytes] : run.before[0]) folder.put(name, bytes);
        fs::remove(folder.path() / "KOVAJKN.CAL");
        fs::create_symlink("/dev/zero", folder.path() / "KOVAJKN.CAL");
        RunOptions options;
        options.timeout_seconds = 20;
        EngineRun e = run_engine(program_path(engine), folder, options);
        EXPECT_EQ(e.exit_code, 1);
        ASSERT_EQ(e.boxes.size(), 1u) << e.err;
        EXPECT_EQ(e.boxes[0].text, std::string(kConditions) + " が読み込めません。");
    }
}

TEST(DamagedInputs, AWriteBeyondTheFileSizeLimitIsNamedNotKilledBySignal) {
    const StagedFiles& run = undamaged_run();
    for (std::size_t engine = 0; engine < 4; ++engine) {
        SCOPED_TRACE(kEngines[engine]);
        EngineFolder folder;
        for (const auto& [name, bytes] : run.before[engine]) folder.put(name, bytes);
        RunOptions options;
        // Files of at most 512 bytes: every engine writes a longer one.
        options.args = {"-c", "ulimit -f 1 && exec " + program_path(kEngines[engine]).string()};
        EngineRun e = run_engine("/bin/sh", folder, options);
        EXPECT_EQ(e.exit_code, 1);
        ASSERT_EQ(e.boxes.size(), 1u) << e.err;
        EXPECT_NE(e.boxes[0].text.find(" に書き込みできません。"), std::string::npos) << e.boxes[0].text;
    }
}

TEST(DamagedInputs, RowsThatDoNotLineUpStopThePullOutCheckAndShowItNotSatisfied) {
    const StagedFiles& run = undamaged_run();
    EngineFolder folder;
    for (const auto& [name, bytes] : run.before[3]) folder.put(name, bytes);
    // The last sea-side row of the normal case reaches 1 m deeper than the land-side rows.
    std::string profile = folder.read("DAT_ANS.DAT");
    std::int32_t land = 0, sea = 0;
    std::memcpy(&land, profile.data(), 4);
    const std::size_t sea_count_at = 4 + static_cast<std::size_t>(land) * (4 + 6 * 8);
    std::memcpy(&sea, profile.data() + sea_count_at, 4);
    ASSERT_GT(sea, 0);
    const std::size_t last_bottom =
        sea_count_at + 4 + static_cast<std::size_t>(sea - 1) * (4 + 4 * 8) + 4 + 8;
    folder.put("DAT_ANS.DAT", double_set(last_bottom, double_at(profile, last_bottom) - 1.0)(profile));

    EngineRun e = run_engine(program_path("QUESTAL"), folder, {});
    EXPECT_EQ(e.exit_code, 0) << e.err;
    ASSERT_EQ(e.boxes.size(), 1u);
    EXPECT_EQ(e.boxes[0].text, "受働と主働の土層が合いません、抜け出しの検討を終了します。");
    const std::vector<std::string> rows = verdict_rows(folder.read("CAL_ANZ.DAT"));
    ASSERT_EQ(rows.size(), 16u);
    // Neither case was checked: 9999.999, not satisfied.
    for (std::size_t row : {6u, 14u}) {
        EXPECT_EQ(rows[row].substr(0, 12), "9999.999000,") << row;
        EXPECT_EQ(rows[row].back(), '1') << row;
    }
}

}  // namespace
