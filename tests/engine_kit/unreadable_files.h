#pragma once
// The things that can stand in a file's place and must not be read: a folder, a FIFO (opening it would
// wait for a writer), an endless device, a device that holds nothing, and a file its reader may not read
// (mode 000; root reads it anyway, so such a case runs as the unprivileged user of restricted_run.h).
// Every reader refuses each of them at once, as a file that cannot be read.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/engine_kit/restricted_run.h"

namespace kova::test {

enum class Unreadable { folder, fifo, endless_device, empty_device, no_permission };

inline constexpr Unreadable kEveryUnreadable[] = {Unreadable::folder, Unreadable::fifo,
                                                  Unreadable::endless_device, Unreadable::empty_device,
                                                  Unreadable::no_permission};

inline const char* unreadable_name(Unreadable u) {
    switch (u) {
        case Unreadable::folder:
            return "folder";
        case Unreadable::fifo:
            return "fifo";
        case Unreadable::endless_device:
            return "endless_device";
        case Unreadable::empty_device:
            return "empty_device";
        case Unreadable::no_permission:
            return "no_permission";
    }
    return "?";
}

inline void PrintTo(Unreadable u, std::ostream* os) {
    *os << unreadable_name(u);
}

// Whether the case must be read by a user other than root.
inline bool needs_unprivileged(Unreadable u) {
    return u == Unreadable::no_permission;
}

// The text a reading attempt gives back for the case: run as the unprivileged user, the folder handed over
// to it first, where root would read the file anyway; otherwise in this process.
inline std::string attempt_reading(Unreadable u, const std::filesystem::path& folder,
                                   const std::function<std::string()>& attempt) {
    if (!needs_unprivileged(u)) return attempt();
    hand_over(folder);
    return run_restricted(attempt, {.unprivileged = true});
}

// Puts the unreadable thing at path, replacing whatever was there; contents stand in a mode-000 file.
// False when it could not be made.
inline bool put_unreadable(const std::filesystem::path& path, Unreadable u,
                           const std::string& contents = "1\r\n") {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (u) {
        case Unreadable::folder:
            return std::filesystem::create_directory(path, ec);
        case Unreadable::fifo:
            return mkfifo(path.c_str(), 0666) == 0;
        case Unreadable::endless_device:
            std::filesystem::create_symlink("/dev/zero", path, ec);
            return !ec;
        case Unreadable::empty_device:
            std::filesystem::create_symlink("/dev/null", path, ec);
            return !ec;
        case Unreadable::no_permission: {
            std::ofstream(path, std::ios::binary) << contents;
            return chmod(path.c_str(), 0) == 0;
        }
    }
    return false;
}

}  // namespace kova::test
