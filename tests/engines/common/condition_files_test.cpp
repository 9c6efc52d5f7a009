// Reading "KOVAJKN.CAL" and "DUZ_DAT.CST" into the engine design data.
#include "engines/common/condition_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design_record/design_items.h"
#include "engines/common/engine_design_data.h"
#include "engines/common/finite_format.h"
#include "engines/common/input_lines.h"
#include "tests/engines/common/calc_files_test_kit.h"

using namespace kova::engine;

namespace {
using namespace calc_files_test;
using kova::test::cp932;
using kova::test::cp932_lines;

// Writes the given conditions lines and the custom lines (by default the kit's own) through
// put_calc_files, then reads both files into the shared design, so each test checks design after
// one full read.
void read_from(const calc_files_test::InFolder& f, const std::vector<std::string>& conditions,
               const std::vector<std::string>& custom = custom_lines()) {
    put_calc_files(f, conditions, custom, "");
    read_condition_files();
}

// Every item against the line and item it stands on in a version-13 file.
void expect_items_of_version_13_lines() {
    // Compares the whole design after a read with the kit's version-13 layout. Tests that change
    // the version line or drop lines call it to show that every later item still lands on its own
    // line.
    EXPECT_EQ(design.run_date[0], iv(3, 1));
    EXPECT_EQ(design.run_date[2], iv(3, 3));
    EXPECT_EQ(design.run_time[1], iv(4, 2));
    EXPECT_EQ(design.seismic_sw, option_value(6));
    EXPECT_EQ(design.improve_type, option_value(7));
    EXPECT_EQ(design.tide_level[kHwl], dv(9, 1));
    EXPECT_EQ(design.tide_level[kRwl], dv(9, 3));
    EXPECT_EQ(design.water_gamma, dv(10));
    EXPECT_EQ(design.coh_datum, dv(11));
    EXPECT_EQ(design.clay_formula, option_value(12));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(design.safety_fs[kNormalCase][k], dv(13 + k, 1)) << k;
        EXPECT_EQ(design.safety_fs[kSeismicCase][k], dv(13 + k, 2)) << k;
    }
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(design.allow_stress[kind][kNormalCase], dv(17 + kind, 1)) << kind;
        EXPECT_EQ(design.allow_stress[kind][kSeismicCase], dv(17 + kind, 2)) << kind;
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(design.seismic_opt[i], i == 2 ? iv(22) : option_value(20 + i)) << i;
    EXPECT_EQ(design.seismic_coef.design_ep, dv(28));
    EXPECT_EQ(design.seismic_coef.apparent, dv(29));
    EXPECT_EQ(design.seismic_coef.design_inertia, dv(30));
    EXPECT_EQ(design.seismic_coef.regional[kForInertia], dv(31, 2));
    EXPECT_EQ(design.seismic_coef.ground_type[kForEarthPressure], dv(32, 1));
    EXPECT_EQ(design.seismic_coef.importance[kForInertia], dv(33, 2));
    EXPECT_EQ(design.liquefy_coef, dv(34));
    EXPECT_EQ(design.liquefy_opt, option_value(35));
    EXPECT_EQ(design.seabed_level, dv(36));
    EXPECT_EQ(design.seabed_opt, option_value(37));
    EXPECT_EQ(design.quay_ref.lead_code, iv(38));
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginX], dv(39));
    EXPECT_EQ(design.quay_ref.origin[kQuayOriginY], dv(40));
    EXPECT_EQ(design.quay_ref.third_value, dv(41));
    EXPECT_EQ(design.quay_ref.tail_code, iv(42));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(design.body_dim[i], dv(57 + i)) << i;
    EXPECT_EQ(design.grd_cnt, 80);
    EXPECT_EQ(design.emb_cnt, 3);
    EXPECT_EQ(design.load_cnt, 5);
    EXPECT_EQ(design.layer_cnt[kPassiveSide], 14);
    EXPECT_EQ(design.layer_cnt[kActiveSide], 14);
    EXPECT_EQ(design.force_cnt[kNormalCase], 3);
    EXPECT_EQ(design.force_cnt[kSeismicCase], 2);
    EXPECT_EQ(design.used_slot_count, 20);
    EXPECT_EQ(design.grd_arb, option_value(77));
    EXPECT_EQ(design.collapse_opt, option_value(78));
    EXPECT_EQ(design.surf_angle, dv(79));
    EXPECT_EQ(design.seabed_angle, dv(80));
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(design.emb_layer[layer][k], dv(81 + k, layer + 1)) << layer << k;
    }
    for (int p : {0, 4, 5, 37, 79}) {
        EXPECT_EQ(design.grd_no[p], iv(84 + p / 5, p % 5 + 1)) << p;
        EXPECT_EQ(design.grd_x[p], dv(100 + p / 5, p % 5 + 1)) << p;
        EXPECT_EQ(design.grd_y[p], dv(116 + p / 5, p % 5 + 1)) << p;
    }
    EXPECT_EQ(design.surf_load[kSeismicCase], dv(132, 2));
    EXPECT_EQ(design.seabed_load[kNormalCase], dv(133, 1));
    for (int strip = 0; strip < 5; ++strip) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(design.load_strip[strip][k], dv(134 + k, strip + 1)) << strip << k;
    }
    for (int entry = 0; entry < 4; ++entry) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(design.top_load[entry][k], dv(138 + k, entry + 1)) << entry << k;
    }
    EXPECT_EQ(design.top_load_sw, option_value(142));
    EXPECT_EQ(design.bear_layer.bear_type, option_value(143));
    EXPECT_EQ(design.bear_layer.gamma, dv(144));
    EXPECT_EQ(design.bear_layer.beta, dv(145));
    EXPECT_EQ(design.bear_layer.n_value, iv(146));
    EXPECT_EQ(design.bear_layer.phi_formula, option_value(147));
    EXPECT_EQ(design.bear_layer.phi, dv(148));
    EXPECT_EQ(design.bear_layer.nr, dv(149));
    EXPECT_EQ(design.bear_layer.nq, dv(150));
    EXPECT_EQ(design.bear_layer.co, dv(151));
    EXPECT_EQ(design.bear_layer.k_grad, dv(152));
    EXPECT_EQ(design.bear_layer.mu_opt, option_value(153));
    EXPECT_EQ(design.bear_layer.mu, dv(154));
    EXPECT_EQ(design.bear_layer.landing, option_value(155));
    EXPECT_EQ(design.bear_layer.incl_width, option_value(156));
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 3; ++r) {
            int first = 157 + (c * 3 + r) * 5;
            const ExternalForceRow& row = design.ext_force[c][r];
            EXPECT_EQ(std::string(row.name), cp932("外力" + std::to_string(c * 3 + r)));
            EXPECT_EQ(row.v, dv(first + 1));
            EXPECT_EQ(row.h, dv(first + 2));
            EXPECT_EQ(row.x, dv(first + 3));
            EXPECT_EQ(row.y, dv(first + 4));
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int layer : {0, 7, 14}) {
            int first = 187 + (side * 15 + layer) * 10;
            const SoilLayerProps& s = design.soil_layer[side][layer];
            EXPECT_EQ(s.top, dv(first));
            EXPECT_EQ(s.bottom, dv(first + 1));
            EXPECT_EQ(s.gamma, dv(first + 2));
            EXPECT_EQ(s.gamma_sub, dv(first + 3));
            EXPECT_EQ(s.clay, option_value(first + 4));
            EXPECT_EQ(s.phi, dv(first + 5));
            EXPECT_EQ(s.cohesion, dv(first + 6));
            EXPECT_EQ(s.cohesion_grad, dv(first + 7));
            EXPECT_EQ(s.liquefied, option_value(first + 8));
            EXPECT_EQ(s.mud_gamma, dv(first + 9));
        }
    }
    EXPECT_EQ(design.dim_cnt[0], 50);
    EXPECT_EQ(design.dim_cnt[1], 49);
    for (int list = 0; list < 2; ++list) {
        for (int p : {0, 9, 10, 49}) {
            EXPECT_EQ(design.dim_x[list][p], dv(488 + list * 5 + p / 10, p % 10 + 1)) << list << p;
            EXPECT_EQ(design.dim_y[list][p], dv(498 + list * 5 + p / 10, p % 10 + 1)) << list << p;
        }
    }
    for (int c = 0; c < 2; ++c) {
        for (int v = 0; v < 6; ++v) EXPECT_EQ(design.check_pt[c][v], dv(508 + c * 6 + v)) << c << v;
    }
    EXPECT_EQ(design.dyn_water[kDynWaterForce], dv(520));
    EXPECT_EQ(design.dyn_water[kDynWaterElevation], dv(521));
}

TEST(ConditionFiles, Version13FileFillsEveryItemFromItsLine) {
    calc_files_test::InFolder f;
    read_from(f, conditions_lines());
    EXPECT_EQ(design.file_ver, 13);
    EXPECT_STREQ(design.file_title.c_str(), cp932("題名 title").c_str());
    EXPECT_STREQ(design.project_name.c_str(), cp932("業務名称").c_str());
    EXPECT_EQ(design.improve_ratio, dv(8));
    expect_items_of_version_13_lines();
}

TEST(ConditionFiles, WithoutAVersionLineTheFirstLineIsTheTitleAndTheRatioIsAHundred) {
    calc_files_test::InFolder f;
    std::vector<std::string> lines = conditions_lines({{2, "untitled"}});
    lines.erase(lines.begin() + 7);  // line 8, the improvement ratio
    lines.erase(lines.begin());      // line 1, the version
    read_from(f, lines);
    EXPECT_EQ(design.file_ver, 0);
    EXPECT_STREQ(design.file_title.c_str(), "untitled");
    EXPECT_EQ(design.improve_ratio, 100.0);
    expect_items_of_version_13_lines();
}

TEST(ConditionFiles, VersionOneReadsNoRatioLineAndVersionTwoDoes) {
    {
        calc_files_test::InFolder f;
        std::vector<std::string> lines = conditions_lines({{1, "*000001"}});
        lines.erase(lines.begin() + 7);
        read_from(f, lines);
        EXPECT_EQ(design.file_ver, 1);
        EXPECT_EQ(design.improve_ratio, 100.0);
        expect_items_of_version_13_lines();
    }
    {
        calc_files_test::InFolder f;
        read_from(f, conditions_lines({{1, "*2"}, {8, "37.5"}}));
        EXPECT_EQ(design.file_ver, 2);
        EXPECT_EQ(design.improve_ratio, 37.5);
        EXPECT_EQ(design.tide_level[kHwl], dv(9, 1));
    }
}

TEST(ConditionFiles, NumbersInEveryShortFormAreReadInFull) {
    calc_files_test::InFolder f;
    // A blank may stand before an item and at the end of the line, as the formatted scan reads them.
    read_from(f, conditions_lines({{9, ".5, -.25,100 "}, {10, "1E-05"}, {11, "-1.5e+02"}, {146, "-7"}}));
    EXPECT_EQ(design.tide_level[kHwl], 0.5);
    EXPECT_EQ(design.tide_level[kLwl], -0.25);
    EXPECT_EQ(design.tide_level[kRwl], 100.0);
    EXPECT_EQ(design.water_gamma, 1e-5);
    EXPECT_EQ(design.coh_datum, -150.0);
    EXPECT_EQ(design.bear_layer.n_value, -7);
}

// The action points are passed over but for their counts, which the soil-layer counts agree with.
TEST(ConditionFiles, TheActionPointLinesArePassedOverButForTheirCounts) {
    calc_files_test::InFolder f;
    std::map<int, std::string> replace;
    for (int line = 43; line <= 56; ++line)
        if (line != 43 && line != 50) replace[line] = "not,numbers,at,all";
    read_from(f, conditions_lines(replace));
    // The quay item just before the block and the body dimension just after it show that the
    // skipped block still counts all fourteen of its lines.
    EXPECT_EQ(design.quay_ref.tail_code, iv(42));
    EXPECT_EQ(design.body_dim[kova::kBodyRefX], dv(57));
}

TEST(ConditionFiles, TextsAreClippedToTheirRoomsOnCharacterBoundariesAndKeepTheirBlanks) {
    calc_files_test::InFolder f;
    // 94 single bytes and a double-byte character do not fit 95 bytes: the character is left out.
    std::string title = std::string(94, 'T') + "題";
    std::string long_name = "あいうえおかきくけこさしすせそ";  // 30 bytes
    // A project name of 64 blanks keeps 63 of them, so blanks are not trimmed and the name holds
    // no more than 63 bytes.
    std::string blanks64(64, ' ');
    read_from(f, conditions_lines({{2, title}, {5, blanks64}, {157, long_name}, {162, "     "}}));
    EXPECT_EQ(std::string(design.file_title), std::string(94, 'T'));
    EXPECT_EQ(std::string(design.project_name), std::string(63, ' '));
    // Eleven two-byte characters fill 22 bytes. A twelfth would need 24, beyond the 23-byte room,
    // so it is dropped whole.
    EXPECT_EQ(std::string(design.ext_force[kNormalCase][0].name),
              cp932("あいうえおかきくけこさ"));  // 22 of 23 bytes
    EXPECT_EQ(std::string(design.ext_force[kNormalCase][1].name), "     ");
    EXPECT_EQ(design.ext_force[kNormalCase][0].v, dv(158));
}

TEST(ConditionFiles, ALineLongerThanTheEngineBufferIsReadWholeAndTheNextLinesStayInStep) {
    calc_files_test::InFolder f;
    std::string long_title;
    for (int i = 0; i < 100; ++i) long_title += "長";  // 200 bytes
    long_title += std::string(100, 'x');               // 300 bytes in all
    read_from(f, conditions_lines({{2, long_title}, {5, std::string(300, 'p')}}));
    std::string expected;
    for (int i = 0; i < 47; ++i) expected += "長";
    // Forty-seven characters take 94 bytes; a forty-eighth would need 96 of the 95-byte room.
    EXPECT_EQ(std::string(design.file_title), cp932(expected));  // 94 bytes: a 48th character would split
    EXPECT_EQ(std::string(design.project_name), std::string(63, 'p'));
    EXPECT_EQ(design.run_date[0], iv(3, 1));
    EXPECT_EQ(design.seismic_sw, option_value(6));
    EXPECT_EQ(design.dyn_water[kDynWaterElevation], dv(521));
}

TEST(ConditionFiles, LinesEndedByLineFeedAloneAndALastLineWithoutEndAreRead) {
    calc_files_test::InFolder f;
    std::string bytes;
    std::vector<std::string> lines = conditions_lines();
    // The lines are joined by LF alone and the last line gets no end. Both files are written
    // directly with put rather than through put_calc_files.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += cp932(lines[i]);
        if (i + 1 < lines.size()) bytes += "\n";
    }
    f.put("KOVAJKN.CAL", bytes);
    f.put("DUZ_DAT.CST", cp932_lines(custom_lines()));
    read_condition_files();
    EXPECT_STREQ(design.file_title.c_str(), cp932("題名 title").c_str());
    EXPECT_EQ(design.dyn_water[kDynWaterElevation], dv(521));
}

// The CRs before an LF are the line's end, however many: a text holds none of them, and a number line
// reads as its numbers.
TEST(ConditionFiles, LinesEndedByTwoCrsBeforeTheirLineFeedAreRead) {
    calc_files_test::InFolder f;
    std::string conditions;
    // Every line of both files ends with CR CR LF. File_ver 13 and the unchanged texts show that
    // neither CR stays in a text or spoils a number.
    for (const std::string& line : conditions_lines()) conditions += cp932(line) + "\r\r\n";
    std::string custom;
    for (const std::string& line : custom_lines()) custom += cp932(line) + "\r\r\n";
    f.put("KOVAJKN.CAL", conditions);
    f.put("DUZ_DAT.CST", custom);
    read_condition_files();
    EXPECT_EQ(design.file_ver, 13);
    EXPECT_STREQ(design.file_title.c_str(), cp932("題名 title").c_str());
    EXPECT_STREQ(design.project_name.c_str(), cp932("業務名称").c_str());
    expect_items_of_version_13_lines();
}

// "<file> の内容が正しくありません。" with the line, as a shell run shows the box.
std::string damaged_box(const char* file, int line) {
    // The expected box starts with "error: ". The "\\n" in the literal is a backslash followed by
    // n, not a line break, and the line number sits between full-width parentheses.
    return std::string("error: ") + file + " の内容が正しくありません。\\n（" + std::to_string(line) +
           " 行目）";
}

// One damaged line: what labels the case in failure messages, and text replaces the 1-based line
// of the conditions file.
struct DamagedCase {
    const char* what;
    int line;
    std::string text;
};

class ConditionFilesFailure : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ConditionFilesFailure, ADamagedLineEndsTheEngineNamingTheFileAndTheLine) {
    calc_files_test::InFolder f;
    // Only the named line differs from the kit's file, so the refusal can come from that line
    // alone and must name it.
    put_calc_files(f, conditions_lines({{GetParam().line, GetParam().text}}), custom_lines(), "");
    EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
              damaged_box("条件設定ファイル (KOVAJKN.CAL)", GetParam().line))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ConditionFilesFailure,
    ::testing::Values(
        DamagedCase{"ground points", 69, "81"}, DamagedCase{"embankment layers", 70, "4"},
        DamagedCase{"strips", 71, "6"}, DamagedCase{"sea layers", 72, "16"},
        DamagedCase{"land layers", 73, "16"}, DamagedCase{"normal forces", 74, "4"},
        // a soil-layer count that is not one less than the action points of its side
        DamagedCase{"sea layers one short of the action points", 72, "13"},
        DamagedCase{"land layers one beyond the action points", 73, "15"},
        DamagedCase{"an action-point count beyond its array", 43, "16"},
        DamagedCase{"an action-point count that is no number", 50, "x"},
        DamagedCase{"seismic forces", 75, "4"}, DamagedCase{"upper dimension points", 487, "51,0"},
        DamagedCase{"lower dimension points", 487, "0,51"},
        // a negative count would index before the array
        DamagedCase{"negative ground points", 69, "-1"}, DamagedCase{"negative forces", 74, "-1"},
        DamagedCase{"sea layers below -1", 72, "-2"}, DamagedCase{"negative dimension points", 487, "0,-3"},
        // options outside the values they may take
        DamagedCase{"shape 4", 7, "4"}, DamagedCase{"shape 5", 7, "5"}, DamagedCase{"shape -1", 7, "-1"},
        DamagedCase{"seismic switch", 6, "3"}, DamagedCase{"clay formula", 12, "2"},
        DamagedCase{"apparent seismic method", 21, "4"}, DamagedCase{"clay zone method", 25, "-1"},
        DamagedCase{"liquefaction option", 35, "3"}, DamagedCase{"bearing ground", 143, "2"},
        DamagedCase{"friction coefficient option", 153, "2"}, DamagedCase{"body form", 155, "7"},
        DamagedCase{"clay flag", 187 + 4, "2"}, DamagedCase{"liquefied flag", 337 + 8, "-1"},
        // lines that do not read as their numbers
        DamagedCase{"text for numbers", 9, "abc"}, DamagedCase{"one of two numbers", 13, "1.5"},
        DamagedCase{"a further number", 10, "1,2"}, DamagedCase{"rubbish after the number", 10, "4.25xyz"},
        DamagedCase{"a blank before the comma", 14, "2.5 ,3.5"}, DamagedCase{"an empty item", 9, "1,,3"},
        DamagedCase{"a decimal for a whole number", 146, "2.5"}, DamagedCase{"an empty number line", 520, ""},
        // numbers that are not finite
        DamagedCase{"nan", 9, "nan,0,0"}, DamagedCase{"infinity", 152, "inf"},
        DamagedCase{"overflow", 11, "1e999"}, DamagedCase{"negative infinity", 15, "-INF,1"},
        // a NUL ends no number; a whole number beyond the 16-bit range is no number of these files
        DamagedCase{"a NUL inside a number", 10, std::string("10\0.1", 5)},
        DamagedCase{"a NUL after a number", 146, std::string("3\0", 2)},
        DamagedCase{"a NUL before the second number", 13, std::string("1.2,") + '\0' + "1"},
        DamagedCase{"a NUL in the version", 1, std::string("*13\0", 4)},
        DamagedCase{"the seismic switch 2 + 2^32", 6, "4294967298"},
        DamagedCase{"a N value 2^15", 146, "32768"},
        DamagedCase{"a ground point number -2^15 - 1", 84, "-32769,0,0,0,0"},
        DamagedCase{"a version 2^32 + 13", 1, "*4294967309"},
        DamagedCase{"a date beyond 64 bits", 3, "99999999999999999999,1,1"},
        // forms the windowed program refuses as well: one file, one reading
        DamagedCase{"a whole number with a zero fraction", 6, "2.0"},
        DamagedCase{"a whole number in exponent form", 6, "2E0"},
        DamagedCase{"an exponent marked D", 10, "1.01D1"},
        DamagedCase{"a number that underflows to zero", 10, "1e-400"},
        DamagedCase{"a version with text after it", 1, "*13abc"},
        DamagedCase{"a version without number", 1, "*"},
        DamagedCase{"a version with a further item", 1, "*13,0"},
        DamagedCase{"a version of two numbers", 1, "*1 3"}));

// A value no design holds, refused at its line; and the values at the edge, which stand: a safety
// factor of 0 (an empty field's, and one that earlier versions saved where the design does not use it)
// and a number of 1e100. The kit's file has three embankment layers, fourteen sea layers and fourteen
// land layers (layer 15 of each side is unused).
TEST(ConditionFilesImpossibleValue, ANegativeSafetyFactorOrUnitWeightOrANumberBeyondAnyDesignIsRefused) {
    // Each case pairs one replaced line with whether the read must be refused, so values just
    // inside and just outside a limit are checked side by side.
    struct Case {
        const char* what;
        int line;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {"water unit weight", 10, "-1.23e29", true},
        {"water unit weight 0", 10, "0", false},
        {"sliding safety factor, normal", 13, "-1.2e29,1", true},
        {"overturning safety factor 0, seismic", 14, "1.2,0", false},
        {"pull-out safety factors 0", 16, "0,0", false},
        {"bearing safety factor just below 0", 15, "3,-1e-9", true},
        {"allowable stress beyond any design", 17, "1e101,100", true},
        {"sliding safety factor beyond any design", 13, "1.2,-1.0000001e100", true},
        {"sliding safety factor of 1e100", 13, "1e100,1", false},
        {"a tide level beyond any design", 9, "1,2,1e101", true},
        {"unused land layer 15, beyond any design", 337 + 140 + 3, "1e300", true},
        {"embankment unit weight in air, layer 3", 82, "18,18,-0.001", true},
        {"embankment unit weight under water 0", 83, "0,0,0", false},
        {"bearing layer", 144, "-2", true},
        {"sea layer 1, in air", 189, "-18", true},
        {"sea layer 14, under water", 187 + 130 + 3, "-10", true},
        {"unused sea layer 15, under water", 187 + 140 + 3, "-10", false},
        {"land layer 14, mud unit weight", 337 + 130 + 9, "-1", true},
        {"unused land layer 15", 337 + 140 + 2, "-18", false},
        {"cohesion datum, no unit weight", 11, "-1e29", false},
    };
    // Each case gets a fresh folder. Refused cases must end in the box naming their line; the rest
    // only have to be read without failing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc_files_test::InFolder f;
        put_calc_files(f, conditions_lines({{c.line, c.text}}), custom_lines(), "");
        if (c.refused) {
            EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                      damaged_box("条件設定ファイル (KOVAJKN.CAL)", c.line))
                << c.what;
        } else {
            read_condition_files();
        }
    }
}

TEST(ConditionFiles, TheVersionIsOneWholeNumberWithBlanksAroundIt) {
    // Leading zeros, a blank or tab after the star, a plus sign and trailing blanks or a tab all
    // give 13, and the rest of the file then reads as version 13.
    for (const char* version : {"*000013", "* 13", "*+13\t", "*\t013 "}) {
        calc_files_test::InFolder f;
        read_from(f, conditions_lines({{1, version}}));
        EXPECT_EQ(design.file_ver, 13) << version;
        expect_items_of_version_13_lines();
    }
}

TEST(ConditionFilesDamagedFailure, ALineAfterTheLastIsDamage) {
    calc_files_test::InFolder f;
    std::vector<std::string> lines = conditions_lines();
    lines.push_back(lines.back());
    put_calc_files(f, lines, custom_lines(), "");
    EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
              damaged_box("条件設定ファイル (KOVAJKN.CAL)", 522));
}

TEST(ConditionFilesDamagedFailure, AFileThatEndsEarlyOrHasALineWithoutEndIsDamagedAtThatLine) {
    {
        calc_files_test::InFolder f;  // an empty file lacks its first line, as the window names it
        put_calc_files(f, {}, custom_lines(), "");
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                  damaged_box("条件設定ファイル (KOVAJKN.CAL)", 1));
    }
    {
        calc_files_test::InFolder f;
        std::vector<std::string> lines = conditions_lines();
        lines.resize(300);  // the file ends in the middle of the soil layers
        put_calc_files(f, lines, custom_lines(), "");
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                  damaged_box("条件設定ファイル (KOVAJKN.CAL)", 301));
    }
    {
        calc_files_test::InFolder
            f;  // line 60 missing: the embankment count on line 70 is then the strip count 5
        std::vector<std::string> lines = conditions_lines();
        lines.erase(lines.begin() + 59);
        put_calc_files(f, lines, custom_lines(), "");
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                  damaged_box("条件設定ファイル (KOVAJKN.CAL)", 70));
    }
    {
        calc_files_test::InFolder
            f;  // a line of 64 KiB and more is no line of these files, and is not read to its end
        std::vector<std::string> lines = conditions_lines({{2, std::string(70000, 'x')}});
        put_calc_files(f, lines, custom_lines(), "");
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                  damaged_box("条件設定ファイル (KOVAJKN.CAL)", 2));
    }
}

TEST(ConditionFilesDamagedFailure, CustomDataOutsideTheirValuesAreDamaged) {
    const std::pair<int, std::string> cases[] = {{6, "4"},
                                                 {7, "3"},
                                                 {8, "-1"},
                                                 {9, "2"},
                                                 {10, "2"},
                                                 {11, "2"},
                                                 {13, "2"},
                                                 {14, "2"},
                                                 {12, "nan"},
                                                 {2, "30"},
                                                 {3, std::string("0.") + '\0' + "5"},
                                                 {4, std::string("0\0.5", 4)},
                                                 {14, std::string("0") + '\0' + "1"},
                                                 {13, "4294967296"}};
    for (const auto& [line, text] : cases) {
        calc_files_test::InFolder f;
        std::vector<std::string> custom = custom_lines();
        // The case's line is 1-based, so it replaces element line - 1.
        custom[static_cast<std::size_t>(line - 1)] = text;
        put_calc_files(f, conditions_lines(), custom, "");
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).box(),
                  damaged_box("カスタムデータ (DUZ_DAT.CST)", line))
            << line;
    }
}

TEST(ConditionFilesMissingFailure, AMissingFileShowsItsBoxWithOkAndNoIconAndEndsWithOne) {
    struct Missing {
        bool conditions;
        const char* text;
    };
    const Missing cases[] = {
        {true,
         "条件設定ファイル (KOVAJKN.CAL) "
         "が見つかりません。\\nインストールが正常に行われていない可能性があります。"},
        {false,
         "カスタムデータ (DUZ_DAT.CST) "
         "が見つかりません。\\nインストールが正常に行われていない可能性があります。"},
    };
    for (const Missing& m : cases) {
        calc_files_test::InFolder f;
        // With conditions set, the folder stays empty so KOVAJKN.CAL is the missing file.
        // Otherwise only that file is written and DUZ_DAT.CST is missing.
        if (!m.conditions) f.put("KOVAJKN.CAL", cp932_lines(conditions_lines()));
        // The box ends with the path of the folder that was searched.
        EXPECT_EQ(
            failure_of([&] { read_condition_files(); }).box(),
            std::string("error: ") + m.text + "\\n（探したフォルダ: " + f.folder().path().string() + "）");
        // A second read of the same folder fails again, and its box style is MB_OK alone.
        EXPECT_EQ(failure_of([&] { read_condition_files(); }).style, kova::MB_OK);
    }
}

struct CustomCase {
    const char* what;
    std::vector<std::string> lines;
    bool last_without_end;
    int backfill;
    int passive;
};

class CustomData : public ::testing::TestWithParam<CustomCase> {};

TEST_P(CustomData, TheFourteenthLineIsOneWhenMissingOrOverruledByTheBackfill) {
    const CustomCase& c = GetParam();
    calc_files_test::InFolder f;
    std::string bytes = cp932_lines(c.lines);
    // Cutting the final two bytes leaves the last line without its end.
    if (c.last_without_end) bytes.resize(bytes.size() - 2);
    // The conditions file is the kit's unchanged one, so only the custom file varies.
    f.put("KOVAJKN.CAL", cp932_lines(conditions_lines()));
    f.put("DUZ_DAT.CST", bytes);
    read_condition_files();
    EXPECT_EQ(design.cst_value.BackfillVerticalOption, c.backfill);
    EXPECT_EQ(design.cst_value.PassiveVerticalOption, c.passive);
}

std::vector<std::string> custom_with(int backfill, const char* passive) {
    std::vector<std::string> lines = custom_lines();
    lines[12] = std::to_string(backfill);
    if (passive) {
        lines[13] = passive;
    } else {
        lines.pop_back();
    }
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Line14, CustomData,
    ::testing::Values(CustomCase{"fourteen lines", custom_with(0, "0"), false, 0, 0},
                      CustomCase{"thirteen lines", custom_with(0, nullptr), false, 0, 1},
                      CustomCase{"thirteenth unended", custom_with(0, nullptr), true, 0, 1},
                      // a last line counts with or without its end, as the windowed program reads it
                      CustomCase{"fourteenth unended", custom_with(0, "0"), true, 0, 0},
                      CustomCase{"fourteenth unended as 1", custom_with(0, "1"), true, 0, 1},
                      CustomCase{"fourteenth unended, backfill not considered", custom_with(1, "0"), true, 1,
                                 1},
                      CustomCase{"backfill not considered", custom_with(1, "0"), false, 1, 1}));

// The factors the check pages print with the digits they hold are read as printed, rounded to six
// decimals where a file holds more; a factor of six decimals or fewer and every other number as held.
TEST(ConditionFiles, TheFactorsOfTheChecksAreReadAsTheirPagesPrintThem) {
    calc_files_test::InFolder f;
    std::vector<std::string> custom = custom_lines();
    custom[3] = "0.5000146";  // K0
    read_from(f,
              conditions_lines({{13, "1.2000004,0.9999996"},
                                {14, "1.234567,1.1"},
                                {15, "0.3000004,1.5000004"},
                                {16, "1.23456789,0.0000004"},
                                {144, "18.0000004"},
                                {145, "0.4999996"},
                                {148, "30.0000004"},
                                {154, "0.6000004"}}),
              custom);
    EXPECT_EQ(design.safety_fs[kNormalCase][kFsSliding], 1.2);
    EXPECT_EQ(design.safety_fs[kSeismicCase][kFsSliding], 1.0);
    EXPECT_EQ(design.safety_fs[kNormalCase][kFsOverturning], 1.234567);
    EXPECT_EQ(design.safety_fs[kSeismicCase][kFsOverturning], 1.1);
    EXPECT_EQ(design.safety_fs[kNormalCase][kFsBearing], 0.3);
    EXPECT_EQ(design.safety_fs[kSeismicCase][kFsBearing], 1.5);
    EXPECT_EQ(design.safety_fs[kNormalCase][kFsPullOut], 1.234568);
    EXPECT_EQ(design.safety_fs[kSeismicCase][kFsPullOut], 0.0);  // printed 0.000000: no requirement
    EXPECT_EQ(design.bear_layer.beta, 0.5);
    EXPECT_EQ(design.bear_layer.mu, 0.6);
    EXPECT_EQ(design.cst_value.RestPressureCoefficient, 0.500015);
    EXPECT_EQ(design.bear_layer.gamma, 18.0000004);
    EXPECT_EQ(design.bear_layer.phi, 30.0000004);
}

TEST(ConditionFiles, CustomDataLandUnderTheirNames) {
    calc_files_test::InFolder f;
    read_from(f, conditions_lines(),
              {"15.5", "30,25.25", "0.5", "0.625", "2.75", "3", "2", "1", "1", "1", "0", "0.125", "0", "1"});
    EXPECT_EQ(design.cst_value.WallFrictionAngle, 15.5);
    EXPECT_EQ(design.cst_value.ClayCollapseAngle[kNormalCase], 30.0);
    EXPECT_EQ(design.cst_value.ClayCollapseAngle[kSeismicCase], 25.25);
    EXPECT_EQ(design.cst_value.ConsolidationCoefficient, 0.5);
    EXPECT_EQ(design.cst_value.RestPressureCoefficient, 0.625);
    EXPECT_EQ(design.cst_value.GroundDummyLength, 2.75);
    EXPECT_EQ(design.cst_value.ClayNegativeRootOption, 3);
    EXPECT_EQ(design.cst_value.ToeRestraintOption, 2);
    EXPECT_EQ(design.cst_value.SurchargeLoadMethod, 1);
    EXPECT_EQ(design.cst_value.SeismicRoundingMethod, 1);
    EXPECT_EQ(design.cst_value.NikenResidualWaterOption, 1);
    EXPECT_EQ(design.cst_value.NikenFrontWaterOption, 0);
    EXPECT_EQ(design.cst_value.PullOutPitch, 0.125);
    EXPECT_EQ(design.cst_value.BackfillVerticalOption, 0);
    EXPECT_EQ(design.cst_value.PassiveVerticalOption, 1);
}

}  // namespace

namespace {

// A value the formulas cannot carry is named by the file and line it was read from, as the layouts
// place it: the version-13 lines, with the fourteen action-point lines counted though passed over.
TEST(ConditionFilesDamagedFailure, AValueTheFormulasCannotCarryIsNamedByItsFileAndLine) {
    calc_files_test::InFolder f;
    // Reading the kit's files first fills design, whose items refuse_input_value then traces back
    // to the file and line they came from.
    read_from(f, conditions_lines());
    const struct {
        const void* item;
        const char* file;
        long line;
    } cases[] = {
        {&design.run_date[2], "条件設定ファイル (KOVAJKN.CAL)", 3},
        {&design.tide_level[kRwl], "条件設定ファイル (KOVAJKN.CAL)", 9},
        {&design.body_dim[0], "条件設定ファイル (KOVAJKN.CAL)", 57},
        {&design.check_pt[kova::kNormalCase][kova::kCheckX], "条件設定ファイル (KOVAJKN.CAL)", 508},
        {&design.check_pt[kova::kSeismicCase][kova::kCheckImportedAngle], "条件設定ファイル (KOVAJKN.CAL)",
         519},
        {&design.dyn_water[kDynWaterElevation], "条件設定ファイル (KOVAJKN.CAL)", 521},
        {&design.cst_value.ClayCollapseAngle[1], "カスタムデータ (DUZ_DAT.CST)", 2},
        {&design.cst_value.ConsolidationCoefficient, "カスタムデータ (DUZ_DAT.CST)", 3},
        {&design.cst_value.PassiveVerticalOption, "カスタムデータ (DUZ_DAT.CST)", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(failure_of([&] { refuse_input_value(c.item); }).box(), damaged_box(c.file, c.line));
    }

    // When a value written is not finite, the input far beyond any design quantity is the one named: the
    // largest of them, in either file; without one, the output and its quantity are named.
    EXPECT_EQ(input_beyond_any_design(), nullptr);
    // With only kit values, nothing is beyond any design, so a non-finite output is named by its
    // own quantity.
    EXPECT_EQ(failure_of([] { finite_output(-HUGE_VAL, "level"); }).box(), "error: level が計算できません。");
    // 1e150 in the custom file is now the only value beyond any design, so it is the one returned.
    design.cst_value.PullOutPitch = 1e150;
    EXPECT_EQ(input_beyond_any_design(), &design.cst_value.PullOutPitch);
    // -1e200 has the larger magnitude of the two, so it is chosen over the pitch: the choice goes
    // by size, not by file.
    design.tide_level[kRwl] = -1e200;
    EXPECT_EQ(input_beyond_any_design(), &design.tide_level[kRwl]);
    EXPECT_EQ(failure_of([] { refuse_non_finite_output("DM003KAT.PDT"); }).box(),
              damaged_box("条件設定ファイル (KOVAJKN.CAL)", 9));
    // A positive infinity from finite_output is likewise blamed on the same input's line.
    EXPECT_EQ(failure_of([] { finite_output(HUGE_VAL, "level"); }).box(),
              damaged_box("条件設定ファイル (KOVAJKN.CAL)", 9));
}

}  // namespace
