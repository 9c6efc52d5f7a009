#pragma once
// Whether the last calculation run went through all eight engines. Before an engine starts, the run names
// it in "CAL_STOP.DAT" in the program folder; once the last engine has finished, the file is deleted. A
// file left behind means that the run stopped at the engine it names: an exit code 1, an engine that
// could not be started or did not end normally, or a window closed during the run. Like the results, the
// file is deleted before every run and when a design is created or opened or the program starts, so it
// always speaks of the results in the folder.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace kova {

inline constexpr const char* kRunStateFile = "CAL_STOP.DAT";

// The engines of a run, in their order.
inline constexpr std::array<const char*, 8> kCalculationChain = {"ZUMELTO", "WIRANDO", "TOMBARI", "FENTOLA",
                                                                 "HEMIRON", "SELUVOT", "DORIVEX", "QUESTAL"};

// Names the engine about to start; false when the file cannot be written.
bool MarkEngineStarting(const std::filesystem::path& folder, const char* engine);
// The chain went through: no stop to remember.
void MarkChainFinished(const std::filesystem::path& folder);

struct RunStop {
    // The engine the run stopped at (one of the eight); empty when the file does not name one (damaged).
    std::string engine;
    // Position of that engine in the chain (0 ZUMELTO .. 7 QUESTAL); 0 when unknown, so that every
    // engine counts as not reached.
    int position = 0;
};

// The stop of the last run, or nothing when it went through (or there was none).
std::optional<RunStop> LastRunStop(const std::filesystem::path& folder);

// "前回の計算は <engine> で中断しました。" (an unknown engine: "前回の計算は途中で中断しました。").
std::string RunStopText(const RunStop& stop);

}  // namespace kova
