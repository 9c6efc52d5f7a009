#pragma once
// Helpers of the window tests: a temporary program folder and file bytes and lines; their designs come
// from the test design kit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "platform/cp932_codec.h"
#include "tests/design_kit/design_kit.h"
#include "tests/engine_kit/test_bytes.h"

namespace kova::test {

namespace fs = std::filesystem;

inline void write_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// UTF-8 lines joined by CR LF (the last one ended too), as code page 932.
inline std::string cp932_file(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += cp932_from_utf8(l) + "\r\n";
    return out;
}

// The lines of a code-page-932 file with CR LF ends, as UTF-8. Fails the test on a bare LF.
inline std::vector<std::string> file_lines(const fs::path& p) {
    std::string bytes = read_bytes(p);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << p << " has a line without CR LF";
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(utf8_from_cp932(bytes.substr(pos, end - pos)));
        pos = end + 2;
    }
    return lines;
}

class TempFolder {
  public:
    TempFolder() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("kova_design_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

}  // namespace kova::test
