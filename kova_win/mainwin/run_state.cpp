#include "kova_win/mainwin/run_state.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "kova_win/design/design_text_io.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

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
    // The file holds one engine's name: only its first line is read, so that a huge file left in its
    // place costs no more than a sound one. Anything after that line makes it damaged.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(open_regular_file(file.c_str()), &std::fclose);
    if (!in) return stop;
    LineReader reader(in.get());
    std::string line;
    if (!reader.next(line) || std::fgetc(in.get()) != EOF || std::ferror(in.get())) return stop;
    for (std::size_t i = 0; i < kCalculationChain.size(); ++i) {
        if (line == kCalculationChain[i]) {
            stop.engine = kCalculationChain[i];
            stop.position = static_cast<int>(i);
        }
    }
    return stop;
}

std::string RunStopText(const RunStop& stop) {
    if (stop.engine.empty()) return "前回の計算は途中で中断しました。";
    return "前回の計算は " + stop.engine + " で中断しました。";
}

}  // namespace kova
