#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "main_window_test_kit.h"

namespace kova::test {
namespace {

// KOVA_WIN itself, started offscreen in a fresh copy of the program folder.
class ProgramStart : public ::testing::Test {
  protected:
    void SetUp() override {
        test_app();
        const fs::path bin(KOVA_PROGRAM_FOLDER);
        fs::copy_file(bin / "KOVA_WIN", folder / "KOVA_WIN");
        fs::copy_file(bin / "SYSVER.DAT", folder / "SYSVER.DAT");
        fs::copy_file(bin / "sj_keisu", folder / "sj_keisu");
    }

    // Starts the program and waits until its start-up has written the reference pair.
    bool start(QProcess& program) {
        fs::remove(folder / "KOVAJKN.ORG");
        program.setProgram(QString::fromStdString((folder / "KOVA_WIN").string()));
        program.setWorkingDirectory(QStringLiteral("/"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (fs::exists(folder / "KOVABLK.ORG") && fs::exists(folder / "KOVAJKN.ORG")) return true;
            QThread::msleep(50);
        }
        return false;
    }

    TempFolder folder;
};

TEST_F(ProgramStart, StartsInItsOwnFolderAndTakesOverALockLeftBehind) {
    for (const char* n : {"CAL_ANZ.DAT", "DM000BLK.PDT", "DAT_PRN1.DAT", "CAL_HEN.DAT"})
        write_bytes(folder / n, "x");
    write_bytes(folder / "CAL_ANS.TXT", "kept");

    QProcess first;
    ASSERT_TRUE(start(first));
    for (const char* n : {"CAL_ANZ.DAT", "DM000BLK.PDT", "DAT_PRN1.DAT", "CAL_HEN.DAT"})
        EXPECT_FALSE(fs::exists(folder / n)) << n;
    EXPECT_TRUE(fs::exists(folder / "CAL_ANS.TXT"));
    EXPECT_TRUE(fs::exists(folder / "KOVA_WIN.LCK"));
    // A crash leaves the lock behind; the next start takes it over.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    first.waitForFinished(10000);
    EXPECT_TRUE(fs::exists(folder / "KOVA_WIN.LCK"));

    QProcess second;
    EXPECT_TRUE(start(second));
    second.kill();
    second.waitForFinished(10000);
}

}  // namespace
}  // namespace kova::test
