// The checklist cut into text pages: 60 lines a page, at most ten pages, long lines in pieces of at most
// 127 bytes that never split a double-byte character, every byte copied as it stands; then the block
// pages and the end line.
#include "engines/zumelto/input_check_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engines/zumelto/zumelto_test_kit.h"

using namespace kova::engine;

namespace {
using namespace zumelto_test;
using namespace kova::test;

std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(i == 0 ? "" : "line " + std::to_string(i));
    return lines;
}

std::vector<std::string> page(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
    std::vector<std::string> out = {"DUZ_CHEK.PFM", "63"};
    out.insert(out.end(), lines.begin() + static_cast<long>(first),
               lines.begin() + static_cast<long>(first + count));
    return out;
}

TEST(InputCheckReport, SixtyLinesMakeOnePage) {
    ReportFolder f;
    const std::vector<std::string> lines = numbered_lines(60);
    f.folder().put("DUZ_CHEK.TMP", cp932_lines(lines));
    write_input_check_pdt();
    EXPECT_TRUE(same_bytes(f.read("DM0000CK.PDT"),
                           cp932_lines({"入力条件チェックリスト", kHeader, "$0  DUZ_CHE1.PFM", "$E"})));
    EXPECT_TRUE(same_bytes(f.read("DUZ_CHE1.PFM"), cp932_lines(page(lines, 0, 60))));
    EXPECT_FALSE(f.exists("DUZ_CHE2.PFM"));
}

// The second page holds the single 61st line; the block pages follow the page lines, the first of them
// opening a new page.
TEST(InputCheckReport, SixtyOneLinesMakeTwoPagesFollowedByTheBlockPages) {
    ReportFolder f;
    WallBlock& b = design.wall_blk[3];
    b.type = kBlockRectangle;
    set_text(b.head().name, "壁体");
    b.vtx.x[0] = 8;
    b.vtx.y[0] = 10;
    design.blk_label[3] = 1;
    const std::vector<std::string> lines = numbered_lines(61);
    f.folder().put("DUZ_CHEK.TMP", cp932_lines(lines));

    write_input_check_pdt();

    const std::vector<std::string> expected = {"入力条件チェックリスト",
                                               kHeader,
                                               "$0  DUZ_CHE1.PFM",
                                               "$0  DUZ_CHE2.PFM",
                                               "$1  DUZ_BKK.PFM",
                                               "00  Bブロック",
                                               "01  《壁体》",
                                               "02     8.000",
                                               "03    10.000",
                                               "04    0.000",
                                               "05    0.000",
                                               "06    0.000",
                                               "07     0.000",
                                               "08     0.000",
                                               "$E"};
    EXPECT_TRUE(same_bytes(f.read("DM0000CK.PDT"), cp932_lines(expected)));
    EXPECT_TRUE(same_bytes(f.read("DUZ_CHE1.PFM"), cp932_lines(page(lines, 0, 60))));
    EXPECT_TRUE(same_bytes(f.read("DUZ_CHE2.PFM"), cp932_lines({"DUZ_CHEK.PFM", "63", "line 60"})));
}

// Lines of 126 and 127 bytes stay whole; one of 128 bytes gives a piece of 127 and one of 1; a
// double-byte character over the 127th byte goes whole into the next piece.
TEST(InputCheckReport, LongLinesComeInPiecesOnCharacterBoundaries) {
    ReportFolder f;
    const std::string a126(126, 'a'), b127(127, 'b'), c128(128, 'c');
    const std::string kana = cp932("あ");
    const std::string straddling = std::string(126, 'd') + kana + "e";  // 129 bytes
    const std::string percent = "    業務名称：%s%n%d%%";
    std::string bytes = a126 + "\r\n" + b127 + "\r\n" + c128 + "\r\n" + straddling + "\r\n";
    bytes += "\r\n" + cp932(percent);  // an empty line, then a last line without its end
    f.folder().put("DUZ_CHEK.TMP", bytes);

    write_input_check_pdt();

    const std::string expected = "DUZ_CHEK.PFM\r\n63\r\n" + a126 + "\r\n" + b127 + "\r\n" +
                                 c128.substr(0, 127) + "\r\nc\r\n" + std::string(126, 'd') + "\r\n" + kana +
                                 "e\r\n\r\n" + cp932(percent) + "\r\n";
    EXPECT_TRUE(same_bytes(f.read("DUZ_CHE1.PFM"), expected));
}

// 700 lines: ten full pages; lines 601 to 700 are not printed.
TEST(InputCheckReport, NoMoreThanTenPages) {
    ReportFolder f;
    const std::vector<std::string> lines = numbered_lines(700);
    f.folder().put("DUZ_CHEK.TMP", cp932_lines(lines));
    write_input_check_pdt();
    std::vector<std::string> expected = {"入力条件チェックリスト", kHeader};
    for (int n = 1; n <= 10; ++n) expected.push_back("$0  DUZ_CHE" + std::to_string(n) + ".PFM");
    expected.push_back("$E");
    EXPECT_TRUE(same_bytes(f.read("DM0000CK.PDT"), cp932_lines(expected)));
    EXPECT_TRUE(same_bytes(f.read("DUZ_CHE10.PFM"), cp932_lines(page(lines, 540, 60))));
    EXPECT_FALSE(f.exists("DUZ_CHE11.PFM"));
}

TEST(InputCheckReport, AMissingChecklistFailsTheRun) {
    ReportFolder f;
    EXPECT_TRUE(failure_of([] { write_input_check_pdt(); }).says("DUZ_CHEK.TMP"));
}

}  // namespace
