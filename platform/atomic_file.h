#pragma once
// A file written through a temporary file in the same folder and renamed over the target only when it
// is complete: a failed save never empties or shortens the old file.

#include <cstdio>
#include <filesystem>

namespace kova {

class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // abandons an uncommitted file
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; false when the folder cannot take it.
    bool open();
    std::FILE* file() const { return file_; }
    // Flushes, syncs and renames over the target; false (and the target untouched) on any failure.
    bool commit();
    // commit in two steps: finish flushes, syncs and closes the temporary file (false when it could not
    // be completely written); replace renames it over the target.
    bool finish();
    bool replace();
    // Removes the temporary file.
    void abandon();

    const std::filesystem::path& target() const { return target_; }

  private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool finished_ = false;
};

// Two files that belong together (a project's pair): both are written completely before either replaces
// its old file, and when either cannot be, both old files stay as they were. Returns 0 when both are in
// place, else 1 or 2 for the file that failed.
int commit_pair(AtomicFile& first, AtomicFile& second);

}  // namespace kova
