// A gravity quay wall design, imported and saved as a project, opens again in the window and in the
// engines: an item the import would keep beyond what their readers take is refused by the import itself,
// at its file and line, and what the import stored before the refusal opens again too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/common/block_file.h"
#include "engines/common/condition_files.h"
#include "engines/common/engine_failure.h"
#include "kova_win/design/design_files.h"
#include "kova_win/design/quay_wall_import.h"
#include "kova_win/design/user_prompt.h"
#include "platform/cp932_codec.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/calc_files_kit.h"
#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/common/calc_files_test_kit.h"

namespace imported_round_trip {

namespace fs = std::filesystem;

const fs::path kImportSets = KOVA_IMPORT_FIXTURES;

const std::string kTj2 = "条件ﾌｧｲﾙ(.TJ2)が読み込み出来ません。";
const std::string kTb2 = "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.TB2)が読み込み出来ません。";
const std::string kTk2 = "検討点ﾌｧｲﾙ(.TK2)が読み込み出来ません。";
const std::string kSin = "ミルドア引き渡しﾌｧｲﾙ(.SIN)が読み込み出来ません。";
const std::string kTooLarge = "値が大きすぎます。";

std::string at_line(const std::string& unreadable, int line, const std::string& reason) {
    return unreadable + "\n" + std::to_string(line) + " 行目：" + reason;
}

// The tide case the dialog adopts when the design holds results of both.
enum class Adopt { low_water, high_water };

// Item `item` (from 0) of line `line` (from 1) of the staged file with extension `ext` becomes `text`
// (UTF-8, written in code page 932).
struct Edit {
    const char* ext;
    int line;
    int item;
    const char* text;
};

// Stages the files of a fixture set (single files may come from other fixtures) as "Q" in folder, with
// the edits made.
void stage(const fs::path& folder, const std::string& set, const std::vector<Edit>& edits,
           const std::map<std::string, std::string>& files = {}) {
    for (const std::string ext : {".TJ2", ".TB2", ".TK2", ".SIN"}) {
        const auto other = files.find(ext);
        fs::copy_file(kImportSets / (other != files.end() ? other->second : set + ext), folder / ("Q" + ext));
    }
    for (const Edit& e : edits) {
        const fs::path file = folder / (std::string("Q") + e.ext);
        std::vector<std::string> lines = kova::test::lines_of(kova::test::read_bytes(file));
        std::vector<std::string> items;
        std::string& line = lines.at(static_cast<std::size_t>(e.line - 1));
        for (std::size_t at = 0;;) {
            const std::size_t comma = line.find(',', at);
            items.push_back(line.substr(at, comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        items.at(static_cast<std::size_t>(e.item)) = kova::cp932_from_utf8(e.text);
        line.clear();
        for (const std::string& item : items) line += (line.empty() ? "" : ",") + item;
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        std::ofstream(file, std::ios::binary) << bytes;
    }
}

// Imports "Q" of folder into a new design: the boxes the import showed.
std::vector<std::string> import_design(kova::DesignData& d, const fs::path& folder, Adopt adopt) {
    kova::RecordingPrompt prompt;
    int quay_case = 0;
    kova::ImportQuayWallData(d, (folder / "Q").string(), quay_case, prompt,
                             [adopt](int& q) { q = adopt == Adopt::high_water ? 2 : 1; });
    std::vector<std::string> boxes;
    for (const auto& box : prompt.boxes) boxes.push_back(box.text);
    return boxes;
}

// Saves the design as the project "P" of folder, which must hold no CR but those of its line ends, opens
// it in the window, which must show no box and read back the design saved, and reads the calculation
// files written from it as the engines do.
void expect_opens_again(kova::DesignData& d, const fs::path& folder) {
    kova::RecordingPrompt prompt;
    int status = -1;
    kova::WriteDesignFiles(d, (folder / "P").string(), 0, status, prompt);
    ASSERT_EQ(status, 0) << "the import left a design that cannot be saved";
    auto opened = kova::test::new_design(folder);
    opened->cst_value = d.cst_value;
    kova::ReadProjectFiles(*opened, (folder / "P").string(), prompt);
    ASSERT_TRUE(prompt.boxes.empty()) << "the window refuses the saved import:\n" << prompt.boxes[0].text;
    kova::WriteDesignFiles(*opened, (folder / "R").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    for (const std::string ext : {".MSJ", ".MBJ"}) {
        const std::string saved = kova::test::read_bytes(folder / ("P" + ext));
        EXPECT_EQ(kova::test::read_bytes(folder / ("R" + ext)), saved);
        for (std::size_t cr = saved.find('\r'); cr != std::string::npos; cr = saved.find('\r', cr + 1))
            EXPECT_EQ(saved.substr(cr, 2), "\r\n")
                << ext << ": a CR inside the line that ends at byte " << saved.find('\n', cr);
    }

    ASSERT_NO_FATAL_FAILURE(kova::test::write_calc_files(*opened, folder, kova::test::Refusals::none));
    try {
        read_condition_files();
        read_block_file();
    } catch (const EngineFailure& f) {
        ADD_FAILURE() << "the engines refuse the saved import:\n" << kova::utf8_from_cp932_lenient(f.text());
    }
}

// Every set of the fixtures, as each of its tide cases is adopted: what the import stores, whether it
// ran to its end or stopped with a box, opens again.
TEST(ImportedDesignRoundTrip, EverySetOpensAgainAsItWasImported) {
    struct Set {
        const char* base;
        std::map<std::string, std::string> files;
        bool completes;
    };
    const Set sets[] = {
        {"v2129", {}, true},
        {"v2130", {}, true},
        {"v2199", {}, true},
        {"v2200", {}, true},
        {"v2200", {{".TJ2", "none.TJ2"}}, true},
        {"v2200", {{".TJ2", "hwl.TJ2"}}, true},
        {"v2200", {{".TJ2", "case3.TJ2"}}, true},
        {"v2200", {{".TJ2", "cp17.TJ2"}}, false},
        {"v2200", {{".TJ2", "group30.TJ2"}}, false},
        {"v2200", {{".TJ2", "wide.TJ2"}}, false},
        {"v2200", {{".TB2", "shapes22.TB2"}}, false},
        {"v2129", {{".TB2", "unknown.TB2"}}, false},
    };
    for (const Set& set : sets) {
        for (Adopt adopt : {Adopt::low_water, Adopt::high_water}) {
            SCOPED_TRACE(std::string(set.base) +
                         (set.files.empty() ? "" : " with " + set.files.begin()->second) +
                         (adopt == Adopt::high_water ? ", H.W.L." : ", L.W.L."));
            calc_files_test::InFolder f;
            stage(f.folder().path(), set.base, {}, set.files);
            auto d = kova::test::new_design();
            const std::vector<std::string> boxes = import_design(*d, f.folder().path(), adopt);
            EXPECT_EQ(boxes.empty(), set.completes) << (boxes.empty() ? "" : boxes[0]);
            expect_opens_again(*d, f.folder().path());
        }
    }
}

// An item at the limits of what a project holds is kept, and the saved project opens again; just
// beyond them it is refused at its file and line with its cause. An item the import steps over, or a
// tide case's item the design cannot adopt, is not held to them. Line numbers are those of the v2200 set
// (fixtures/import/make_import_fixtures.py); its design holds results of both tide cases.
struct LimitCase {
    const char* what;
    std::vector<Edit> edits;
    Adopt adopt;
    std::string box;  // empty: the import keeps the item
    std::map<std::string, std::string> files = {};
};

const std::string kCellValues = "0～8 のいずれかでなければなりません。";
const std::string kControlCharacter = "制御文字（行の途中の CR など）があります。";

const LimitCase kLimitCases[] = {
    // A text holds no CR inside its line (a line end that lost its LF) nor another control character; the
    // CRs before a line's LF are its end. .TJ2 line 34 is the name of the second normal external force,
    // .TB2 line 6 the name of the block of record 0.
    {"a CR inside a force name",
     {{".TJ2", 34, 0, "接\r岸力"}},
     Adopt::low_water,
     at_line(kTj2, 34, kControlCharacter)},
    {"a tab inside a force name",
     {{".TJ2", 34, 0, "接\t岸力"}},
     Adopt::low_water,
     at_line(kTj2, 34, kControlCharacter)},
    {"a CR at a block name's start",
     {{".TB2", 6, 0, "\rケーソン"}},
     Adopt::low_water,
     at_line(kTb2, 6, kControlCharacter)},
    {"a block name of blanks and CRs",
     {{".TB2", 6, 0, "\r    \r"}},
     Adopt::low_water,
     at_line(kTb2, 6, kControlCharacter)},
    {"a force name ending CR CR LF", {{".TJ2", 34, 0, "接岸力\r"}}, Adopt::low_water, ""},
    {"a block name ending CR CR CR LF", {{".TB2", 6, 0, "ケーソン\r\r"}}, Adopt::low_water, ""},

    // .TJ2 group 6, the water levels: H.W.L., L.W.L., R.W.L. and a value stepped over.
    {"H.W.L. at the limit", {{".TJ2", 8, 0, "1e100"}}, Adopt::high_water, ""},
    {"L.W.L. at the limit", {{".TJ2", 8, 1, "-1e100"}}, Adopt::low_water, ""},
    {"H.W.L. beyond", {{".TJ2", 8, 0, "1e308"}}, Adopt::high_water, at_line(kTj2, 8, kTooLarge)},
    {"L.W.L. beyond", {{".TJ2", 8, 1, "-1e101"}}, Adopt::low_water, at_line(kTj2, 8, kTooLarge)},
    {"R.W.L. beyond", {{".TJ2", 8, 2, "1e101"}}, Adopt::low_water, at_line(kTj2, 8, kTooLarge)},
    {"a value stepped over", {{".TJ2", 8, 3, "1e308"}}, Adopt::low_water, ""},
    {"L.W.L. beyond, only H.W.L. results",
     {{".TJ2", 8, 1, "1e308"}},
     Adopt::high_water,
     "",
     {{".TJ2", "hwl.TJ2"}}},
    {"H.W.L. beyond, results of neither",
     {{".TJ2", 8, 0, "1e308"}},
     Adopt::low_water,
     "",
     {{".TJ2", "none.TJ2"}}},
    // Group 8, the body-top surcharge switch, numbered from 1; group 11, the external-force counts.
    {"switch 1", {{".TJ2", 11, 0, "1"}}, Adopt::low_water, ""},
    {"switch 2", {{".TJ2", 11, 0, "2"}}, Adopt::low_water, ""},
    {"switch 0",
     {{".TJ2", 11, 0, "0"}},
     Adopt::low_water,
     at_line(kTj2, 11, "1～2 のいずれかでなければなりません。")},
    {"switch 3",
     {{".TJ2", 11, 0, "3"}},
     Adopt::low_water,
     at_line(kTj2, 11, "1～2 のいずれかでなければなりません。")},
    {"normal forces 0", {{".TJ2", 14, 0, "0"}}, Adopt::low_water, ""},
    {"seismic forces 3", {{".TJ2", 14, 1, "3"}}, Adopt::low_water, ""},
    {"normal forces -1",
     {{".TJ2", 14, 0, "-1"}},
     Adopt::low_water,
     at_line(kTj2, 14, "0～3 のいずれかでなければなりません。")},
    {"seismic forces 4",
     {{".TJ2", 14, 1, "4"}},
     Adopt::low_water,
     at_line(kTj2, 14, "0～3 のいずれかでなければなりません。")},
    // Groups 13 to 16, the body-top surcharges (the loads of the L.W.L. case); 25 and 26, the H.W.L. loads.
    {"Xmin at the limit", {{".TJ2", 16, 0, "-1e100"}}, Adopt::low_water, ""},
    {"Xmin beyond", {{".TJ2", 16, 0, "-1e101"}}, Adopt::low_water, at_line(kTj2, 16, kTooLarge)},
    {"Xmax beyond", {{".TJ2", 17, 3, "1e308"}}, Adopt::low_water, at_line(kTj2, 17, kTooLarge)},
    {"L.W.L. normal load beyond",
     {{".TJ2", 18, 1, "1e308"}},
     Adopt::high_water,
     at_line(kTj2, 18, kTooLarge)},
    {"L.W.L. seismic load at the limit", {{".TJ2", 19, 2, "1e100"}}, Adopt::low_water, ""},
    {"L.W.L. seismic load beyond",
     {{".TJ2", 19, 2, "-1e101"}},
     Adopt::low_water,
     at_line(kTj2, 19, kTooLarge)},
    {"H.W.L. normal load at the limit", {{".TJ2", 130, 0, "1e100"}}, Adopt::high_water, ""},
    {"H.W.L. seismic load beyond",
     {{".TJ2", 131, 2, "1e308"}},
     Adopt::low_water,
     at_line(kTj2, 131, kTooLarge)},
    {"L.W.L. load beyond, only H.W.L. results",
     {{".TJ2", 18, 0, "1e308"}},
     Adopt::high_water,
     "",
     {{".TJ2", "hwl.TJ2"}}},
    // Group 19, the external forces: v, h, x, y of each row.
    {"force at the limit", {{".TJ2", 33, 0, "1e100"}}, Adopt::low_water, ""},
    {"first normal v beyond", {{".TJ2", 33, 0, "1e308"}}, Adopt::low_water, at_line(kTj2, 33, kTooLarge)},
    {"second normal h beyond", {{".TJ2", 35, 1, "-1e101"}}, Adopt::low_water, at_line(kTj2, 35, kTooLarge)},
    {"third normal x beyond", {{".TJ2", 37, 2, "1e101"}}, Adopt::low_water, at_line(kTj2, 37, kTooLarge)},
    {"first seismic y beyond", {{".TJ2", 39, 3, "1e308"}}, Adopt::low_water, at_line(kTj2, 39, kTooLarge)},
    {"second seismic v beyond", {{".TJ2", 41, 0, "-1e308"}}, Adopt::low_water, at_line(kTj2, 41, kTooLarge)},
    {"third seismic y beyond", {{".TJ2", 43, 3, "1e101"}}, Adopt::low_water, at_line(kTj2, 43, kTooLarge)},

    // .TB2: a caisson's cell counts (record 16), a polygon's vertex count (record 2), values of a record.
    {"cells across 8", {{".TB2", 653, 0, "8"}}, Adopt::low_water, ""},
    {"cells across 18", {{".TB2", 653, 0, "18"}}, Adopt::low_water, at_line(kTb2, 653, kCellValues)},
    {"cells along 9", {{".TB2", 654, 0, "9"}}, Adopt::low_water, at_line(kTb2, 654, kCellValues)},
    {"cells across -1", {{".TB2", 653, 0, "-1"}}, Adopt::low_water, at_line(kTb2, 653, kCellValues)},
    {"polygon vertices 118", {{".TB2", 113, 0, "118"}}, Adopt::low_water, ""},
    {"polygon vertices 119",
     {{".TB2", 113, 0, "119"}},
     Adopt::low_water,
     at_line(kTb2, 113, "0～118 のいずれかでなければなりません。")},
    {"origin at the limit", {{".TB2", 7, 0, "-1e100"}}, Adopt::low_water, ""},
    {"origin beyond", {{".TB2", 7, 0, "-1e101"}}, Adopt::low_water, at_line(kTb2, 7, kTooLarge)},
    {"caisson outline beyond", {{".TB2", 35, 4, "1e308"}}, Adopt::low_water, at_line(kTb2, 35, kTooLarge)},
    // A caisson's outline, which the engines read in single precision.
    {"caisson outline at the single-precision limit", {{".TB2", 35, 4, "-3.4e38"}}, Adopt::low_water, ""},
    {"caisson outline beyond single precision",
     {{".TB2", 35, 4, "3.5e38"}},
     Adopt::low_water,
     at_line(kTb2, 35, kTooLarge)},
    {"empty record's value beyond",
     {{".TB2", 78, 0, "1e101"}},
     Adopt::low_water,
     at_line(kTb2, 78, kTooLarge)},
    {"catalogue value beyond", {{".TB2", 821, 3, "-1e101"}}, Adopt::low_water, at_line(kTb2, 821, kTooLarge)},
    // Unit weights of a block in use, its head's and its fills'; an empty record's are not held to them.
    {"unit weight 0", {{".TB2", 10, 0, "0"}}, Adopt::low_water, ""},
    {"unit weight below 0",
     {{".TB2", 10, 1, "-0.5"}},
     Adopt::low_water,
     at_line(kTb2, 10, "単位体積重量は負の値にできません。")},
    {"fill unit weight below 0",
     {{".TB2", 32, 7, "-1"}},
     Adopt::low_water,
     at_line(kTb2, 32, "単位体積重量は負の値にできません。")},
    {"empty record's unit weight below 0", {{".TB2", 73, 0, "-1"}}, Adopt::low_water, ""},

    // .TK2: the adopted check point's reference values (record 3); another record's are not kept.
    {"reference at the limit", {{".TK2", 44, 2, "1e100"}}, Adopt::low_water, ""},
    {"reference beyond", {{".TK2", 44, 0, "1e308"}}, Adopt::low_water, at_line(kTk2, 44, kTooLarge)},
    {"another record's reference beyond", {{".TK2", 23, 0, "1e308"}}, Adopt::low_water, ""},

    // .SIN: the groups of the adopted case, the hydrodynamic pair of its seismic group, and the elevation
    // the design takes from that pair's height above the seismic check point.
    {"L.W.L. check point at the limit", {{".SIN", 1, 0, "-1e100"}}, Adopt::low_water, ""},
    {"L.W.L. check point beyond", {{".SIN", 1, 0, "-1e101"}}, Adopt::low_water, at_line(kSin, 1, kTooLarge)},
    {"L.W.L. seismic check point beyond",
     {{".SIN", 3, 5, "1e308"}},
     Adopt::low_water,
     at_line(kSin, 3, kTooLarge)},
    {"L.W.L. resultant beyond", {{".SIN", 4, 0, "1e308"}}, Adopt::low_water, at_line(kSin, 4, kTooLarge)},
    {"L.W.L. height beyond", {{".SIN", 4, 1, "-1e101"}}, Adopt::low_water, at_line(kSin, 4, kTooLarge)},
    {"normal group's pair, never kept", {{".SIN", 2, 0, "1e308"}}, Adopt::low_water, ""},
    {"L.W.L. groups, H.W.L. adopted",
     {{".SIN", 1, 0, "1e308"}, {".SIN", 4, 1, "1e308"}},
     Adopt::high_water,
     ""},
    {"H.W.L. check point beyond", {{".SIN", 7, 1, "1e308"}}, Adopt::high_water, at_line(kSin, 7, kTooLarge)},
    {"H.W.L. height beyond", {{".SIN", 8, 1, "1e308"}}, Adopt::high_water, at_line(kSin, 8, kTooLarge)},
    {"elevation at the limit", {{".SIN", 3, 1, "0"}, {".SIN", 4, 1, "1e100"}}, Adopt::low_water, ""},
    {"elevation beyond",
     {{".SIN", 3, 1, "5e99"}, {".SIN", 4, 1, "6e99"}},
     Adopt::low_water,
     at_line(kSin, 4, kTooLarge)},
    {"height beyond, no hydrodynamic pressure",
     {{".SIN", 4, 1, "1e308"}},
     Adopt::low_water,
     "",
     {{".TJ2", "none.TJ2"}}},
};

TEST(ImportedDesignRoundTrip, AnItemBeyondWhatAProjectHoldsIsRefusedAtItsFileAndLine) {
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.what);
        calc_files_test::InFolder f;
        stage(f.folder().path(), "v2200", c.edits, c.files);
        auto d = kova::test::new_design();
        const std::vector<std::string> boxes = import_design(*d, f.folder().path(), c.adopt);
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty()) << boxes[0];
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.box);
        }
        expect_opens_again(*d, f.folder().path());
    }
}

}  // namespace imported_round_trip
