#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kova {
namespace {

// "." + the file's name + suffix, a name beside the file that listings pass over. Built by appending:
// the concatenating operator draws a false alarm from the optimiser of this compiler.
std::string hidden_name(const std::filesystem::path& file, const char* suffix) {
    std::string name = ".";
    name += file.filename().string();
    name += suffix;
    return name;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    abandon();
}

bool AtomicFile::open() {
    abandon();
    std::filesystem::path dir = target_.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / hidden_name(target_, ".tmpXXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        unlink(pattern.c_str());
        return false;
    }
    temp_ = pattern;
    return true;
}

bool AtomicFile::finish() {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && fsync(fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) abandon();
    finished_ = ok;
    return ok;
}

bool AtomicFile::replace() {
    if (!finished_) return false;
    finished_ = false;
    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (stat(target_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    // A file that keeps the default permissions of a temporary file is still complete.
    (void)!chmod(temp_.c_str(), mode);
    bool ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

bool AtomicFile::commit() {
    return finish() && replace();
}

namespace {

// A copy of the file beside it, under a temporary name; empty when it could not be made.
std::filesystem::path keep_copy(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / hidden_name(file, ".oldXXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return {};
    close(fd);
    std::error_code ec;
    std::filesystem::copy_file(file, pattern, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

}  // namespace

int commit_pair(AtomicFile& first, AtomicFile& second) {
    const bool first_done = first.finish();
    if (!first_done || !second.finish()) {
        first.abandon();
        second.abandon();
        return first_done ? 2 : 1;
    }
    // The old first file is kept aside until the second is in place, to be put back should that fail.
    std::error_code ec;
    const bool had_old = std::filesystem::exists(first.target(), ec);
    std::filesystem::path old_first;
    if (had_old) {
        old_first = keep_copy(first.target());
        if (old_first.empty()) {
            first.abandon();
            second.abandon();
            return 1;
        }
    }
    if (!first.replace()) {
        second.abandon();
        if (had_old) unlink(old_first.c_str());
        return 1;
    }
    if (!second.replace()) {
        if (had_old) {
            std::rename(old_first.c_str(), first.target().c_str());
        } else {
            unlink(first.target().c_str());
        }
        return 2;
    }
    if (had_old) unlink(old_first.c_str());
    return 0;
}

void AtomicFile::abandon() {
    finished_ = false;
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        unlink(temp_.c_str());
        temp_.clear();
    }
}

}  // namespace kova
