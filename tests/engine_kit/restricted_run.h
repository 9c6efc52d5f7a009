#pragma once
// Runs part of a test in a child process under a restriction that makes a write fail whoever runs the
// tests: root passes over read-only files and folders (and CI runs as root), so the child first gives
// up root for an unprivileged user; and a file-size limit makes a write fail part-way for any user.
// The part returns text that comes back to the test; a child that could not take its restriction or
// did not end normally comes back as a text starting with "!".

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kova::test {

// The user and group "nobody" of the usual systems; no entry in the user list is needed to become it.
inline constexpr uid_t kUnprivilegedId = 65534;

// Gives up root for kUnprivilegedId, its groups too; false when that failed. For a child process between
// its fork and its work.
inline bool give_up_root() {
    return setgroups(0, nullptr) == 0 && setgid(kUnprivilegedId) == 0 && setuid(kUnprivilegedId) == 0 &&
           geteuid() != 0;
}

struct Restriction {
    bool unprivileged = false;          // a child of root becomes kUnprivilegedId first
    std::uint64_t file_size_limit = 0;  // the size no file may grow beyond, 0 for none
};

// When the tests run as root, gives the tree to the unprivileged user, so that the restricted part can
// write where a user could write to his own folder.
inline void hand_over(const std::filesystem::path& tree) {
    if (geteuid() != 0) return;
    (void)!lchown(tree.c_str(), kUnprivilegedId, kUnprivilegedId);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        (void)!lchown(entry.path().c_str(), kUnprivilegedId, kUnprivilegedId);
}

inline std::string run_restricted(const std::function<std::string()>& part, const Restriction& restriction) {
    int channel[2];
    if (pipe(channel) != 0) return "!pipe";
    const pid_t pid = fork();
    if (pid < 0) return "!fork";
    if (pid == 0) {
        close(channel[0]);
        auto say = [&channel](const std::string& text) {
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        };
        if (restriction.unprivileged && geteuid() == 0) {
            if (!give_up_root()) {
                say("!root could not be given up");
                _exit(0);
            }
        }
        if (restriction.file_size_limit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = restriction.file_size_limit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                say("!no file-size limit");
                _exit(0);
            }
        }
        say(part());
        _exit(0);  // no exit handlers of the test program in the child
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "!the child did not end normally";
    return result;
}

}  // namespace kova::test
