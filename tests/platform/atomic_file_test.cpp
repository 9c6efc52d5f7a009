/*
 * Checks that an AtomicFile leaves its target untouched until commit succeeds. Each test gets a
 * fresh folder holding P.MSJ with old contents, writes through the stream that open hands out, and
 * then compares the target's bytes and the number of folder entries. The entry count is how a
 * leftover temporary file would show, since the target is the only file SetUp puts there.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/test_bytes.h"

namespace {
namespace fs = std::filesystem;
using kova::test::read_bytes;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep the folders of concurrent runs and of separate
        // tests apart.
        dir_ = fs::temp_directory_path() / ("kova_atomic_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        std::ofstream(dir_ / "P.MSJ", std::ios::binary) << "old contents\r\n";
    }
    void TearDown() override {
        // The read-only test leaves the folder at 0555, under which remove_all could not delete
        // its entries, so write access comes back first.
        chmod(dir_.c_str(), 0755);
        fs::remove_all(dir_);
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyOnCommit) {
    kova::AtomicFile f(dir_ / "P.MSJ");
    ASSERT_TRUE(f.open());
    std::fputs("new\r\n", f.file());
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old contents\r\n");
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "new\r\n");
    // One entry: the target, with no temporary file left beside it.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AnAbandonedWriteLeavesTheOldFileAndNoTemporary) {
    {
        // Leaving this scope without a commit is the abandoned write.
        kova::AtomicFile f(dir_ / "P.MSJ");
        ASSERT_TRUE(f.open());
        std::fputs("half", f.file());
    }
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old contents\r\n");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AReadOnlyFolderRefusesAndKeepsTheOldFile) {
    kova::test::hand_over(dir_);
    chmod(dir_.c_str(), 0555);
    // As a user, whom the folder binds even when the tests run as root.
    const std::string seen = kova::test::run_restricted(
        [this] {
            kova::AtomicFile f(dir_ / "P.MSJ");
            std::string result = f.open() ? "opened" : "refused";
            // After a refused open file() is null, so nothing is written, and commit must still
            // report false.
            if (f.file()) std::fputs("new\r\n", f.file());
            return result + (f.commit() ? ", committed" : ", not committed");
        },
        {.unprivileged = true});
    EXPECT_EQ(seen, "refused, not committed");
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old contents\r\n");
}

TEST_F(AtomicFileTest, AFailingWriteIsNotCommitted) {
    if (!fs::exists("/dev/full")) GTEST_SKIP();
    kova::AtomicFile f(dir_ / "P.MSJ");
    ASSERT_TRUE(f.open());
    // Point the stream at a device that refuses every write.
    std::FILE* full = std::freopen("/dev/full", "wb", f.file());
    ASSERT_NE(full, nullptr);
    // Whether the error shows during this write or when commit flushes the rest, commit must
    // report it and leave the old bytes in place.
    std::fputs(std::string(70000, 'x').c_str(), full);
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(read_bytes(dir_ / "P.MSJ"), "old contents\r\n");
}

}  // namespace
