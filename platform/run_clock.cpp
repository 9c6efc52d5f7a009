/*
 * Gives the run's date and time: SOURCE_DATE_EPOCH taken in UTC when it holds a valid count, else
 * the local clock.
 */
#include "platform/run_clock.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace kova {
namespace {

bool epoch_from_environment(std::time_t& t) {
    const char* s = std::getenv("SOURCE_DATE_EPOCH");
    if (!s || !*s) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s, &end, 10);
    // Trailing characters, an out-of-range value or a negative one make the variable count as
    // unset.
    if (errno != 0 || *end != '\0' || v < 0) return false;
    t = static_cast<std::time_t>(v);
    return true;
}

}  // namespace

RunStamp run_clock_now() {
    std::time_t t{};
    std::tm tm{};
    if (epoch_from_environment(t)) {
        gmtime_r(&t, &tm);
    } else {
        t = std::time(nullptr);
        localtime_r(&t, &tm);
    }
    return RunStamp{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace kova
