/*
 * Checks open_regular_file and read_regular_file, which open only a regular file or a link to one,
 * and sort each outcome into opened, missing or unreadable. A fixture folder holds the files each
 * test makes. The results are compared as words, so that one string covers both calls and the byte
 * count.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine_kit/engine_kit.h"
#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/unreadable_files.h"

namespace {
namespace fs = std::filesystem;
using namespace kova;
using kova::test::Unreadable;

class RegularFile : public ::testing::Test {
  protected:
    kova::test::EngineFolder temp_;
    const fs::path dir_ = temp_.path();
};

// Turns each result into a word for the comparisons; "?" is returned for any value outside the
// three named ones.
const char* said(InputFile r) {
    switch (r) {
        case InputFile::opened:
            return "opened";
        case InputFile::missing:
            return "missing";
        case InputFile::unreadable:
            return "unreadable";
    }
    return "?";
}

TEST_F(RegularFile, OpensARegularFileAndTellsAMissingOne) {
    std::ofstream(dir_ / "A.DAT", std::ios::binary) << "abc";
    InputFile r;
    std::FILE* f = open_regular_file((dir_ / "A.DAT").c_str(), &r);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(r, InputFile::opened);
    EXPECT_EQ(std::fgetc(f), 'a');
    std::fclose(f);
    EXPECT_EQ(open_regular_file((dir_ / "B.DAT").c_str(), &r), nullptr);
    EXPECT_EQ(r, InputFile::missing);
    // A missing parent folder is reported as missing too, not as unreadable.
    EXPECT_EQ(open_regular_file((dir_ / "NO" / "B.DAT").c_str(), &r), nullptr);
    EXPECT_EQ(r, InputFile::missing);
    // A link to a regular file is read as the file.
    fs::create_symlink(dir_ / "A.DAT", dir_ / "L.DAT");
    std::string bytes;
    EXPECT_EQ(read_regular_file((dir_ / "L.DAT").c_str(), 3, bytes), InputFile::opened);
    EXPECT_EQ(bytes, "abc");
}

TEST_F(RegularFile, RefusesEveryOtherKindAtOnceAsUnreadable) {
    for (Unreadable u : kova::test::kEveryUnreadable) {
        SCOPED_TRACE(kova::test::unreadable_name(u));
        const fs::path path = dir_ / "X.DAT";
        ASSERT_TRUE(kova::test::put_unreadable(path, u));
        auto attempt = [path] {
            InputFile r = InputFile::opened;
            std::FILE* f = open_regular_file(path.c_str(), &r);
            if (f) std::fclose(f);
            std::string bytes;
            const InputFile whole = read_regular_file(path.c_str(), 1 << 20, bytes);
            return std::string(said(r)) + "," + said(whole) + "," + std::to_string(bytes.size());
        };
        const auto start = std::chrono::steady_clock::now();
        const std::string seen = kova::test::attempt_reading(u, dir_, attempt);
        // Both calls refuse, and the refused read leaves no bytes behind.
        EXPECT_EQ(seen, "unreadable,unreadable,0");
        // Five seconds bound the attempt, so a kind that makes an open or a read wait fails the
        // test instead of hanging it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(RegularFile, AFileBeyondTheBoundIsNotReadWhole) {
    std::ofstream(dir_ / "A.DAT", std::ios::binary) << std::string(100, 'x');
    std::string bytes;
    EXPECT_EQ(read_regular_file((dir_ / "A.DAT").c_str(), 100, bytes), InputFile::opened);
    EXPECT_EQ(bytes.size(), 100u);
    // The bound is inclusive: 100 bytes fit a bound of 100 but not a bound of 99.
    EXPECT_EQ(read_regular_file((dir_ / "A.DAT").c_str(), 99, bytes), InputFile::unreadable);
    // The refused read also empties the 100 bytes that the earlier read put there.
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
