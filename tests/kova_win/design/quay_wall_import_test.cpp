#include "kova_win/design/quay_wall_import.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "design_test_kit.h"
#include "kova_win/design/design_files.h"

namespace kova::test {
namespace {

const fs::path kImportFixtures = fs::path(KOVA_DESIGN_FIXTURES) / "import";

// Values the fixture designs hold (see fixtures/import/make_import_fixtures.py).
constexpr std::array<double, 3> kWater = {2.1, 0.4, 1.3};  // H.W.L., L.W.L., R.W.L.
constexpr std::array<double, 4> kTopXmin = {1.5, 2.5, 3.5, 4.5};
constexpr std::array<double, 4> kTopXmax = {5.25, 6.25, 7.25, 8.25};
constexpr std::array<double, 4> kLwlNormal = {10.5, 11.5, 12.5, 13.5};
constexpr std::array<double, 4> kLwlSeismic = {5.5, 6.5, 7.5, 8.5};
constexpr std::array<double, 3> kHwlNormal = {20.5, 21.5, 22.5};
constexpr std::array<double, 3> kHwlSeismic = {15.5, 16.5, 17.5};
constexpr std::array<std::array<double, 8>, 4> kHandOver = {{
    {1.5, 2.5, 3.5, 4.5, 50.5, 6.5, 7.5, 0.75},
    {11.5, -1.0, 13.5, 14.5, 150.5, 16.5, 17.5, 2.5},
    {21.5, 22.5, 23.5, 24.5, 250.5, 26.5, 27.5, 0.5},
    {31.5, -2.0, 33.5, 34.5, 350.5, 36.5, 37.5, 3.25},
}};

const char* const kTj2Message = "条件ﾌｧｲﾙ(.TJ2)が読み込み出来ません。";
const char* const kTb2Message = "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.TB2)が読み込み出来ません。";
const char* const kTk2Message = "検討点ﾌｧｲﾙ(.TK2)が読み込み出来ません。";
const char* const kSinMessage = "ミルドア引き渡しﾌｧｲﾙ(.SIN)が読み込み出来ません。";

// What the tide-case dialog does when it is shown.
enum class DialogAction { Ok, ChooseHwlThenOk, Close };

// One import of a design staged in a temporary folder as "design" with the four extensions.
class Import {
  public:
    Import() : d(new_design()) {}

    // Copies the fixture files of `set` (a base name) under the base "design"; single files may be
    // taken from other fixtures, and `lower_case` lower-cases the extensions.
    void stage(const std::string& set, const std::map<std::string, std::string>& files = {},
               bool lower_case = false) {
        for (std::string ext : {".TJ2", ".TB2", ".TK2", ".SIN"}) {
            auto it = files.find(ext);
            const std::string source = it != files.end() ? it->second : set + ext;
            std::string target = "design" + ext;
            if (lower_case)
                for (char& c : target) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            fs::copy_file(kImportFixtures / source, folder / target);
        }
    }

    fs::path file(const std::string& ext) const { return folder / ("design" + ext); }

    void run(DialogAction action = DialogAction::Ok) {
        ImportQuayWallData(*d, (folder.path() / "design").string(), quay_case, prompt, [&](int& q) {
            ++dialogs;
            case_at_dialog = q;
            if (action == DialogAction::Ok) q = 1;  // the dialog opens on L.W.L.
            if (action == DialogAction::ChooseHwlThenOk) q = 2;
        });
    }

    TempFolder folder;
    std::unique_ptr<DesignData> d;
    RecordingPrompt prompt;
    int quay_case = 0;
    int dialogs = 0;
    std::optional<int> case_at_dialog;
};

// The two work files of a design, written into their own folder.
std::pair<std::vector<std::string>, std::string> work_files(DesignData& d) {
    TempFolder out;
    d.app_path = out.path().string();
    RecordingPrompt prompt;
    int status = 1;
    WriteDesignFiles(d, "EDT", 1, status, prompt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(prompt.boxes.empty());
    return {file_lines(out / "KOVAJKN.EDT"), read_bytes(out / "KOVABLK.EDT")};
}

// A file's box with the line that did not read and what is wrong there.
std::string at_line(const char* unreadable, int line, const std::string& reason) {
    return std::string(unreadable) + "\n" + std::to_string(line) + " 行目：" + reason;
}
const std::string kEndsEarly = "行がありません（ファイルが途中で終わっています）。";

void expect_single_box(const RecordingPrompt& prompt, const std::string& text) {
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, text);
    EXPECT_EQ(prompt.boxes[0].title, "ミルドア処理－係船岸");
    EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
}

void expect_hand_over(const DesignData& d, int first_group) {
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d.check_pt[c][k], kHandOver[first_group + c][k]) << "case " << c << " value " << k;
}

void expect_external_forces(const DesignData& d) {
    const ExternalForceRow rows[2][3] = {
        {{"牽引力", 1.5, -2.5, 3.25, 4.75}, {"接岸力", 0, 12, -1.5, 2}, {"", 0.125, 0.25, 0.5, 1}},
        {{"地震時牽引力", 2.5, -3.5, 4.25, 5.75}, {"ｸﾚｰﾝ,荷重", 30, 0, 6, 7}, {"", 0, 0, 0, 0}},
    };
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) {
            const ExternalForceRow& got = d.ext_force[c][r];
            const ExternalForceRow& want = rows[c][r];
            EXPECT_EQ(got.name, want.name);
            EXPECT_EQ(got.v, want.v);
            EXPECT_EQ(got.h, want.h);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
        }
}

// Designs of the versions before 2200: no dialog, the L.W.L. results, labels in slot order.
class OlderVersion : public ::testing::TestWithParam<int> {};

TEST_P(OlderVersion, TakesTheLowWaterCaseAndNumbersTheBlocksInSlotOrder) {
    const int version = GetParam();
    Import im;
    im.quay_case = 2;
    im.stage("v" + std::to_string(version));
    im.run();
    const DesignData& d = *im.d;

    EXPECT_TRUE(im.prompt.boxes.empty());
    EXPECT_EQ(im.dialogs, 0);
    EXPECT_EQ(im.quay_case, 2);  // only a version 2200 design stores a case
    EXPECT_EQ(d.tide_level, kWater);
    EXPECT_EQ(d.seismic_sw, 2);
    EXPECT_EQ(d.top_load_sw, 0);
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(d.top_load[e][kLoadXmin], kTopXmin[e]);
        EXPECT_EQ(d.top_load[e][kLoadXmax], kTopXmax[e]);
        EXPECT_EQ(d.top_load[e][kLoadNormal], kLwlNormal[e]);
        EXPECT_EQ(d.top_load[e][kLoadSeismic], kLwlSeismic[e]);
    }
    expect_external_forces(d);
    EXPECT_EQ(d.force_cnt, (std::array<int, 2>{2, 1}));
    expect_hand_over(d, 0);
    // The seismic group's resultant; its height 2.5 above the seismic check point at -1.0.
    EXPECT_EQ(d.dyn_water, (std::array<double, 2>{17.5, 1.5}));
    EXPECT_EQ(d.quay_ref.lead_code, 3);
    EXPECT_EQ(d.quay_ref.origin, (std::array<double, 2>{3.25, -3.5}));
    EXPECT_EQ(d.quay_ref.third_value, 30.125);
    EXPECT_EQ(d.quay_ref.tail_code, 103);

    // Records: caisson, polygon, empty, L-shaped block, then sixteen empty ones.
    EXPECT_EQ(d.blk_cnt, 5);
    EXPECT_EQ(d.wall_blk[0].type, kBlockCaisson);
    EXPECT_EQ(d.wall_blk[0].cais.name, "ケーソン");
    EXPECT_EQ(d.wall_blk[1].type, kBlockPolygon);
    EXPECT_EQ(d.wall_blk[1].vtx.name, "上部工");
    EXPECT_EQ(d.wall_blk[1].vtx.origin_x, 1.5);  // the caisson before it was read to its end
    EXPECT_EQ(d.wall_blk[2].type, kBlockLShaped);
    EXPECT_EQ(d.wall_blk[2].lblk.name, "Ｌ型");
    EXPECT_EQ(d.wall_blk[2].lblk.outline_y[73], -300 - 73 * 0.25);
    EXPECT_EQ(d.wall_blk[19].vtx.name, "空き2");
    EXPECT_EQ(d.wall_blk[18].vtx.name, "空き4");
    EXPECT_EQ(d.wall_blk[3].vtx.name, "空き19");
    for (int s = 3; s < 20; ++s) EXPECT_EQ(d.wall_blk[s].type, kBlockEmpty) << s;
    EXPECT_EQ(d.blk_label[0], 0);
    EXPECT_EQ(d.blk_label[1], 1);
    EXPECT_EQ(d.blk_label[2], 2);
    EXPECT_EQ(d.shape_cnt, 0);

    const CaissonLayout& cais = d.wall_blk[0].cais;
    EXPECT_EQ(cais.outline_x[73], 73 * 0.5);
    if (version < 2130) {
        EXPECT_EQ(cais.outline_x[74], 0);  // beyond the 74 values of an older outline
        EXPECT_EQ(cais.outline_y[73], -73 * 0.25);
    } else {
        EXPECT_EQ(cais.outline_x[147], 147 * 0.5);
        EXPECT_EQ(cais.outline_y[147], -147 * 0.25);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderVersion, ::testing::Values(2129, 2130, 2199));

// Version 2200 with results of both tide cases asks which to adopt.
struct DialogCase {
    DialogAction action;
    int expected_case;
};

class BothTideCases : public ::testing::TestWithParam<DialogCase> {};

TEST_P(BothTideCases, AdoptsTheCaseTheDialogLeaves) {
    const DialogCase& p = GetParam();
    Import im;
    im.stage("v2200");
    im.run(p.action);
    const DesignData& d = *im.d;

    EXPECT_TRUE(im.prompt.boxes.empty());
    EXPECT_EQ(im.dialogs, 1);
    EXPECT_EQ(im.case_at_dialog, 2);  // the case stored with the design
    EXPECT_EQ(im.quay_case, p.expected_case);
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(d.top_load[e][kLoadXmin], kTopXmin[e]);
        EXPECT_EQ(d.top_load[e][kLoadXmax], kTopXmax[e]);
    }
    if (p.expected_case == 1) {
        EXPECT_EQ(d.tide_level, kWater);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(d.top_load[e][kLoadNormal], kLwlNormal[e]);
            EXPECT_EQ(d.top_load[e][kLoadSeismic], kLwlSeismic[e]);
        }
        expect_hand_over(d, 0);
        EXPECT_EQ(d.dyn_water, (std::array<double, 2>{17.5, 2.5 - 1.0}));
    } else {
        EXPECT_EQ(d.tide_level, (std::array<double, 3>{2.1, 2.1, 2.1}));
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(d.top_load[e][kLoadNormal], kHwlNormal[e]);
            EXPECT_EQ(d.top_load[e][kLoadSeismic], kHwlSeismic[e]);
        }
        for (int e = 3; e < kTopLoadEntries; ++e) {
            EXPECT_EQ(d.top_load[e][kLoadNormal], 0);
            EXPECT_EQ(d.top_load[e][kLoadSeismic], 0);
        }
        expect_hand_over(d, 2);
        EXPECT_EQ(d.dyn_water, (std::array<double, 2>{37.5, 3.25 - 2.0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialog, BothTideCases,
                         ::testing::Values(DialogCase{DialogAction::Ok, 1},
                                           DialogCase{DialogAction::ChooseHwlThenOk, 2},
                                           DialogCase{DialogAction::Close, 2}));

TEST(QuayWallImport, UsedAndEmptyRecordsInTurnFillTheSlotsFromBothEnds) {
    Import im;
    im.stage("v2200");
    im.run();
    const DesignData& d = *im.d;

    const int used_types[] = {2, 0, 4, 5, 8, 1, 6, 7, 3, 0};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(d.wall_blk[k].type, used_types[k]) << k;
        EXPECT_EQ(d.blk_label[k], 100 + 2 * k) << k;  // the label of record 2k
    }
    for (int k = 10; k < 20; ++k) {
        EXPECT_EQ(d.wall_blk[k].type, kBlockEmpty) << k;
        EXPECT_EQ(d.blk_label[k], 0) << k;
    }
    // Record 1 went to slot 19, record 19 to slot 10, each with its vertex part.
    const WallBlock& first_empty = d.wall_blk[19];
    EXPECT_EQ(first_empty.vtx.name, "空き1");
    EXPECT_EQ(first_empty.sub_kind, 1);
    EXPECT_EQ(first_empty.cais.part_dim[kFillGammaSubmerged][7], 9999);
    EXPECT_EQ(first_empty.vtx.vertex_count, 5);
    EXPECT_EQ(first_empty.vtx.y[117], -1 - 117 * 0.25);
    EXPECT_EQ(d.wall_blk[18].vtx.name, "");
    EXPECT_EQ(d.wall_blk[10].vtx.name, "空き19");
    EXPECT_EQ(d.wall_blk[1].vtx.name, "多角形");
    EXPECT_EQ(d.wall_blk[0].cais.part_name[0], "中詰0-0");
    EXPECT_EQ(d.wall_blk[0].cais.part_name[3], "");
    EXPECT_EQ(d.wall_blk[3].lblk.sub_kind, 3);
    EXPECT_EQ(d.wall_blk[4].cat.shape_index, 1);
    EXPECT_EQ(d.wall_blk[8].sub_kind, 1 + 16 % 7);

    EXPECT_EQ(d.blk_cnt, 12);
    ASSERT_EQ(d.shape_cnt, 2);
    const ShapeCatalogEntry& shape = d.shape_cat[1];
    EXPECT_EQ(shape.name1, "形状1");
    EXPECT_EQ(shape.name2, "  副名 ");
    EXPECT_EQ(shape.shape_value, (std::array<double, 7>{3.5, 1.25, 3.75, 1.125, 1.5, 10.875, 0}));
    EXPECT_EQ(shape.point_count, 3);
    EXPECT_EQ(shape.point_z[2], 2 * 1.125 + 1);
    EXPECT_EQ(shape.pair_count, 4);
    EXPECT_EQ(shape.pair_b[4], -1.0);
    EXPECT_EQ(shape.int_pair_count, 2);
    EXPECT_EQ(shape.int_pair_q[2], 3);
}

TEST(QuayWallImport, ImportedDesignGivesTheExpectedWorkFiles) {
    Import im;
    im.stage("v2200");
    im.run(DialogAction::Ok);
    ASSERT_TRUE(im.prompt.boxes.empty());
    auto imported = work_files(*im.d);
    auto reset_design = new_design();
    auto reset = work_files(*reset_design);

    EXPECT_EQ(imported.second, read_bytes(kImportFixtures / "v2200_KOVABLK.EDT"));

    // Lines of the conditions file that the import sets; every other line is that of a new design.
    const std::map<int, std::string> changed = {
        {6, "2"},
        {9, "2.1,0.4,1.3"},
        {38, "3"},
        {39, "3.25"},
        {40, "-3.5"},
        {41, "30.125"},
        {42, "103"},
        {74, "2"},
        {75, "1"},
        {76, "10"},
        {138, "1.5,2.5,3.5,4.5"},
        {139, "5.25,6.25,7.25,8.25"},
        {140, "10.5,11.5,12.5,13.5"},
        {141, "5.5,6.5,7.5,8.5"},
        {157, "牽引力"},
        {158, "1.5"},
        {159, "-2.5"},
        {160, "3.25"},
        {161, "4.75"},
        {162, "接岸力"},
        {164, "12"},
        {165, "-1.5"},
        {166, "2"},
        {168, "0.125"},
        {169, "0.25"},
        {170, "0.5"},
        {171, "1"},
        {172, "地震時牽引力"},
        {173, "2.5"},
        {174, "-3.5"},
        {175, "4.25"},
        {176, "5.75"},
        {177, "ｸﾚｰﾝ,荷重"},
        {178, "30"},
        {180, "6"},
        {181, "7"},
        {508, "1.5"},
        {509, "2.5"},
        {510, "3.5"},
        {511, "4.5"},
        {512, "50.5"},
        {513, "6.5"},
        {514, "11.5"},
        {515, "-1"},
        {516, "13.5"},
        {517, "14.5"},
        {518, "150.5"},
        {519, "16.5"},
        {520, "17.5"},
        {521, "1.5"},
    };
    ASSERT_EQ(imported.first.size(), 521u);
    ASSERT_EQ(reset.first.size(), 521u);
    for (int n = 1; n <= 521; ++n) {
        auto it = changed.find(n);
        const std::string& want = it != changed.end() ? it->second : reset.first[n - 1];
        EXPECT_EQ(imported.first[n - 1], want) << "line " << n;
    }
}

TEST(QuayWallImport, WithoutResultsTheWaterAndLoadsStayWhileTheRangesAreTaken) {
    Import im;
    im.stage("v2200", {{".TJ2", "none.TJ2"}});
    im.run();
    const DesignData& d = *im.d;

    EXPECT_TRUE(im.prompt.boxes.empty());
    EXPECT_EQ(im.dialogs, 0);
    EXPECT_EQ(im.quay_case, 1);  // read from the design, used by no dialog
    EXPECT_EQ(d.tide_level, (std::array<double, 3>{0, 0, 0}));
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(d.top_load[e][kLoadXmin], kTopXmin[e]);
        EXPECT_EQ(d.top_load[e][kLoadXmax], kTopXmax[e]);
        EXPECT_EQ(d.top_load[e][kLoadNormal], 0);
        EXPECT_EQ(d.top_load[e][kLoadSeismic], 0);
    }
    EXPECT_EQ(d.seismic_sw, 0);
    EXPECT_EQ(d.top_load_sw, 1);
    expect_hand_over(d, 0);
    EXPECT_EQ(d.dyn_water, (std::array<double, 2>{0, 0}));  // no hydrodynamic pressure asked for
    // Check point 16: the record the file does not fill.
    EXPECT_EQ(d.quay_ref.lead_code, 0);
    EXPECT_EQ(d.quay_ref.origin, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(d.quay_ref.third_value, 0);
    EXPECT_EQ(d.quay_ref.tail_code, 0);
}

TEST(QuayWallImport, OnlyHighWaterResultsAdoptThemWithoutAsking) {
    Import im;
    im.stage("v2200", {{".TJ2", "hwl.TJ2"}});
    im.run();
    EXPECT_EQ(im.dialogs, 0);
    EXPECT_EQ(im.d->tide_level, (std::array<double, 3>{2.1, 2.1, 2.1}));
    EXPECT_EQ(im.d->top_load[2][kLoadSeismic], kHwlSeismic[2]);
    expect_hand_over(*im.d, 2);
}

TEST(QuayWallImport, ClosedDialogWithAStoredCaseOfNeitherLeavesWaterAndLoads) {
    Import im;
    im.stage("v2200", {{".TJ2", "case3.TJ2"}});
    im.run(DialogAction::Close);
    const DesignData& d = *im.d;
    EXPECT_EQ(im.dialogs, 1);
    EXPECT_EQ(im.quay_case, 3);
    EXPECT_EQ(d.tide_level, (std::array<double, 3>{0, 0, 0}));
    for (int e = 0; e < kTopLoadEntries; ++e) {
        EXPECT_EQ(d.top_load[e][kLoadNormal], 0);
        EXPECT_EQ(d.top_load[e][kLoadSeismic], 0);
    }
    EXPECT_EQ(d.top_load[3][kLoadXmin], kTopXmin[3]);
    expect_hand_over(d, 0);
}

TEST(QuayWallImport, FindsTheFilesWhateverTheLetterCaseOfTheirExtensions) {
    Import im;
    im.stage("v2129", {}, /*lower_case=*/true);
    im.run();
    EXPECT_TRUE(im.prompt.boxes.empty());
    EXPECT_EQ(im.d->tide_level, kWater);
    EXPECT_EQ(im.d->quay_ref.tail_code, 103);
}

// The bytes with every CR LF line end made CR CR LF.
std::string with_two_crs_before_each_lf(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A line's end never belongs to its item, however many CRs stand before its LF: a force name whose line ends
// CR CR LF is the name alone, and the project saved from the import holds no CR but those of its line
// ends. Every line of all four files so ended gives the design the same work files as CR LF does.
TEST(QuayWallImport, TheCrsBeforeALineFeedBelongToNoItem) {
    const std::string name = cp932_from_utf8("地震時牽引力");
    Import im;
    im.stage("v2200");
    std::string tj2 = read_bytes(im.file(".TJ2"));
    const std::size_t at = tj2.find("\n" + name + "\r\n");
    ASSERT_NE(at, std::string::npos);
    tj2.insert(at + 1 + name.size(), "\r");
    write_bytes(im.file(".TJ2"), tj2);
    im.run();
    EXPECT_TRUE(im.prompt.boxes.empty());
    expect_external_forces(*im.d);

    int status = 1;
    WriteDesignFiles(*im.d, (im.folder / "saved").string(), 0, status, im.prompt);
    ASSERT_EQ(status, 0);
    const std::string msj = read_bytes(im.folder / "saved.MSJ");
    for (std::size_t cr = msj.find('\r'); cr != std::string::npos; cr = msj.find('\r', cr + 1))
        EXPECT_EQ(msj.substr(cr, 2), "\r\n")
            << "a CR inside the line that ends at byte " << msj.find('\n', cr);
    EXPECT_NE(msj.find("\r\n" + name + "\r\n"), std::string::npos);

    Import crlf, crcrlf;
    crlf.stage("v2200");
    crcrlf.stage("v2200");
    for (const char* ext : {".TJ2", ".TB2", ".TK2", ".SIN"})
        write_bytes(crcrlf.file(ext), with_two_crs_before_each_lf(read_bytes(crcrlf.file(ext))));
    crlf.run();
    crcrlf.run();
    EXPECT_TRUE(crcrlf.prompt.boxes.empty());
    EXPECT_EQ(work_files(*crcrlf.d), work_files(*crlf.d));
}

// A record of a type no block has is damage, as it is in a block file: read past, it would drop a block of
// the design without a word. The records before it stay.
TEST(QuayWallImport, RecordOfATypeNoBlockHasMakesTheBlockFileUnreadable) {
    Import im;
    im.stage("v2129", {{".TB2", "unknown.TB2"}});
    im.run();
    const DesignData& d = *im.d;
    expect_single_box(im.prompt, at_line(kTb2Message, 175, "-1～8 のいずれかでなければなりません。"));
    EXPECT_EQ(d.wall_blk[2].type, kBlockLShaped);
    EXPECT_EQ(d.wall_blk[2].lblk.name, "Ｌ型");
    EXPECT_EQ(d.wall_blk[19].vtx.name, "空き2");
    EXPECT_EQ(d.wall_blk[3].type, kBlockEmpty);
    EXPECT_EQ(d.wall_blk[18].vtx.name, "");  // its section was not taken
    EXPECT_EQ(d.quay_ref.tail_code, 0);      // the check points were not read
}

// Drops the last `count` lines of a staged file.
void cut_lines(const fs::path& p, int count) {
    std::string bytes = read_bytes(p);
    for (int k = 0; k <= count; ++k) bytes.erase(bytes.rfind("\r\n"));
    write_bytes(p, bytes + "\r\n");
}

// Line n (from 1) of a staged file replaced.
void set_line(const fs::path& p, int n, const std::string& text) {
    std::vector<std::string> lines = file_lines(p);
    lines.at(static_cast<std::size_t>(n - 1)) = text;
    write_bytes(p, cp932_file(lines));
}

// A failing conditions file stops the import before anything is stored.
TEST(QuayWallImportFailure, ConditionsFileThatCannotBeReadChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Import&)> spoil;
        std::string box;
    };
    const Case cases[] = {
        {"missing", [](Import& im) { fs::remove(im.file(".TJ2")); }, kTj2Message},
        {"ends early", [](Import& im) { cut_lines(im.file(".TJ2"), 1); },
         at_line(kTj2Message, 175, kEndsEarly)},
        {"version 2133 without the items it adds",
         [](Import& im) {
             std::vector<std::string> lines = file_lines(kImportFixtures / "v2130.TJ2");
             ASSERT_EQ(lines[0], "2130");
             lines[0] = "2133";
             write_bytes(im.file(".TJ2"), cp932_file(lines));
         },
         at_line(kTj2Message, 129, kEndsEarly)},
        {"five entries in group 30",
         [](Import& im) {
             fs::copy_file(kImportFixtures / "group30.TJ2", im.file(".TJ2"),
                           fs::copy_options::overwrite_existing);
         },
         at_line(kTj2Message, 169, "0～4 のいずれかでなければなりません。")},
        {"a count below 0 in group 30",
         [](Import& im) {
             std::vector<std::string> lines = file_lines(kImportFixtures / "v2200.TJ2");
             ASSERT_EQ(lines[168], "2");
             lines[168] = "-1";
             write_bytes(im.file(".TJ2"), cp932_file(lines));
         },
         at_line(kTj2Message, 169, "0～4 のいずれかでなければなりません。")},
        {"integer out of range",
         [](Import& im) {
             fs::copy_file(kImportFixtures / "wide.TJ2", im.file(".TJ2"),
                           fs::copy_options::overwrite_existing);
         },
         at_line(kTj2Message, 175, "-32768～32767 の整数でなければなりません。")},
        // Items the design takes, beyond what a project holds, refused once the file is read through.
        {"a water level beyond any design quantity",
         [](Import& im) { set_line(im.file(".TJ2"), 8, "2.1,1e308,1.3,0,0,0,0,0"); },
         at_line(kTj2Message, 8, "値が大きすぎます。")},
        {"a body-top surcharge switch of 0", [](Import& im) { set_line(im.file(".TJ2"), 11, "0"); },
         at_line(kTj2Message, 11, "1～2 のいずれかでなければなりません。")},
    };
    auto reset_design = new_design();
    const auto reset = work_files(*reset_design);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Import im;
        im.stage("v2200");
        c.spoil(im);
        im.run();
        expect_single_box(im.prompt, c.box);
        EXPECT_EQ(im.dialogs, 0);
        EXPECT_EQ(work_files(*im.d), reset);
    }
}

TEST(QuayWallImportFailure, EachLaterFileReportsItselfAndKeepsWhatWasStored) {
    Import tb2;
    tb2.stage("v2200");
    // Cut inside record 5 (empty): records 0 to 4 are read into slots 0, 19, 1, 18, 2.
    std::vector<std::string> lines = file_lines(tb2.file(".TB2"));
    lines.resize(2 + 63 + 37 + 37 + 37 + 41 + 10);
    write_bytes(tb2.file(".TB2"), cp932_file(lines));
    tb2.run();
    expect_single_box(tb2.prompt, at_line(kTb2Message, 228, kEndsEarly));
    EXPECT_EQ(tb2.d->blk_cnt, 12);
    EXPECT_EQ(tb2.d->wall_blk[2].quad.name, "四隅");
    EXPECT_EQ(tb2.d->wall_blk[19].vtx.name, "空き1");
    EXPECT_EQ(tb2.d->wall_blk[17].vtx.name, "空き5");  // the record cut short, as far as it was read
    EXPECT_EQ(tb2.d->wall_blk[3].vtx.name, "");
    EXPECT_EQ(tb2.d->wall_blk[16].vtx.name, "");
    EXPECT_EQ(tb2.d->tide_level, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(tb2.dialogs, 0);

    Import shapes;
    shapes.stage("v2200", {{".TB2", "shapes22.TB2"}});
    shapes.run();
    expect_single_box(shapes.prompt, at_line(kTb2Message, 818, "0～21 のいずれかでなければなりません。"));
    EXPECT_EQ(shapes.d->shape_cnt, 0);
    EXPECT_EQ(shapes.d->blk_label[9], 118);  // the labels before the count were stored

    for (bool missing : {true, false}) {
        Import tk2;
        tk2.stage("v2200");
        if (missing)
            fs::remove(tk2.file(".TK2"));
        else
            cut_lines(tk2.file(".TK2"), 1);
        tk2.run();
        expect_single_box(tk2.prompt,
                          missing ? std::string(kTk2Message) : at_line(kTk2Message, 345, kEndsEarly));
        EXPECT_EQ(tk2.dialogs, 0);
        EXPECT_EQ(tk2.d->wall_blk[0].cais.name, "ケーソン");
        EXPECT_EQ(tk2.d->tide_level, (std::array<double, 3>{0, 0, 0}));
    }

    Import sin;
    sin.stage("v2200");
    fs::remove(sin.file(".SIN"));
    sin.run();
    expect_single_box(sin.prompt, kSinMessage);
    EXPECT_EQ(sin.d->tide_level, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(sin.d->quay_ref.lead_code, -1);

    // The high-water groups are read only for that case: a file of two groups then ends too early.
    Import short_sin;
    short_sin.stage("v2200");
    cut_lines(short_sin.file(".SIN"), 3);
    short_sin.run(DialogAction::ChooseHwlThenOk);
    expect_single_box(short_sin.prompt, at_line(kSinMessage, 6, kEndsEarly));
    EXPECT_EQ(short_sin.d->check_pt[kNormalCase][kCheckX], kHandOver[2][0]);
    EXPECT_EQ(short_sin.d->tide_level, (std::array<double, 3>{0, 0, 0}));
}

// A block's unit weight that no block has is found once its record is read: the record is not taken, and
// its slot stays as it was; the records before it stay.
TEST(QuayWallImportFailure, ARecordWithAUnitWeightNoBlockHasLeavesItsSlotAsItWas) {
    Import im;
    im.stage("v2200");
    set_line(im.file(".TB2"), 184, "19,11,-1,0.5,0,4");  // record 4, a four-corner block for slot 2
    im.run();
    expect_single_box(im.prompt, at_line(kTb2Message, 184, "単位体積重量は負の値にできません。"));
    const DesignData& d = *im.d;
    const auto reset = new_design();
    EXPECT_TRUE(d.wall_blk[2] == reset->wall_blk[2]);
    EXPECT_EQ(d.wall_blk[1].vtx.name, "多角形");
    EXPECT_EQ(d.wall_blk[18].vtx.name, "");  // record 3
}

TEST(QuayWallImportFailure, CheckPointBeyondTheRecordsFailsAfterTheRestIsTaken) {
    Import im;
    im.stage("v2200", {{".TJ2", "cp17.TJ2"}});
    im.run();
    expect_single_box(im.prompt, kSinMessage);
    EXPECT_EQ(im.d->tide_level, kWater);
    EXPECT_EQ(im.d->force_cnt, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(im.d->ext_force[kSeismicCase][1].name, "ｸﾚｰﾝ,荷重");
    EXPECT_EQ(im.d->quay_ref.lead_code, -1);
    EXPECT_EQ(im.d->quay_ref.origin, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(im.d->quay_ref.third_value, 0);
}

}  // namespace
}  // namespace kova::test
