#pragma once
// Test kit for engine programs: a fresh temporary folder holding fixture files, a run of the program
// there with a fixed clock and a fixed answer to Yes/No boxes, and the exit code, output and message
// boxes it left.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kova::test {

// Absolute path of a program in the program folder of the build tree.
std::filesystem::path program_path(std::string_view name);

// UTF-8 lines joined with CR LF (a last CR LF included) and converted to code page 932.
std::string cp932_lines(const std::vector<std::string>& utf8_lines);
// UTF-8 text converted to code page 932.
std::string cp932(std::string_view utf8);

// A temporary folder, removed with the object.
class EngineFolder {
  public:
    EngineFolder();
    ~EngineFolder();
    EngineFolder(const EngineFolder&) = delete;
    EngineFolder& operator=(const EngineFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void put(const std::string& name, std::string_view bytes) const;
    // Copies a fixture file into the folder under its own name (or the name given).
    void copy_in(const std::filesystem::path& source, const std::string& name = {}) const;
    bool exists(const std::string& name) const;
    std::string read(const std::string& name) const;  // bytes; empty when missing

  private:
    std::filesystem::path path_;
};

// Makes a folder the current folder for the life of the object: engine routines open bare file names.
class CurrentFolder {
  public:
    explicit CurrentFolder(const EngineFolder& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path before_;
};

// A fresh temporary folder as the current folder, for the life of the object.
class InFolder {
  public:
    const EngineFolder& folder() const { return folder_; }

  private:
    EngineFolder folder_;
    CurrentFolder current_{folder_};
};

struct MessageBoxSeen {
    std::string caption;  // UTF-8
    std::string text;     // UTF-8, line breaks as "\n"
};

struct EngineRun {
    int exit_code = -1;  // -1 when the program did not exit normally (a signal)
    std::string out;     // standard output, bytes
    std::string err;     // standard error, bytes
    std::vector<MessageBoxSeen> boxes;
};

struct RunOptions {
    std::string source_date_epoch = "1143187200";  // 2006-03-24 08:00:00 UTC
    std::string message_answer;                    // "yes", "no" or empty (unset)
    bool message_pipe = false;                     // KOVA_MESSAGE_PIPE=1
    std::string input;                             // standard input
    std::vector<std::string> args;
    std::map<std::string, std::string> extra_env;
    int timeout_seconds = 120;
    // The size no file of the run may grow beyond (the captured streams too), 0 for none: a write past
    // it fails as on a full disk, whoever runs the tests.
    std::uint64_t file_size_limit = 0;
    // Run as the unprivileged user of restricted_run.h when the tests run as root, so that a file's
    // permissions bind the engine (hand the folder over first).
    bool unprivileged = false;
};

EngineRun run_engine(const std::filesystem::path& program, const EngineFolder& folder,
                     const RunOptions& options = {});

// Byte-for-byte comparison with a readable account of the first difference.
::testing::AssertionResult same_bytes(std::string_view actual, std::string_view expected);

}  // namespace kova::test
