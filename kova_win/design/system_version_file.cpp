/*
 * Returns the version text read_system_version leaves in a string that starts out empty.
 */
#include "kova_win/design/system_version_file.h"

#include "platform/program_options.h"

namespace kova {

std::string ReadSystemVersion(const std::filesystem::path& file) {
    std::string version;
    read_system_version(file, version);
    return version;
}

}  // namespace kova
