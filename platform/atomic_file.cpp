#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kova {

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { abandon(); }

bool AtomicFile::open() {
    abandon();
    std::filesystem::path dir = target_.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target_.filename().string() + ".tmpXXXXXX")).string();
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

bool AtomicFile::commit() {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_) && fsync(fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok) {
        // Keep the permissions of the file being replaced; a new file gets the usual ones.
        struct stat st {};
        mode_t mode = 0666;
        if (stat(target_.c_str(), &st) == 0) mode = st.st_mode & 07777;
        else {
            mode_t mask = umask(0);
            umask(mask);
            mode &= ~mask;
        }
        chmod(temp_.c_str(), mode);
        ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
    }
    if (!ok) unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

void AtomicFile::abandon() {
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
