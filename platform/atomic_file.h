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
    // Removes the temporary file.
    void abandon();

    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
};

}  // namespace kova
