// Inputs that cannot be read, or whose binary contents cannot be what their writer wrote. A wall-form
// design with its seismic case and a liquefied layer runs through all eight engines; then each engine is
// run again on the files it reads with one of them replaced: by a folder, a FIFO, an endless device, an
// empty device or a file it may not read (each refused at once as a file that cannot be read), by a force
// table holding a number that is not finite or a count past its pieces, by a binary file of another
// length, or by a line just within or just past the line bound. Each ends with its text and exit code 1.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/common/force_table_file.h"
#include "kova_win/design/design_data.h"
#include "platform/text_lines.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engine_kit/unreadable_files.h"

namespace {
using namespace kova::test;
namespace fs = std::filesystem;

// The kit's wall-form quay with a liquefied land layer and the passive toe restraint that makes the
// internal-stability engine read the earth-pressure state.
std::unique_ptr<kova::DesignData> liquefied_wall_design() {
    auto d = layered_quay("unreadable", kova::kWallForm, 2);
    d->soil_layer[kova::kActiveSide][1].liquefied = 1;
    d->cst_value.ToeRestraintOption = 2;
    return d;
}

// The folder's files before each engine of the run order ran.
const std::map<std::string, FolderFiles>& staged() {
    static const std::map<std::string, FolderFiles> files = [] {
        auto design = liquefied_wall_design();
        const std::vector<FolderFiles> before = files_before_each_engine(*design, run_order());
        std::map<std::string, FolderFiles> by_engine;
        for (std::size_t i = 0; i < run_order().size(); ++i) by_engine[run_order()[i]] = before[i];
        return by_engine;
    }();
    return files;
}

// One engine run on its staged files, with file replaced by what put makes of it.
struct Outcome {
    int exit_code;
    std::string text;  // the one box, or the console text (UTF-8)
    std::string all;   // everything the run wrote
};

Outcome run_spoiled(const std::string& engine, const std::function<void(const EngineFolder&)>& put,
                    bool unprivileged = false) {
    EngineFolder folder;
    for (const auto& [name, bytes] : staged().at(engine)) folder.put(name, bytes);
    put(folder);
    RunOptions options;
    options.timeout_seconds = 20;  // a run that blocks on a FIFO fails instead of hanging the tests
    if (unprivileged) {
        hand_over(folder.path());
        options.unprivileged = true;
    }
    EngineRun e = run_engine(program_path(engine), folder, options);
    Outcome o{e.exit_code, {}, e.out + e.err};
    if (e.boxes.size() == 1) {
        o.text = e.boxes[0].caption == "error" ? e.boxes[0].text : "caption " + e.boxes[0].caption;
    } else if (e.boxes.empty()) {
        // The earth-pressure engine reports a missing resultants file on the console.
        o.text = e.out;
    }
    return o;
}

// Whether the engine reads the file, as staged: it is there before the engine runs.
bool reads(const std::string& engine, const std::string& file) {
    return staged().at(engine).contains(file);
}

struct Reader {
    std::string file;
    std::vector<std::string> engines;
    std::string unreadable;  // the text of the file that cannot be read (UTF-8, "\n" as two characters)
};

std::string cannot_read(const std::string& file) {
    return file + " が読み込めません。";
}

std::string cannot_open(const std::string& kind, const std::string& file) {
    return "(ERROR)-" + kind + "(" + file + ")がオープンできません.";
}

std::vector<Reader> readers() {
    const std::vector<std::string> all = run_order();
    std::vector<Reader> r = {
        {"KOVAJKN.CAL", all, cannot_read("条件設定ファイル (KOVAJKN.CAL)")},
        {"DUZ_DAT.CST", all, cannot_read("カスタムデータ (DUZ_DAT.CST)")},
        {"KOVABLK.CAL", all, cannot_read("初期条件設定ファイル (KOVABLK.CAL)")},
        {"CAL_ANS.DAT", {"HEMIRON", "DORIVEX", "QUESTAL"}, cannot_read("計算結果ファイル (CAL_ANS.DAT)")},
        {"CAL_ANZ.DAT", {"QUESTAL"}, cannot_read("計算結果ファイル (CAL_ANZ.DAT)")},
        {"DAT_ANS.DAT", {"QUESTAL"}, cannot_read("計算結果ファイル (DAT_ANS.DAT)")},
        {"DAT_PRN1.DAT", {"SELUVOT", "QUESTAL"}, cannot_open("土圧計算結果ファイル", "DAT_PRN1.DAT")},
        {"DAT_PRN2.DAT", {"SELUVOT"}, cannot_open("土圧計算結果ファイル", "DAT_PRN2.DAT")},
        {"DAT_EKI2.DAT", {"SELUVOT"}, cannot_open("液状化土圧計算結果ファイル", "DAT_EKI2.DAT")},
    };
    for (const char* table : {"DAT_SYU1.DAT", "DAT_SYU2.DAT", "DAT_JYU1.DAT", "DAT_JYU2.DAT", "DAT_SUI1.DAT",
                              "DAT_SUI2.DAT", "DAT_ENT1.DAT", "DAT_ENT2.DAT", "DAT_ENT3.DAT", "DAT_ENT4.DAT"})
        r.push_back({table, {"SELUVOT"}, cannot_open("土圧計算結果ファイル", table)});
    return r;
}

TEST(UnreadableInputs, TheDesignRunsThroughAndLeavesEveryFileTheTablesName) {
    for (const Reader& r : readers()) {
        for (const std::string& engine : r.engines)
            EXPECT_TRUE(reads(engine, r.file)) << r.file << " " << engine;
    }
}

class UnreadableInput : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableInput, IsRefusedAtOnceByEveryEngineThatReadsIt) {
    const Unreadable kind = GetParam();
    for (const Reader& r : readers()) {
        for (const std::string& engine : r.engines) {
            SCOPED_TRACE(r.file + " / " + engine);
            const Outcome o = run_spoiled(
                engine, [&](const EngineFolder& f) { ASSERT_TRUE(put_unreadable(f.path() / r.file, kind)); },
                needs_unprivileged(kind));
            EXPECT_EQ(o.exit_code, 1) << o.all;
            if (engine == "HEMIRON" && r.file == "CAL_ANS.DAT") {
                EXPECT_NE(o.all.find(r.unreadable), std::string::npos) << o.all;
            } else {
                EXPECT_EQ(o.text, r.unreadable) << o.all;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, UnreadableInput, ::testing::ValuesIn(kEveryUnreadable),
                         [](const ::testing::TestParamInfo<Unreadable>& info) {
                             return std::string(unreadable_name(info.param));
                         });

TEST(UnreadableInputs, AMissingCalculationFileNamesTheFolderLookedIn) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"KOVAJKN.CAL", "条件設定ファイル (KOVAJKN.CAL) が見つかりません。"},
        {"DUZ_DAT.CST", "カスタムデータ (DUZ_DAT.CST) が見つかりません。"},
        {"KOVABLK.CAL", "初期条件設定ファイル (KOVABLK.CAL) が見つかりません。"},
    };
    for (const std::string& engine : run_order()) {
        for (const auto& [file, text] : files) {
            SCOPED_TRACE(file + " / " + engine);
            EngineFolder folder;
            for (const auto& [name, bytes] : staged().at(engine))
                if (name != file) folder.put(name, bytes);
            EngineRun e = run_engine(program_path(engine), folder, {});
            EXPECT_EQ(e.exit_code, 1);
            ASSERT_EQ(e.boxes.size(), 1u) << e.err;
            EXPECT_EQ(e.boxes[0].text,
                      text + "\\nインストールが正常に行われていない可能性があります。\\n（探したフォルダ: " +
                          folder.path().string() + "）");
        }
    }
}

// A byte string changed in place.
std::string with_bytes(std::string bytes, std::size_t at, const void* value, std::size_t size) {
    std::memcpy(bytes.data() + at, value, size);
    return bytes;
}

struct TableDamage {
    std::string what;
    std::size_t at;
    enum { nan, count, length } kind;
    std::int64_t value;
};

std::vector<TableDamage> table_damages() {
    std::vector<TableDamage> d;
    const char* fields[] = {"centroid x", "centroid y", "lever arm", "width", "height", "force", "moment"};
    for (int f = 0; f < 7; ++f)
        d.push_back({std::string("NaN ") + fields[f], 8u + 8u * f, TableDamage::nan, 0});
    d.push_back({"NaN in the last piece", 49 * 64 + 8, TableDamage::nan, 0});
    d.push_back({"NaN total force", kova::engine::kForceTableTotalsOffset, TableDamage::nan, 0});
    d.push_back({"NaN total moment", kova::engine::kForceTableTotalsOffset + 8, TableDamage::nan, 0});
    d.push_back({"count 51", kova::engine::kForceTableTotalsOffset + 16, TableDamage::count, 51});
    d.push_back({"count -1", kova::engine::kForceTableTotalsOffset + 16, TableDamage::count, -1});
    d.push_back({"a byte short", 0, TableDamage::length, -1});
    d.push_back({"a byte long", 0, TableDamage::length, 1});
    return d;
}

std::string spoiled_table(const std::string& bytes, const TableDamage& d) {
    if (d.kind == TableDamage::nan) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return with_bytes(bytes, d.at, &nan, 8);
    }
    if (d.kind == TableDamage::count) {
        const std::int32_t v = static_cast<std::int32_t>(d.value);
        return with_bytes(bytes, d.at, &v, 4);
    }
    return d.value < 0 ? bytes.substr(0, bytes.size() - 1) : bytes + '\0';
}

TEST(UnreadableInputs, AForceTableWithANumberNotComputedOrACountPastItsPiecesIsDamaged) {
    struct Table {
        const char* file;
        const char* kind;
    };
    const Table tables[] = {
        {"DAT_SYU1.DAT", "土圧計算結果ファイル"},       {"DAT_SYU2.DAT", "土圧計算結果ファイル"},
        {"DAT_EKI2.DAT", "液状化土圧計算結果ファイル"}, {"DAT_JYU1.DAT", "土圧計算結果ファイル"},
        {"DAT_JYU2.DAT", "土圧計算結果ファイル"},       {"DAT_SUI1.DAT", "土圧計算結果ファイル"},
        {"DAT_SUI2.DAT", "土圧計算結果ファイル"},       {"DAT_ENT1.DAT", "土圧計算結果ファイル"},
        {"DAT_ENT2.DAT", "土圧計算結果ファイル"},       {"DAT_ENT3.DAT", "土圧計算結果ファイル"},
        {"DAT_ENT4.DAT", "土圧計算結果ファイル"}};
    const std::vector<TableDamage> damages = table_damages();
    for (const Table& t : tables) {
        // Every damage in the first table; one of each sort in the others.
        for (const TableDamage& d : damages) {
            if (std::string(t.file) != "DAT_SYU1.DAT" && d.what != "NaN centroid y" && d.what != "count 51" &&
                d.what != "a byte long")
                continue;
            SCOPED_TRACE(std::string(t.file) + " / " + d.what);
            const Outcome o = run_spoiled(
                "SELUVOT", [&](const EngineFolder& f) { f.put(t.file, spoiled_table(f.read(t.file), d)); });
            EXPECT_EQ(o.exit_code, 1) << o.all;
            EXPECT_EQ(o.text, std::string(t.kind) + " (" + t.file + ") の内容が正しくありません。") << o.all;
        }
    }
}

TEST(UnreadableInputs, ABinaryFileOfAnotherLengthIsDamaged) {
    struct Case {
        std::string engine, file, text;
        std::ptrdiff_t change;  // bytes added (or removed when negative)
    };
    const std::string resultants = "計算結果ファイル (CAL_ANS.DAT) の内容が正しくありません。";
    const std::string state1 = "土圧計算結果ファイル (DAT_PRN1.DAT) の内容が正しくありません。";
    const std::string profile = "計算結果ファイル (DAT_ANS.DAT) の内容が正しくありません。";
    const Case cases[] = {
        {"HEMIRON", "CAL_ANS.DAT", resultants, 1}, {"HEMIRON", "CAL_ANS.DAT", resultants, -1},
        {"DORIVEX", "CAL_ANS.DAT", resultants, 8}, {"DORIVEX", "CAL_ANS.DAT", resultants, -8},
        {"QUESTAL", "CAL_ANS.DAT", resultants, 1}, {"QUESTAL", "CAL_ANS.DAT", resultants, -1},
        {"SELUVOT", "DAT_PRN1.DAT", state1, 1},    {"SELUVOT", "DAT_PRN1.DAT", state1, -1},
        {"QUESTAL", "DAT_PRN1.DAT", state1, 1},    {"QUESTAL", "DAT_PRN1.DAT", state1, -1},
        {"QUESTAL", "DAT_ANS.DAT", profile, 1},    {"QUESTAL", "DAT_ANS.DAT", profile, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine + " / " + c.file + " / " + std::to_string(c.change));
        const Outcome o = run_spoiled(c.engine, [&](const EngineFolder& f) {
            std::string bytes = f.read(c.file);
            if (c.change > 0) {
                bytes += std::string(static_cast<std::size_t>(c.change), '\0');
            } else {
                bytes.resize(bytes.size() - static_cast<std::size_t>(-c.change));
            }
            f.put(c.file, bytes);
        });
        EXPECT_EQ(o.exit_code, 1) << o.all;
        EXPECT_EQ(o.text, c.text) << o.all;
    }
}

// The line bound counts a line's bytes without its end: a first custom-data line of 65,536 bytes is read
// (the engine goes on to the damaged second line), one of 65,537 is not, with either line end.
TEST(UnreadableInputs, TheLineBoundIsTheSameWhateverTheLineEnd) {
    constexpr std::size_t kBound = kova::kLongestTextLine;
    for (const std::string& engine : run_order()) {
        for (const char* end : {"\n", "\r\n"}) {
            for (std::size_t bytes : {kBound, kBound + 1}) {
                SCOPED_TRACE(engine + " / " + std::to_string(bytes) + (end[0] == '\r' ? " CR LF" : " LF"));
                const Outcome o = run_spoiled(engine, [&](const EngineFolder& f) {
                    std::string first = "15";
                    first.resize(bytes, ' ');
                    f.put("DUZ_DAT.CST", first + end + "x" + end);
                });
                EXPECT_EQ(o.exit_code, 1) << o.all;
                EXPECT_EQ(o.text,
                          std::string("カスタムデータ (DUZ_DAT.CST) の内容が正しくありません。\\n（") +
                              (bytes == kBound ? "2" : "1") + " 行目）")
                    << o.all;
            }
        }
    }
}

}  // namespace
