/*
 * Reads the four sandy-ground chart files and reports the first failure in a box. ReadPhiChartFile
 * drops blank lines, hands the rest to a FieldReader that gives items in order, and parses into a
 * separate chart. The caller's chart is assigned only after the whole file was read, and emptied
 * on refusal. LoadPhiCharts reads in φ order and stops at the first missing or refused file.
 */
#include "kova_win/eccentric/phi_chart.h"

#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_text_io.h"

namespace kova {
namespace {

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

bool read_items(FieldReader& in, PhiChart& chart) {
    int count = 0;
    // Counts are bounded before use, so curves[i], x[j] and y[j] stay inside their arrays.
    if (!in.integer(count) || count < 2 || count > kMaxChartCurves) return false;
    chart.curve_count = count;
    for (int i = 0; i < count; ++i) {
        ChartCurve& c = chart.curves[i];
        if (!in.number(c.N) || !in.integer(c.point_count) || c.point_count < 2 ||
            c.point_count > kMaxCurvePoints || !in.number(c.label_x) || !in.number(c.label_y))
            return false;
        for (int j = 0; j < c.point_count; ++j)
            if (!in.number(c.x[j]) || !in.number(c.y[j])) return false;
    }
    return true;
}

}  // namespace

ChartFileStatus ReadPhiChartFile(const std::filesystem::path& file, PhiChart& chart) {
    std::error_code ec;
    // An error while testing for the file counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return ChartFileStatus::kMissing;
    std::vector<std::string> lines;
    // On the heap: a chart holds 25 curves of 2 × 125 doubles, about 50 KB.
    auto read = std::make_unique<PhiChart>();
    bool ok = read_file_lines(file, lines);
    if (ok) {
        std::erase_if(lines, blank);
        FieldReader in(std::move(lines));
        ok = read_items(in, *read);
    }
    if (!ok) {
        chart = PhiChart{};
        return ChartFileStatus::kRefused;
    }
    chart = *read;
    return ChartFileStatus::kRead;
}

std::string MissingChartText(const char* name) {
    return std::string("--- ERROR ---\n\r\n\rデータファイル") + name + "が開けません!\n\r";
}

ChartFileStatus LoadPhiCharts(const std::filesystem::path& folder, PhiChartTable& table, UserPrompt& prompt) {
    for (int phi = 0; phi < kPhiCharts; ++phi) {
        const char* name = kPhiChartFiles[phi];
        const ChartFileStatus status = ReadPhiChartFile(folder / name, table[phi]);
        if (status == ChartFileStatus::kMissing) {
            // A missing chart gets the error icon, a refused one the exclamation icon.
            prompt.show(MissingChartText(name), kApplicationTitle, MB_OK | MB_ICONERROR);
            return status;
        }
        if (status == ChartFileStatus::kRefused) {
            prompt.show(std::string("ﾃﾞｰﾀﾌｧｲﾙ(") + name +
                            ")が読み込み出来ません。\n曲線は2～25本、各曲線の点は2～125点とし、"
                            "すべて数値で記述して下さい。",
                        kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            return status;
        }
    }
    return ChartFileStatus::kRead;
}

}  // namespace kova
