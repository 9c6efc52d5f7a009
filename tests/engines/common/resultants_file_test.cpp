/*
 * Tests the first-stage resultants file. It is 632 bytes of little-endian doubles: six zeros, the
 * six weight totals from byte 48, four zeros, then the normal record's 30 slots from byte 128 and
 * the seismic record's from 368, and last the improvement width and two strip weights from 608.
 * The reader returns the number of bytes it read and fills only the fields those bytes cover. The
 * text listing prints both cases under code page 932 labels padded to 36 bytes, each followed by
 * ten-column values.
 */
#include "engines/common/resultants_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/test_bytes.h"

using namespace kova::engine;

namespace {
using namespace kova::test;

// The little-endian bytes of a double, built from its bit pattern rather than from memory.
std::string le_bytes(double v) {
    // memcpy copies the bits without type punning. The shifts then emit them least significant
    // byte first, whatever the host byte order.
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    std::string out;
    for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return out;
}

TEST(ResultantsFile, EveryValueLandsAtItsOffsetAndTheFileIsExactly632Bytes) {
    // Value-initialised, so every slot not set below writes as 0.0.
    ResultantsFirstStage stage{};
    stage.weight_totals.total_weight = 101.5;
    stage.weight_totals.total_weight_moment = 102.5;
    stage.weight_totals.total_inertia = 103.5;
    stage.weight_totals.total_inertia_moment = 104.5;
    stage.weight_totals.total_buoyancy = 105.5;
    stage.weight_totals.total_buoyancy_moment = 106.5;
    // the n-th named slot of each record gets a value that names it
    const std::vector<double ResultantRecord::*> slots = {
        &ResultantRecord::eff_weight,
        &ResultantRecord::eff_weight_body,
        &ResultantRecord::eff_weight_unimproved,
        &ResultantRecord::inertia,
        &ResultantRecord::inertia_body,
        &ResultantRecord::inertia_unimproved,
        &ResultantRecord::active_h,
        &ResultantRecord::residual_water,
        &ResultantRecord::hydrodynamic,
        &ResultantRecord::passive_h,
        &ResultantRecord::passive_v,
        &ResultantRecord::active_v,
        &ResultantRecord::other_h,
        &ResultantRecord::other_v,
        &ResultantRecord::adhesion_active,
        &ResultantRecord::adhesion_passive,
        &ResultantRecord::eff_weight_moment,
        &ResultantRecord::eff_weight_body_moment,
        &ResultantRecord::eff_weight_unimproved_moment,
        &ResultantRecord::inertia_moment,
        &ResultantRecord::inertia_body_moment,
        &ResultantRecord::inertia_unimproved_moment,
        &ResultantRecord::active_h_moment,
        &ResultantRecord::residual_water_moment,
        &ResultantRecord::hydrodynamic_moment,
        &ResultantRecord::passive_h_moment,
        &ResultantRecord::active_v_moment,
        &ResultantRecord::other_h_moment,
        &ResultantRecord::other_v_moment,
        &ResultantRecord::adhesion_active_moment,
    };
    // These are the 30 slots in file order. The k-th gets 1000+k in the normal record and 2000+k
    // in the seismic one, so a value in a wrong place tells which slot moved.
    ASSERT_EQ(slots.size(), 30u);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        stage.record[0].*slots[k] = 1000.0 + static_cast<double>(k);
        stage.record[1].*slots[k] = 2000.0 + static_cast<double>(k);
    }
    stage.improvement.improvement_width = 7.25;
    stage.improvement.polygon_strip_weight[0] = 8.25;
    stage.improvement.polygon_strip_weight[1] = -9.25;

    EngineFolder folder;
    {
        CurrentFolder current(folder);
        write_resultants_file(stage);
    }
    const std::string file = folder.read("CAL_ANS.DAT");
    ASSERT_EQ(file.size(), 632u);

    std::string expected;
    // 6 + 6 + 4 + 30 + 30 + 3 = 79 doubles, or 632 bytes.
    for (int i = 0; i < 6; ++i) expected += le_bytes(0.0);
    for (double v : {101.5, 102.5, 103.5, 104.5, 105.5, 106.5}) expected += le_bytes(v);
    for (int i = 0; i < 4; ++i) expected += le_bytes(0.0);
    for (int k = 0; k < 30; ++k) expected += le_bytes(1000.0 + k);
    for (int k = 0; k < 30; ++k) expected += le_bytes(2000.0 + k);
    for (double v : {7.25, 8.25, -9.25}) expected += le_bytes(v);
    EXPECT_TRUE(same_bytes(file, expected));
    // a few offsets named outright
    EXPECT_EQ(double_at(file, 48), 101.5);
    // Slot 8 in the list is hydrodynamic, hence 1008. Slot 24 of the seismic record is
    // hydrodynamic_moment, hence 2024.
    EXPECT_EQ(double_at(file, 128 + 8 * 8), 1008.0);   // normal hydrodynamic
    EXPECT_EQ(double_at(file, 368 + 24 * 8), 2024.0);  // seismic hydrodynamic moment
    EXPECT_EQ(double_at(file, 608), 7.25);
    // Byte 624 holds the second strip weight: the width is at 608 and the first strip weight at
    // 616.
    EXPECT_EQ(double_at(file, 624), -9.25);
}

TEST(ResultantsFile, ReadsBackWhatWasWrittenAndAShortFileLeavesTheRestAsItWas) {
    ResultantsFirstStage stage{};
    stage.record[1].inertia = 12.125;
    stage.improvement.polygon_strip_weight[1] = 3.5;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    write_resultants_first_stage(f, "CAL_ANS.DAT", stage);
    std::rewind(f);
    ResultantsFirstStage back{};
    EXPECT_EQ(read_resultants_first_stage(f, back), 632u);
    // A byte comparison of the whole struct, so every field, including the untouched zeros, must
    // survive the round trip.
    EXPECT_EQ(std::memcmp(&back, &stage, sizeof stage), 0);
    std::fclose(f);

    // only the weight totals and the first 16 bytes of the normal record are present
    std::string part;
    // These 16 doubles cover bytes 0 to 127, and index 6 is total_weight at byte 48. The two
    // doubles that follow fill the normal record's first two slots, making 144 bytes.
    for (int i = 0; i < 16; ++i) part += le_bytes(i == 6 ? 55.5 : 0.0);
    part += le_bytes(1.5) + le_bytes(2.5);
    f = stream_of(part);
    ResultantsFirstStage kept{};
    kept.record[0].eff_weight_unimproved = -4.0;
    kept.improvement.improvement_width = 6.0;
    // The return value is the 144 bytes actually read. Fields beyond them keep the -4.0 and 6.0
    // set before the read.
    EXPECT_EQ(read_resultants_first_stage(f, kept), 144u);
    EXPECT_EQ(kept.weight_totals.total_weight, 55.5);
    EXPECT_EQ(kept.record[0].eff_weight, 1.5);
    EXPECT_EQ(kept.record[0].eff_weight_body, 2.5);
    EXPECT_EQ(kept.record[0].eff_weight_unimproved, -4.0);
    EXPECT_EQ(kept.improvement.improvement_width, 6.0);
    std::fclose(f);
}

// A label padded with blanks to 36 bytes of code page 932.
std::string label(const char* utf8) {
    // resize pads with blanks to 36 bytes, and would also cut a label longer than 36.
    std::string s = cp932(utf8);
    s.resize(36, ' ');
    return s;
}

TEST(ResultantsText, ListsBothCasesWithPaddedLabelsAndTheNormalInertiaAsDashes) {
    ResultantRecord r[2]{};
    r[0].eff_weight = 1234.5;
    r[0].eff_weight_body = 1000.25;
    r[0].eff_weight_unimproved = 234.25;
    r[0].inertia = 99.0;  // the normal case has no inertia: never printed
    r[0].active_h = -12.0;
    r[0].eff_weight_moment = 98765.4321;  // "%10.3lf" rounds the fourth decimal
    r[0].other_v_moment = 1.25;
    // The 5.0 values sit in unprinted slots, so they must not appear anywhere in the text.
    r[0].hydrodynamic = 5.0;  // slots 8, 10, 14, 15, 24, 29 are not printed
    r[0].passive_v = 5.0;
    r[0].adhesion_active = 5.0;
    r[0].adhesion_passive = 5.0;
    r[0].hydrodynamic_moment = 5.0;
    r[0].adhesion_active_moment = 5.0;
    r[1].inertia = 45.5;
    r[1].inertia_body = 40.0;
    r[1].inertia_unimproved = 5.5;
    r[1].inertia_moment = -310.125;
    r[1].hydrodynamic = 20.0;

    std::string text = written([&](std::FILE* f) { write_resultants_text(f, r); });

    // Zero in a ten-column field with three decimals. dash3 stands in for three such columns,
    // joined by single blanks.
    const std::string zero = "     0.000";
    const std::string dash3 = "---------- ---------- ----------";
    std::string expected = cp932("【常時】") + "\r\n";
    expected += label("有効重量の合力") + "  1234.500   1000.250    234.250\r\n";
    expected += label("地震時慣性力の合力") + dash3 + "\r\n";
    expected += label("主働土圧の水平成分合力") + "   -12.000\r\n";
    for (const char* l : {"残留水圧の合力", "受働土圧の水平合力", "主働土圧の鉛直成分合力",
                          "その他の外力の水平成分合力", "その他の外力の鉛直成分合力"})
        expected += label(l) + zero + "\r\n";
    // 98765.4321 prints as 98765.432. The body and unimproved columns follow, each after one
    // blank.
    expected += label("有効重量によるモーメント") + " 98765.432" + " " + zero + " " + zero + "\r\n";
    expected += label("地震時慣性力によるモーメント") + dash3 + "\r\n";
    for (const char* l :
         {"主働土圧水平成分によるモーメント", "残留水圧によるモーメント", "受働土圧水平成分によるモーメント",
          "主働土圧の鉛直成分によるモーメント", "その他の外力の水平成分モーメント"})
        expected += label(l) + zero + "\r\n";
    // other_v_moment is 1.25 only in the normal case, so this row leaves that case's loop; in the
    // seismic case it stays in the loop as zero.
    expected += label("その他の外力の鉛直成分モーメント") + "     1.250\r\n";
    expected += "\r\n";
    expected += cp932("【地震時】") + "\r\n";
    expected += label("有効重量の合力") + zero + " " + zero + " " + zero + "\r\n";
    expected += label("地震時慣性力の合力") + "    45.500     40.000      5.500\r\n";
    for (const char* l :
         {"主働土圧の水平成分合力", "残留水圧の合力", "受働土圧の水平合力", "主働土圧の鉛直成分合力",
          "その他の外力の水平成分合力", "その他の外力の鉛直成分合力"})
        expected += label(l) + zero + "\r\n";
    expected += label("有効重量によるモーメント") + zero + " " + zero + " " + zero + "\r\n";
    expected += label("地震時慣性力によるモーメント") + "  -310.125" + " " + zero + " " + zero + "\r\n";
    for (const char* l : {"主働土圧水平成分によるモーメント", "残留水圧によるモーメント",
                          "受働土圧水平成分によるモーメント", "主働土圧の鉛直成分によるモーメント",
                          "その他の外力の水平成分モーメント", "その他の外力の鉛直成分モーメント"})
        expected += label(l) + zero + "\r\n";
    EXPECT_TRUE(same_bytes(text, expected));

    int lines = 0;
    for (char c : text) lines += c == '\n';
    // The normal case has 17 lines plus one blank line, and the seismic case 17 more: 35 CR
    // LF-ended lines.
    EXPECT_EQ(lines, 35);
}

TEST(ResultantsText, TheFileIsReplacedWhole) {
    EngineFolder folder;
    // A 5000-byte file of 'x' that is much longer than the new text. If any 'x' survives, the old
    // file was only overwritten, not replaced.
    folder.put("CAL_ANS.TXT", std::string(5000, 'x'));
    ResultantRecord r[2]{};
    {
        CurrentFolder current(folder);
        write_resultants_text_file(r);
    }
    std::string text = folder.read("CAL_ANS.TXT");
    EXPECT_EQ(text.find('x'), std::string::npos);
    EXPECT_EQ(text.substr(0, cp932("【常時】\r\n").size()), cp932("【常時】\r\n"));
}

}  // namespace
