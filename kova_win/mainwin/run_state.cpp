#include "kova_win/mainwin/run_state.h"

#include <system_error>
#include <vector>

#include "kova_win/design/design_text_io.h"

namespace kova {

bool MarkEngineStarting(const std::filesystem::path& folder, const char* engine) {
    return write_lines_atomically(folder / kRunStateFile, {engine});
}

void MarkChainFinished(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove(folder / kRunStateFile, ec);
}

std::optional<RunStop> LastRunStop(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kRunStateFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return std::nullopt;
    RunStop stop;
    std::vector<std::string> lines;
    if (read_file_lines(file, lines) && lines.size() == 1) {
        for (std::size_t i = 0; i < kCalculationChain.size(); ++i) {
            if (lines[0] == kCalculationChain[i]) {
                stop.engine = kCalculationChain[i];
                stop.position = static_cast<int>(i);
            }
        }
    }
    return stop;
}

std::string RunStopText(const RunStop& stop) {
    if (stop.engine.empty()) return "前回の計算は途中で中断しました。";
    return "前回の計算は " + stop.engine + " で中断しました。";
}

}  // namespace kova
