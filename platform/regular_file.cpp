/*
 * Opens a path as a stream only after fstat shows a regular file, and records in an InputFile why
 * it failed; read_regular_file builds on it to load a whole file within a byte bound.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kova {

std::FILE* open_regular_file(const char* path, InputFile* result) {
    // The dummy lets callers pass a null result; why starts as unreadable, so every early return
    // reports that unless a case below says otherwise.
    InputFile dummy;
    InputFile& why = result ? *result : dummy;
    why = InputFile::unreadable;
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) why = InputFile::missing;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Non-blocking is dropped once the file is known to be regular, so later reads wait for data
    // as ordinary reads do.
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    why = InputFile::opened;
    return file;
}

InputFile read_regular_file(const char* path, std::size_t max_bytes, std::string& bytes) {
    bytes.clear();
    InputFile why;
    std::FILE* file = open_regular_file(path, &why);
    if (!file) return why;
    char buffer[8192];
    bool fits = true;
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        // The bound is checked before appending. With max_bytes 10 and a first chunk of 12 bytes,
        // nothing is kept and the result is unreadable.
        if (bytes.size() + got > max_bytes) {
            fits = false;
            break;
        }
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (!fits || failed) {
        bytes.clear();
        return InputFile::unreadable;
    }
    return InputFile::opened;
}

}  // namespace kova
