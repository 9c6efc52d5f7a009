/*
 * Ignores SIGXFSZ so that a write past the size limit simply fails.
 */
#include "platform/file_size_signal.h"

#include <csignal>

namespace kova {

void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace kova
