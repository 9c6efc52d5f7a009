#include "tests/engines/dorivex/fixture_files.h"

#include "tests/engine_kit/test_bytes.h"
#include "tests/engines/common/calc_files_test_kit.h"

using kova::test::cp932_lines;

namespace {
constexpr int kConditionsLines = 521;

std::string repeated(const char* value, int count) {
    std::string line;
    for (int i = 0; i < count; ++i) line += (i ? "," : "") + std::string(value);
    return line;
}
}  // namespace

// Every number of every line 0, as many numbers as the line holds.
ConditionsFixture::ConditionsFixture() : lines_(kConditionsLines, "0") {
    for (int line = 1; line <= kConditionsLines; ++line) {
        calc_files_test::LineShape shape = calc_files_test::conditions_line_shape(line);
        if (shape.kind != 'T') set(line, repeated("0", shape.count));
    }
    set(1, "*000013");
    set(2, "untitled");
    set(5, "");
}

void ConditionsFixture::set(int line, const std::string& text) {
    lines_.at(line - 1) = text;
}

std::string ConditionsFixture::bytes() const {
    return cp932_lines(lines_);
}

std::string custom_data_file(int backfill_vertical, int passive_vertical) {
    std::vector<std::string> lines(14, "0");
    lines[1] = "0,0";  // the failure angles of both cases
    lines[12] = std::to_string(backfill_vertical);
    lines[13] = std::to_string(passive_vertical);
    return cp932_lines(lines);
}

std::string empty_block_file() {
    std::vector<std::string> lines = {"0", "0"};
    for (int slot = 0; slot < 20; ++slot) {
        for (const char* l : {"-1", "0", "0", "                ", "0", "0", "0"}) lines.push_back(l);
        lines.push_back(repeated("0", 6));
        lines.push_back("0,0");
        lines.push_back("0,0");
        lines.push_back("0");
        lines.push_back("0");
        for (int axis = 0; axis < 2; ++axis) {
            for (int l = 0; l < 11; ++l) lines.push_back(repeated("0", 10));
            lines.push_back(repeated("0", 8));
        }
        lines.push_back("0,0,0");
    }
    lines.push_back(repeated("0", 20));
    lines.push_back("0");
    return cp932_lines(lines);
}

void put_run_files(const kova::test::EngineFolder& folder, const ConditionsFixture& conditions,
                   const std::string& custom_data, const ResultantsSecondStage& stage) {
    folder.put("KOVAJKN.CAL", conditions.bytes());
    folder.put("DUZ_DAT.CST", custom_data);
    folder.put("KOVABLK.CAL", empty_block_file());
    folder.put("CAL_ANS.DAT", kova::test::record_bytes(stage));
}
