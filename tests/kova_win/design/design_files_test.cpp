#include "kova_win/design/design_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <map>

#include "design_record/design_items.h"
#include "design_test_kit.h"
#include "kova_win/design/block_file.h"
#include "kova_win/design/conditions_file.h"
#include "kova_win/design/custom_data_file.h"
#include "kova_win/design/design_text_io.h"
#include "tests/engine_kit/restricted_run.h"

namespace {

using namespace kova;
using namespace kova::test;

const char* const kExclamation = "exclamation";

void expect_one_box(const RecordingPrompt& prompt, const std::string& text) {
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, text);
    EXPECT_EQ(prompt.boxes[0].title, "ミルドア処理－係船岸");
    EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION) << kExclamation;
}

// Reads a work-file pair the way a project pair is read.
void read_pair(DesignData& d, const fs::path& conditions, const fs::path& blocks) {
    std::vector<std::string> lines;
    ASSERT_TRUE(read_file_lines(conditions, lines));
    FieldReader c(std::move(lines), FieldReader::Lines::by_lines);
    ASSERT_TRUE(ReadConditionsFile(c, d));
    ASSERT_TRUE(read_file_lines(blocks, lines));
    FieldReader b(std::move(lines), FieldReader::Lines::by_lines);
    ASSERT_TRUE(ReadBlockFile(b, d, d.file_ver));
}

const std::string kConditionsUnreadableLine = "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。\n";
const std::string kBlocksUnreadableLine = "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)が読み込み出来ません。\n";

// Saves the design as the project P of dir and opens it into a new design: the one box the open shows
// is box, or none when box is empty.
void expect_open_box(DesignData& d, const TempFolder& dir, const std::string& box) {
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(d, (dir / "P").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    if (!box.empty())
        expect_one_box(prompt, box);
    else
        EXPECT_TRUE(prompt.boxes.empty());
}

TEST(DesignFiles, AFullDesignReadsBackEqualThroughTheProjectPair) {
    TempFolder dir;
    auto original = full_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*original, (dir / "護岸").string(), 0, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(file_lines(dir / "護岸.MSJ").size(), 521u);

    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "護岸").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(*back == *original);
    // Pin the places where a mix-up would hide in a single comparison.
    EXPECT_EQ(back->wall_blk[2].cais.outline_y[147], original->wall_blk[2].cais.outline_y[147]);
    EXPECT_EQ(back->wall_blk[5].lblk.part_name[5], "");
    EXPECT_EQ(back->shape_cat[1].name2, "  副名 ");
    EXPECT_EQ(back->tide_level[kRwl], -1.5e-7);
}

// A pair whose every line ends CR CR LF (as a project saved with a CR left at the end of a name holds
// that line) reads as with CR LF: the CRs before an LF are its line's end, in a text and a number line
// alike, and the pair saved again ends its lines in CR LF only. A CR inside a name's line, which a project
// saved before imports refused it may hold, stays in the name.
TEST(DesignFiles, APairWhoseLinesEndInTwoCrsReadsAsWithOne) {
    TempFolder dir;
    auto original = full_design(dir.path());
    original->ext_force[kNormalCase][1].name = "接\r岸力";
    original->wall_blk[0].vtx.name = "\r多角形";
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*original, (dir / "P").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    std::map<std::string, std::string> saved;
    for (const char* ext : {".MSJ", ".MBJ"}) {
        saved[ext] = read_bytes(dir / ("P" + std::string(ext)));
        std::string doubled;
        for (char c : saved[ext]) doubled += c == '\n' ? std::string("\r\n") : std::string(1, c);
        write_bytes(dir / ("P" + std::string(ext)), doubled);
    }

    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(*back == *original);
    WriteDesignFiles(*back, (dir / "Q").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    for (const char* ext : {".MSJ", ".MBJ"})
        EXPECT_EQ(read_bytes(dir / ("Q" + std::string(ext))), saved[ext]);
}

TEST(DesignFiles, AFullDesignReadsBackEqualThroughTheWorkPair) {
    TempFolder dir;
    auto original = full_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*original, "EDT", 1, status, prompt);
    EXPECT_EQ(status, 0);
    auto back = new_design(dir.path());
    read_pair(*back, dir / "KOVAJKN.EDT", dir / "KOVABLK.EDT");
    EXPECT_TRUE(*back == *original);
}

// The kit's full design with its catalogue within what the engines read, nothing held past the counts.
std::unique_ptr<DesignData> full_design_for_the_engines(const fs::path& app_path) {
    auto d = full_design(app_path);
    for (int e = 0; e < d->shape_cnt; ++e) {
        ShapeCatalogEntry& c = d->shape_cat[e];
        c.point_count = kEngineShapeRows;
        c.point_x[kEngineShapeRows] = c.point_y[kEngineShapeRows] = c.point_z[kEngineShapeRows] = 0;
        c.pair_count = kEngineShapePairs;
        c.pair_a[kShapePairs] = c.pair_b[kShapePairs] = 0;
    }
    return d;
}

// A project holds the window's catalogue (21 entries of 51 rows and 100 vertices and segments); the
// engines read 20 of 50 and 99. A calculation beyond them is refused saying the limit, before anything
// is written, where the engines would have called the calculation file damaged.
TEST(DesignFiles, ACatalogueBeyondTheEnginesRefusesTheCalculationSayingTheLimit) {
    struct Case {
        const char* what;
        std::function<void(DesignData&)> grow;
        const char* box;  // empty: within the engines' limits
    };
    const Case cases[] = {
        {"at every limit",
         [](DesignData& d) {
             d.shape_cnt = kEngineShapeEntries;
             d.shape_cat[19].point_count = kEngineShapeRows;
             d.shape_cat[19].pair_count = kEngineShapePairs;
             d.shape_cat[19].int_pair_count = kEngineShapePairs;
         },
         ""},
        {"21 entries", [](DesignData& d) { d.shape_cnt = kShapeEntries; },
         "形状ｶﾀﾛｸﾞの形状数が計算できる最大値(20)を超えています。"},
        {"51 rows", [](DesignData& d) { d.shape_cat[1].point_count = kShapeRows; },
         "形状ｶﾀﾛｸﾞ(2)の水没容積表の行数が計算できる最大値(50)を超えています。"},
        {"100 vertices", [](DesignData& d) { d.shape_cat[0].pair_count = kShapePairs; },
         "形状ｶﾀﾛｸﾞ(1)の外形の頂点数が計算できる最大値(99)を超えています。"},
        {"100 segments", [](DesignData& d) { d.shape_cat[1].int_pair_count = kShapePairs; },
         "形状ｶﾀﾛｸﾞ(2)の作図線分数が計算できる最大値(99)を超えています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto d = full_design_for_the_engines(dir.path());
        c.grow(*d);
        write_bytes(dir / "KOVAJKN.CAL", "old conditions\r\n");
        write_bytes(dir / "KOVABLK.CAL", "old blocks\r\n");
        RecordingPrompt prompt;
        int status = 1;
        WriteDesignFiles(*d, "CAL", 1, status, prompt);
        if (*c.box == '\0') {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(prompt.boxes.empty());
            continue;
        }
        EXPECT_EQ(status, -1);
        expect_one_box(prompt, c.box);
        EXPECT_EQ(read_bytes(dir / "KOVAJKN.CAL"), "old conditions\r\n");
        EXPECT_EQ(read_bytes(dir / "KOVABLK.CAL"), "old blocks\r\n");

        // The project and the work files hold it, and it reads back whole.
        prompt.boxes.clear();
        WriteDesignFiles(*d, "EDT", 1, status, prompt);
        EXPECT_EQ(status, 0);
        WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
        EXPECT_EQ(status, 0);
        auto back = new_design(dir.path());
        ReadProjectFiles(*back, (dir / "P").string(), prompt);
        EXPECT_TRUE(prompt.boxes.empty());
        EXPECT_TRUE(*back == *d);
    }
}

TEST(DesignFiles, ASlopingBearingSurfaceRefusesTheCalculation) {
    TempFolder dir;
    auto d = new_design(dir.path());
    write_bytes(dir / "KOVABLK.CAL", "old blocks\r\n");
    RecordingPrompt prompt;
    int status = 0;

    d->body_dim[kBodyDh1] = -15;  // Dh1 = Dh2 passes
    d->body_dim[kBodyDh2] = -15;
    WriteDesignFiles(*d, "CAL", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());

    write_bytes(dir / "KOVABLK.CAL", "old blocks\r\n");
    d->body_dim[kBodyDh1] = -14.999;  // Dh1 above Dh2 by any amount refuses
    WriteDesignFiles(*d, "CAL", 1, status, prompt);
    EXPECT_EQ(status, -1);
    expect_one_box(prompt, "支持層面が傾斜する場合は海側方向に下り傾斜として下さい。");
    std::vector<std::string> lines = file_lines(dir / "KOVAJKN.CAL");
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[55], "0,0,0,0,0");  // the last Y line of the active action points
    EXPECT_EQ(read_bytes(dir / "KOVABLK.CAL"), "old blocks\r\n");

    // Only the calculation pair is checked.
    prompt.boxes.clear();
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());
}

// The clay-layer notice comes with line 25, before the check of the bearing surface after line 56.
TEST(DesignFiles, TheClayNoticePrecedesTheRefusalAndItsLineStaysInTheShortFile) {
    TempFolder dir;
    CustomData custom;
    custom.SurchargeLoadMethod = 2;
    ASSERT_TRUE(WriteCustomDataFile(dir / "DUZ_DAT.CST", custom));
    auto d = new_design(dir.path());
    d->grd_arb = 1;
    d->seismic_opt[kClayZoneMethod] = 3;
    d->body_dim[kBodyDh1] = -10;
    d->body_dim[kBodyDh2] = -12;
    RecordingPrompt prompt;
    int status = 0;
    WriteDesignFiles(*d, "CAL", 1, status, prompt);
    EXPECT_EQ(status, -1);
    ASSERT_EQ(prompt.boxes.size(), 2u);
    EXPECT_EQ(prompt.boxes[0].title, "粘土層の土圧");
    EXPECT_EQ(prompt.boxes[1].text, "支持層面が傾斜する場合は海側方向に下り傾斜として下さい。");
    std::vector<std::string> lines = file_lines(dir / "KOVAJKN.CAL");
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[24], "1");
    EXPECT_EQ(d->seismic_opt[kClayZoneMethod], 3);
}

TEST(DesignFiles, AnImprovedSoilPolygonUnderAWallTypeImprovementRefusesTheCalculation) {
    TempFolder dir;
    auto d = new_design(dir.path());
    d->improve_type = kova::kWallForm;
    d->wall_blk[3].type = 6;
    d->wall_blk[5].type = 6;
    RecordingPrompt prompt;
    int status = 0;
    WriteDesignFiles(*d, "CAL", 1, status, prompt);
    EXPECT_EQ(status, -1);
    expect_one_box(prompt, "壁式改良の場合、改良土ブロックの上限・下限は水平にして下さい。");
    EXPECT_EQ(file_lines(dir / "KOVAJKN.CAL").size(), 521u);
    std::vector<std::string> blocks = file_lines(dir / "KOVABLK.CAL");
    ASSERT_EQ(blocks.size(), 2u + 3 * 37 + 1);
    EXPECT_EQ(blocks[1], "2");
    EXPECT_EQ(blocks.back(), "6");

    prompt.boxes.clear();
    d->improve_type = kova::kBlockForm;
    WriteDesignFiles(*d, "CAL", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());
}

class SaveFailure : public testing::Test {
  protected:
    void SetUp() override {
        d_ = full_design(dir_.path());
        write_bytes(dir_ / "P.MSJ", "old conditions\r\n");
        write_bytes(dir_ / "P.MBJ", "old blocks\r\n");
    }
    void save() { WriteDesignFiles(*d_, (dir_ / "P").string(), 0, status_, prompt_); }
    // Runs the write in a child under the restriction; its status and each box as "text|title|style"
    // come back, one a line.
    std::string write_restricted(std::function<void()> write, const Restriction& restriction) {
        return run_restricted(
            [this, write] {
                write();
                std::string seen = std::to_string(status_);
                for (const auto& b : prompt_.boxes)
                    seen += "\n" + b.text + "|" + b.title + "|" + std::to_string(b.style);
                return seen;
            },
            restriction);
    }
    static std::string refused(const std::string& box) {
        return "-1\n" + box + "|ミルドア処理－係船岸|" + std::to_string(MB_OK | MB_ICONEXCLAMATION);
    }
    void expect_old_pair_kept() {
        EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old conditions\r\n");
        EXPECT_EQ(read_bytes(dir_ / "P.MBJ"), "old blocks\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 2);
    }
    TempFolder dir_;
    std::unique_ptr<DesignData> d_;
    RecordingPrompt prompt_;
    int status_ = 0;
};

// The read-only cases run as a user, whom permissions bind even when the tests run as root.
TEST_F(SaveFailure, AReadOnlyFolderKeepsTheOldProject) {
    hand_over(dir_.path());
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string seen = write_restricted([this] { save(); }, {.unprivileged = true});
    fs::permissions(dir_.path(), fs::perms::owner_all);
    EXPECT_EQ(seen, refused("条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。"));
    expect_old_pair_kept();
}

TEST_F(SaveFailure, AFailingWriteKeepsTheOldProject) {
    // A file-size limit below the size of the conditions file makes its writing fail halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
    expect_old_pair_kept();
}

TEST_F(SaveFailure, AReadOnlyBlockFileKeepsBothOldFiles) {
    hand_over(dir_.path());
    fs::permissions(dir_ / "P.MBJ", fs::perms::owner_read);
    const std::string seen = write_restricted([this] { save(); }, {.unprivileged = true});
    fs::permissions(dir_ / "P.MBJ", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(seen, refused("壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)に書き込み出来ません。"));
    expect_old_pair_kept();
}

TEST_F(SaveFailure, ABlockFileThatCannotBeWrittenKeepsBothOldFiles) {
    // A file-size limit that the new conditions file fits and the new block file does not.
    TempFolder sizes;
    int status = 1;
    WriteDesignFiles(*d_, (sizes / "P").string(), 0, status, prompt_);
    ASSERT_EQ(status, 0);
    const auto conditions_size = fs::file_size(sizes / "P.MSJ");
    ASSERT_GT(fs::file_size(sizes / "P.MBJ"), conditions_size + 1);
    prompt_.boxes.clear();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = conditions_size + 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)に書き込み出来ません。");
    expect_old_pair_kept();
}

TEST_F(SaveFailure, ABlockFileThatCannotBeReplacedPutsTheOldConditionsFileBack) {
    // Both new files are complete, but the block file cannot take the place of what stands there.
    fs::remove(dir_ / "P.MBJ");
    fs::create_directory(dir_ / "P.MBJ");
    write_bytes(dir_ / "P.MBJ" / "inside", "x");
    save();
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)に書き込み出来ません。");
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old conditions\r\n");
    EXPECT_TRUE(fs::is_directory(dir_ / "P.MBJ"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 2);
}

TEST_F(SaveFailure, AWorkFileThatCannotBeWrittenNamesTheWorkFile) {
    // A read-only work file, and one whose writing fails part-way (a file-size limit far below its
    // 521 lines): either way the old file stays whole and no block work file is written.
    const struct {
        const char* name;
        bool read_only;
        Restriction restriction;
    } cases[] = {{"read-only", true, {.unprivileged = true}},
                 {"cut short", false, {.file_size_limit = 1000}}};
    for (const auto& c : cases) {
        write_bytes(dir_ / "KOVAJKN.EDT", "old\r\n");
        hand_over(dir_.path());
        if (c.read_only) fs::permissions(dir_ / "KOVAJKN.EDT", fs::perms::owner_read);
        const std::string seen =
            write_restricted([this] { WriteDesignFiles(*d_, "EDT", 1, status_, prompt_); }, c.restriction);
        fs::permissions(dir_ / "KOVAJKN.EDT", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(seen, refused("計算用条件ﾌｧｲﾙ(KOVAJKN)に書き込み出来ません。")) << c.name;
        EXPECT_EQ(read_bytes(dir_ / "KOVAJKN.EDT"), "old\r\n") << c.name;
        EXPECT_FALSE(fs::exists(dir_ / "KOVABLK.EDT")) << c.name;
    }
}

TEST_F(SaveFailure, ATextThatTheFileCannotHoldKeepsTheOldProject) {
    d_->ext_force[kSeismicCase][0].name = "係船柱\U0001F6A2";  // no code-page-932 form
    save();
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
    expect_old_pair_kept();
}

// A number whose text would not read back is never saved: not one that is not finite, nor one whose
// 15 digits round beyond the largest double.
TEST_F(SaveFailure, ANumberThatWouldNotReadBackKeepsTheOldProject) {
    for (double v : {-HUGE_VAL, std::nan(""), std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(v);
        d_->body_dim[kBodyBs] = v;
        prompt_.boxes.clear();
        save();
        EXPECT_EQ(status_, -1);
        expect_one_box(prompt_, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
        expect_old_pair_kept();
    }
    // Nor a whole number beyond the 16-bit range, such as a layer count one less than -32768 points.
    d_->body_dim[kBodyBs] = 0;
    d_->action_pt[kPassiveSide].count = -32768;
    prompt_.boxes.clear();
    save();
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "条件ﾌｧｲﾙ(.MSJ)に書き込み出来ません。");
    expect_old_pair_kept();
}

TEST_F(SaveFailure, ACatalogueBeyondItsArraysIsAFailedBlockFile) {
    d_->shape_cat[1].point_count = 52;
    save();
    EXPECT_EQ(status_, -1);
    expect_one_box(prompt_, "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MBJ)に書き込み出来ません。");
    expect_old_pair_kept();
}

TEST(DesignFilesDiffer, ComparesBothPairsLineByLine) {
    const std::string a = "x\r\ny\r\n";
    const struct {
        const char* name;
        std::string jkn_a, jkn_b, blk_a, blk_b;
        bool differ;
    } cases[] = {
        {"same", a, a, a, a, false},
        {"a line differs", a, "x\r\nY\r\n", a, a, true},
        {"last block line differs", a, a, "x\r\ny\r\n", "x\r\nz\r\n", true},
        {"A longer", a + "z\r\n", a, a, a, true},
        {"B longer", a, a + "z\r\n", a, a, true},
        {"A empty", "", a, a, a, true},
        {"B empty", a, "", a, a, true},
        {"both empty", "", "", "", "", false},
        {"line ends do not count", a, "x\ny", a, a, false},
        {"letter case counts", a, a, "x\r\n", "X\r\n", true},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        auto d = new_design(dir.path());
        write_bytes(dir / "KOVAJKN.EDT", c.jkn_a);
        write_bytes(dir / "KOVAJKN.ORG", c.jkn_b);
        write_bytes(dir / "KOVABLK.EDT", c.blk_a);
        write_bytes(dir / "KOVABLK.ORG", c.blk_b);
        EXPECT_EQ(DesignFilesDiffer(*d, "EDT", "ORG"), c.differ) << c.name;
    }
}

TEST(DesignFilesDiffer, AMissingFileDiffers) {
    TempFolder dir;
    auto d = new_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_TRUE(DesignFilesDiffer(*d, "EDT", "ORG"));
    WriteDesignFiles(*d, "ORG", 1, status, prompt);
    EXPECT_FALSE(DesignFilesDiffer(*d, "EDT", "ORG"));
    fs::remove(dir / "KOVABLK.ORG");
    EXPECT_TRUE(DesignFilesDiffer(*d, "EDT", "ORG"));
}

TEST(DesignFilesDiffer, AChangedSoilValueMakesTheDesignModified) {
    TempFolder dir;
    auto d = full_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, "ORG", 1, status, prompt);
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_FALSE(DesignFilesDiffer(*d, "EDT", "ORG"));
    d->soil_layer[kActiveSide][7].phi += 1;
    WriteDesignFiles(*d, "EDT", 1, status, prompt);
    EXPECT_TRUE(DesignFilesDiffer(*d, "EDT", "ORG"));
}

TEST(ReadProjectFiles, FindsTheExtensionsInAnyLetterCase) {
    TempFolder dir;
    auto d = full_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "Kai").string(), 0, status, prompt);
    fs::rename(dir / "Kai.MSJ", dir / "Kai.msj");
    fs::rename(dir / "Kai.MBJ", dir / "Kai.Mbj");
    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "Kai").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(*back == *d);

    // The base name itself is not matched loosely.
    ReadProjectFiles(*back, (dir / "kai").string(), prompt);
    expect_one_box(prompt, "条件ﾌｧｲﾙ(.MSJ)が読み込み出来ません。");
}

TEST(ReadProjectFiles, StartsFromANewDesignAndKeepsTheCustomData) {
    TempFolder dir;
    auto d = new_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);

    auto open = full_design(dir.path());  // the design open before
    open->bear_layer.po = 42;
    open->cst_value.PullOutPitch = 0.5;
    ReadProjectFiles(*open, (dir / "P").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(open->bear_layer.po, 0);
    EXPECT_EQ(open->shape_cnt, 0);
    EXPECT_EQ(open->wall_blk[2].type, -1);
    EXPECT_EQ(open->cst_value.PullOutPitch, 0.5);
}

TEST(ReadProjectFiles, ADamagedConditionsFileStopsWhereItIsDamaged) {
    TempFolder dir;
    auto d = full_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
    std::vector<std::string> lines = file_lines(dir / "P.MSJ");
    lines[9] = "1O.1";  // water_gamma with a letter O
    write_bytes(dir / "P.MSJ", cp932_file(lines));

    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    expect_one_box(prompt, kConditionsUnreadableLine + "10 行目：数値ではありません。");
    EXPECT_EQ(back->tide_level, d->tide_level);  // read before the damage
    EXPECT_EQ(back->water_gamma, 10.1);          // the default
    EXPECT_EQ(back->coh_datum, 0);
    EXPECT_EQ(back->wall_blk[0].type, -1);  // the block file is not read
}

// The project is read by its lines: a line whose items are not those of its layout, a line written
// twice, a NUL in a number or a whole number beyond its range refuses the file, as the engines refuse
// it, where reading the items on would have moved every later value one place. The box names the first
// line that does not hold what its place holds: a line missing or left over at the end is named by
// the line after the last.
TEST(ReadProjectFiles, ALineThatIsNotItsLayoutsRefusesTheFile) {
    using Spoil = std::function<void(std::vector<std::string>&)>;
    auto set = [](std::size_t line, std::string text) -> Spoil {
        return [=](std::vector<std::string>& l) { l.at(line - 1) = text; };
    };
    auto twice = [](std::size_t line) -> Spoil {
        return [=](std::vector<std::string>& l) {
            l.insert(l.begin() + static_cast<long>(line), l.at(line - 1));
        };
    };
    auto without = [](std::size_t line) -> Spoil {
        return [=](std::vector<std::string>& l) { l.erase(l.begin() + static_cast<long>(line - 1)); };
    };
    struct Case {
        const char* what;
        const char* extension;
        Spoil spoil;
        long line;           // the line the box names, the one the engines name
        const char* reason;  // what the box says is wrong there
    };
    const Case cases[] = {
        {"a soil line written twice", ".MSJ", twice(191), 195, "整数ではありません。"},
        {"the title written twice", ".MSJ", twice(2), 3, "値の数は 3 個でなければなりません。"},
        {"the last line written twice", ".MSJ", twice(521), 522,
         "余分な行です（ファイルはこの前の行で終わるはずです）。"},
        {"a line left out", ".MSJ", without(300), 301, "0～1 のいずれかでなければなりません。"},
        {"an empty file", ".MSJ", [](std::vector<std::string>& l) { l.clear(); }, 1,
         "行がありません（ファイルが途中で終わっています）。"},
        {"an empty block file", ".MBJ", [](std::vector<std::string>& l) { l.clear(); }, 1,
         "行がありません（ファイルが途中で終わっています）。"},
        {"an item too many on a one-number line", ".MSJ", set(10, "10.1,5"), 10,
         "値の数は 1 個でなければなりません。"},
        {"an item too many on a text-free count", ".MSJ", set(76, "3,0"), 76,
         "値の数は 1 個でなければなりません。"},
        {"an item too few", ".MSJ", set(13, "1.2"), 13, "値の数は 2 個でなければなりません。"},
        {"an empty item at the end", ".MSJ", set(13, "1.2,"), 13, "数値ではありません。"},
        {"a run line cut short", ".MSJ", set(100, "1,2,3,4"), 100, "値の数は 5 個でなければなりません。"},
        {"a NUL inside a number", ".MSJ", set(10, std::string("10\0.1", 5)), 10, "数値ではありません。"},
        {"a NUL after a number", ".MSJ", set(146, std::string("3\0", 2)), 146, "数値ではありません。"},
        {"a seismic switch of 2 + 2^32", ".MSJ", set(6, "4294967298"), 6,
         "-32768～32767 の整数でなければなりません。"},
        {"a N value of 2^15", ".MSJ", set(146, "32768"), 146, "-32768～32767 の整数でなければなりません。"},
        {"a slot's code line written twice", ".MBJ", twice(4), 7, "数値ではありません。"},
        {"an item too many on the block count", ".MBJ", set(2, "1,0"), 2,
         "値の数は 1 個でなければなりません。"},
        {"the last block line written twice", ".MBJ",
         [](std::vector<std::string>& l) { l.push_back(l.back()); }, 1139,
         "余分な行です（ファイルはこの前の行で終わるはずです）。"},
        {"a block type beyond the range", ".MBJ", set(3, "65537"), 3,
         "-32768～32767 の整数でなければなりません。"},
        // a block type beyond the known codes, which the engines refuse: passed over, a block was lost
        {"a block type of 9", ".MBJ", set(3, "9"), 3, "-1～8 のいずれかでなければなりません。"},
        {"a block type of 99", ".MBJ", set(3, "99"), 3, "-1～8 のいずれかでなければなりません。"},
        {"a block type of -2", ".MBJ", set(3, "-2"), 3, "-1～8 のいずれかでなければなりません。"},
        // forms the engines refuse: one file, one reading
        {"a whole number with a fraction", ".MSJ", set(6, "2.5"), 6, "整数ではありません。"},
        {"a whole number with a zero fraction", ".MSJ", set(6, "2.0"), 6, "整数ではありません。"},
        {"a whole number in exponent form", ".MSJ", set(146, "3E0"), 146, "整数ではありません。"},
        {"a blank before a comma", ".MSJ", set(13, "1.2 ,1"), 13, "数値ではありません。"},
        {"an exponent marked D", ".MSJ", set(10, "1.01D1"), 10, "数値ではありません。"},
        {"a number that underflows to zero", ".MSJ", set(10, "1e-400"), 10, "値が 0 に近すぎます。"},
        {"a fraction on the derived slot count", ".MSJ", set(76, "9.0"), 76, "整数ではありません。"},
        {"a fraction in a run of whole numbers", ".MSJ", set(84, "-1,-1,-1,-1,-1.0"), 84,
         "整数ではありません。"},
        {"a version with text after it", ".MSJ", set(1, "*13abc"), 1,
         "版番号が正しくありません（\"*\" に続けて整数ひとつ）。"},
        {"a version without number", ".MSJ", set(1, "*"), 1,
         "版番号が正しくありません（\"*\" に続けて整数ひとつ）。"},
        {"a version with a further item", ".MSJ", set(1, "*13,0"), 1,
         "版番号が正しくありません（\"*\" に続けて整数ひとつ）。"},
        {"a fraction on the file's code line", ".MBJ", set(1, "0.0"), 1, "整数ではありません。"},
        {"a fraction on a slot's code line", ".MBJ", set(5, "0.5"), 5, "整数ではありません。"},
        {"a fraction in a tail code", ".MBJ", set(39, "0,0,0.0"), 39, "整数ではありません。"},
        // a count below 0, which the engines refuse (its soil layers, one less, would not read back)
        {"a negative count of action points", ".MSJ", set(43, "-32768"), 43,
         "0～15 のいずれかでなければなりません。"},
        {"a count of action points of -1", ".MSJ", set(50, "-1"), 50,
         "0～15 のいずれかでなければなりません。"},
        {"a negative ground point count", ".MSJ", set(69, "-1"), 69,
         "0～80 のいずれかでなければなりません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto d = full_design(dir.path());
        RecordingPrompt prompt;
        int status = 1;
        WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
        const fs::path file = dir / (std::string("P") + c.extension);
        std::vector<std::string> lines = file_lines(file);
        c.spoil(lines);
        write_bytes(file, cp932_file(lines));
        auto back = new_design(dir.path());
        ReadProjectFiles(*back, (dir / "P").string(), prompt);
        expect_one_box(
            prompt, (std::string(c.extension) == ".MSJ" ? kConditionsUnreadableLine : kBlocksUnreadableLine) +
                        std::to_string(c.line) + " 行目：" + c.reason);
    }
}

// Every project file the suite and the samples hold reads by its lines exactly as it read as one stream
// of items.
TEST(ReadProjectFiles, EveryProjectOfTheSuiteAndTheSamplesReadsByLinesAsItReadByItems) {
    std::vector<fs::path> projects;
    for (const fs::path& folder : {fs::path(KOVA_DESIGN_FIXTURES), fs::path(KOVA_SAMPLES)})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".MSJ") projects.push_back(entry.path());
    ASSERT_GE(projects.size(), 8u);
    for (const fs::path& msj : projects) {
        SCOPED_TRACE(msj.filename().string());
        fs::path mbj = msj;
        mbj.replace_extension(".MBJ");
        auto read = [&](FieldReader::Lines mode, DesignData& d) {
            std::vector<std::string> lines;
            ASSERT_TRUE(read_file_lines(msj, lines));
            FieldReader c(std::move(lines), mode);
            ASSERT_TRUE(ReadConditionsFile(c, d));
            ASSERT_TRUE(read_file_lines(mbj, lines));
            FieldReader b(std::move(lines), mode);
            ASSERT_TRUE(ReadBlockFile(b, d, d.file_ver));
        };
        TempFolder dir;
        auto by_items = new_design(dir.path());
        auto by_lines = new_design(dir.path());
        read(FieldReader::Lines::stream, *by_items);
        read(FieldReader::Lines::by_lines, *by_lines);
        EXPECT_TRUE(*by_lines == *by_items);
    }
}

// A number far beyond any design quantity is no design's own: the project is refused at the first
// line that holds one, before any quantity derived from it is made (Bs = B - (Bl1 + Bl2) from the
// conditions file, Dl = (top - bottom) - Ds over the improved-soil blocks of the block file), which the
// pages could neither store nor a save write.
TEST(ReadProjectFiles, ANumberBeyondAnyDesignQuantityRefusesTheProjectAtItsLine) {
    const std::string& conditions = kConditionsUnreadableLine;
    const std::string& blocks = kBlocksUnreadableLine;
    const std::string beyond = " 行目：値が大きすぎます。";
    auto improved_rectangle = [](DesignData& d, int slot, double bottom, double height) {
        WallBlock& b = d.wall_blk[slot];
        b.type = kBlockImprovedRectangle;
        b.vtx.origin_y = bottom;
        b.vtx.y[0] = height;
    };
    // A caisson in slot 0 whose outline's fifth x (line 35) is x.
    auto caisson_outline = [](DesignData& d, double x) {
        d.wall_blk[0].type = kBlockCaisson;
        d.wall_blk[0].cais.outline_x[4] = x;
    };
    struct Case {
        const char* what;
        std::function<void(DesignData&)> make;
        std::string box;  // empty: it opens
    };
    const Case cases[] = {
        {"a water unit weight of 1E+308", [](DesignData& d) { d.water_gamma = 1e308; },
         conditions + "10" + beyond},
        {"Bl1 and Bl2 of 1e308", [](DesignData& d) { d.body_dim[kBodyBl1] = d.body_dim[kBodyBl2] = 1e308; },
         conditions + "67" + beyond},
        {"B of -1e308 and Bl1 of 1e308",
         [](DesignData& d) { d.body_dim[kBodyB] = -1e308, d.body_dim[kBodyBl1] = 1e308; },
         conditions + "59" + beyond},
        {"a tall body less a Ds of -1e308",
         [&](DesignData& d) {
             improved_rectangle(d, 0, 0, 1e308);
             d.body_dim[kBodyDs] = -1e308;
         },
         conditions + "62" + beyond},
        {"a body whose top is beyond any number",
         [&](DesignData& d) { improved_rectangle(d, 0, 1e308, 1e308); }, blocks + "8" + beyond},
        {"a block coordinate of -1.0000001e100",
         [&](DesignData& d) { improved_rectangle(d, 0, -1.0000001e100, 1); }, blocks + "8" + beyond},
        {"a block coordinate of 1e100, the largest a design may hold",
         [&](DesignData& d) { improved_rectangle(d, 0, 1e100, 1); }, ""},
        // The engines read a caisson's outline in single precision, where it must have a value too.
        {"a caisson outline value beyond single precision",
         [&](DesignData& d) { caisson_outline(d, 3.5e38); }, blocks + "35" + beyond},
        {"a caisson outline value within single precision",
         [&](DesignData& d) { caisson_outline(d, -3.4e38); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto d = new_design(dir.path());
        c.make(*d);
        expect_open_box(*d, dir, c.box);
    }
}

// A value that no design holds is refused at its line, as its field refuses it when typed and the
// engines refuse it at their line; 0, where it stands for none, opens. The full design has three sea
// layers, fourteen land layers and three embankment layers in use, a polygon block in slot 0 and a
// caisson with eight fills in slot 2.
TEST(ReadProjectFiles, ANegativeSafetyFactorOrUnitWeightRefusesTheProjectAtItsLine) {
    const std::string& conditions = kConditionsUnreadableLine;
    const std::string& blocks = kBlocksUnreadableLine;
    const std::string safety = " 行目：安全率は負の値にできません。";
    const std::string weight = " 行目：単位体積重量は負の値にできません。";
    struct Case {
        const char* what;
        std::function<void(DesignData&)> make;
        std::string box;  // empty: it opens
    };
    const Case cases[] = {
        {"sliding, normal, -1.2e29", [](DesignData& d) { d.safety_fs[kNormalCase][kFsSliding] = -1.2e29; },
         conditions + "13" + safety},
        {"pull-out, seismic, 0", [](DesignData& d) { d.safety_fs[kSeismicCase][kFsPullOut] = 0; }, ""},
        {"bearing, normal, just below 0", [](DesignData& d) { d.safety_fs[kNormalCase][kFsBearing] = -1e-9; },
         conditions + "15" + safety},
        {"water -1.23e29", [](DesignData& d) { d.water_gamma = -1.23e29; }, conditions + "10" + weight},
        {"water 0", [](DesignData& d) { d.water_gamma = 0; }, ""},
        {"embankment layer 2 in air", [](DesignData& d) { d.emb_layer[1][1] = -0.001; },
         conditions + "82" + weight},
        {"embankment layer 3 under water", [](DesignData& d) { d.emb_layer[2][kEmbGammaSub] = -0.001; },
         conditions + "83" + weight},
        {"embankment layer 2 under water, one layer in use",
         [](DesignData& d) {
             d.emb_cnt = 1;
             d.emb_layer[1][kEmbGammaSub] = -8;
         },
         ""},
        {"embankment layer 3 in air, two layers in use",
         [](DesignData& d) {
             d.emb_cnt = 2;
             d.emb_layer[2][kEmbGamma] = -18;
         },
         ""},
        {"bearing layer", [](DesignData& d) { d.bear_layer.gamma = -2; }, conditions + "144" + weight},
        {"sea layer 1 under water", [](DesignData& d) { d.soil_layer[kPassiveSide][0].gamma_sub = -10; },
         conditions + "190" + weight},
        {"unused sea layer 4", [](DesignData& d) { d.soil_layer[kPassiveSide][3].gamma = -18; }, ""},
        {"land layer 14 mud", [](DesignData& d) { d.soil_layer[kActiveSide][13].mud_gamma = -1; },
         conditions + "476" + weight},
        {"polygon block, submerged", [](DesignData& d) { d.wall_blk[0].vtx.unit_weight[1] = -2; },
         blocks + "10" + weight},
        {"caisson fill below the R.W.L.", [](DesignData& d) { d.wall_blk[2].cais.part_dim[1][7] = -20; },
         blocks + "105" + weight},
        {"caisson fill thickness", [](DesignData& d) { d.wall_blk[2].cais.part_dim[0][7] = -20; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto d = full_design(dir.path());
        c.make(*d);
        expect_open_box(*d, dir, c.box);
    }
}

// A required safety factor of 0 is a value: a project holding it in every slot, used or not, opens and
// is saved again byte for byte.
TEST(ReadProjectFiles, AProjectHoldingSafetyFactorsOfZeroOpensAndSavesByteForByte) {
    TempFolder dir;
    auto d = full_design(dir.path());
    for (auto& fs : d->safety_fs) fs = {0, 0, 0, 0};
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(back->safety_fs, d->safety_fs);
    WriteDesignFiles(*back, (dir / "Q").string(), 0, status, prompt);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(file_lines(dir / "Q.MSJ"), file_lines(dir / "P.MSJ"));
    EXPECT_EQ(file_lines(dir / "Q.MBJ"), file_lines(dir / "P.MBJ"));
}

// A soil-layer count (lines 72 and 73) is one less than the action points of its side: another count
// would read as another design in the engines, and is refused at its line.
TEST(ReadProjectFiles, ASoilLayerCountThatDisagreesWithItsActionPointsRefusesTheProjectAtItsLine) {
    const struct {
        const char* what;
        int line;
        int change;
        std::string box;  // empty: it opens
    } cases[] = {
        {"the sea layers as written", 72, 0, ""},
        {"one sea layer short", 72, -1,
         kConditionsUnreadableLine + "72 行目：土層数が作用点の数と合いません。"},
        {"one land layer short", 73, -1,
         kConditionsUnreadableLine + "73 行目：土層数が作用点の数と合いません。"},
        {"one land layer over", 73, 1,
         kConditionsUnreadableLine + "73 行目：土層数が作用点の数と合いません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        auto d = full_design(dir.path());
        RecordingPrompt prompt;
        int status = 1;
        WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
        ASSERT_EQ(status, 0);
        std::vector<std::string> lines = file_lines(dir / "P.MSJ");
        const int side = c.line == 72 ? kPassiveSide : kActiveSide;
        ASSERT_EQ(lines[c.line - 1], std::to_string(d->action_pt[side].count - 1));
        lines[c.line - 1] = std::to_string(d->action_pt[side].count - 1 + c.change);
        write_bytes(dir / "P.MSJ", cp932_file(lines));
        auto back = new_design(dir.path());
        ReadProjectFiles(*back, (dir / "P").string(), prompt);
        if (c.box.empty())
            EXPECT_TRUE(prompt.boxes.empty());
        else
            expect_one_box(prompt, c.box);
    }
}

// A version-0 project holds the elevation of the hydrodynamic force from the seismic check point; the
// values that could make the sum it is converted to no number are refused before it is made.
TEST(ReadProjectFiles, AVersion0HydrodynamicElevationBeyondAnyDesignQuantityRefusesTheProject) {
    const fs::path fixtures(KOVA_DESIGN_FIXTURES);
    for (const char* point : {"1e308", "-1e308"}) {
        SCOPED_TRACE(point);
        TempFolder dir;
        std::vector<std::string> lines = file_lines(fixtures / "V00.MSJ");
        ASSERT_EQ(lines[lines.size() - 1], "521");  // dyn_water [1]
        ASSERT_EQ(lines[lines.size() - 7], "515");  // check_pt of the seismic case, its Y
        lines[lines.size() - 1] = "1e308";
        lines[lines.size() - 7] = point;
        write_bytes(dir / "P.MSJ", cp932_file(lines));
        fs::copy_file(fixtures / "V00.MBJ", dir / "P.MBJ");
        auto d = new_design(dir.path());
        RecordingPrompt prompt;
        ReadProjectFiles(*d, (dir / "P").string(), prompt);
        // Beyond any design quantity, whatever the sum would be.
        expect_one_box(prompt, kConditionsUnreadableLine + std::to_string(lines.size() - 6) +
                                   " 行目：値が大きすぎます。");
    }
}

TEST(ReadProjectFiles, ABlockCountBeyondItsArrayMakesTheBlockFileUnreadable) {
    TempFolder dir;
    auto d = new_design(dir.path());
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(*d, (dir / "P").string(), 0, status, prompt);
    std::vector<std::string> mbj = file_lines(dir / "P.MBJ");
    mbj.back() = "1";  // shape_cnt
    for (const char* l : {"名", "", "1.000,1.000,1.000,1.000,1.000,1.000", "52"}) mbj.push_back(l);
    write_bytes(dir / "P.MBJ", cp932_file(mbj));

    auto back = new_design(dir.path());
    ReadProjectFiles(*back, (dir / "P").string(), prompt);
    expect_one_box(prompt, kBlocksUnreadableLine + std::to_string(mbj.size()) +
                               " 行目：0～51 のいずれかでなければなりません。");
    EXPECT_EQ(back->shape_cnt, 1);  // what was read stays
    EXPECT_EQ(back->shape_cat[0].name1, "名");
    EXPECT_EQ(back->shape_cat[0].point_count, 0);
}

TEST(ReadProjectFiles, AVersion0PairWithADamagedBlockFileIsNotConverted) {
    TempFolder dir;
    const fs::path fixtures(KOVA_DESIGN_FIXTURES);
    fs::copy_file(fixtures / "V00.MSJ", dir / "P.MSJ");
    std::string blocks = read_bytes(fixtures / "V00.MBJ");
    write_bytes(dir / "P.MBJ", blocks.substr(0, blocks.size() / 2));
    auto d = new_design(dir.path());
    RecordingPrompt prompt;
    ReadProjectFiles(*d, (dir / "P").string(), prompt);
    // Cut inside line 461.
    expect_one_box(prompt, kBlocksUnreadableLine + "461 行目：値の数は 10 個でなければなりません。");
    EXPECT_EQ(d->dyn_water[kDynWaterElevation], 521);  // as the file holds it
    EXPECT_EQ(d->wall_blk[0].type, 2);                 // the slots read before the damage stay
}

}  // namespace
