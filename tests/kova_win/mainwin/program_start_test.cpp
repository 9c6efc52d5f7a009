/*
 * Tests how the KOVA_WIN program behaves at start-up when it is run as a separate process. Each
 * test copies the program, SYSVER.DAT and sj_keisu into its own TempFolder and starts the program
 * offscreen with "/" as its working directory. start() waits until start-up has written
 * KOVABLK.ORG and KOVAJKN.ORG. run_to_end() waits for the program to exit and can drop root first.
 * The tests cover the lock file KOVA_WIN.LCK: a second instance while the first is running, a lock
 * left by a killed process, and a folder the program cannot write.
 */
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "main_window_test_kit.h"
#include "tests/engine_kit/restricted_run.h"

namespace kova::test {
namespace {

// KOVA_WIN itself, started offscreen in a fresh copy of the program folder.
class ProgramStart : public ::testing::Test {
  protected:
    // Each test gets a fresh copy, so every lock file and reference file is its own, and
    // KOVA_PROGRAM_FOLDER is never written.
    void SetUp() override {
        test_app();
        const fs::path bin(KOVA_PROGRAM_FOLDER);
        fs::copy_file(bin / "KOVA_WIN", folder / "KOVA_WIN");
        fs::copy_file(bin / "SYSVER.DAT", folder / "SYSVER.DAT");
        fs::copy_file(bin / "sj_keisu", folder / "sj_keisu");
    }

    // Starts the program and waits until its start-up has written the reference pair.
    bool start(QProcess& program) {
        // Removing KOVAJKN.ORG first means a copy left by an earlier start in this folder cannot
        // count as this start being ready.
        fs::remove(folder / "KOVAJKN.ORG");
        program.setProgram(QString::fromStdString((folder / "KOVA_WIN").string()));
        // With "/" as the working directory, the program has to find its files beside itself, not
        // in its current folder.
        program.setWorkingDirectory(QStringLiteral("/"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start();
        QElapsedTimer clock;
        clock.start();
        // Checks every 50 ms for up to 30 s, so a start that never gets ready fails the ASSERT
        // instead of hanging the test.
        while (clock.elapsed() < 30000) {
            if (fs::exists(folder / "KOVABLK.ORG") && fs::exists(folder / "KOVAJKN.ORG")) return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Starts the program to its end, offscreen, as the user "nobody" when the tests run as root (root
    // passes over a read-only folder); false when it has not ended within ten seconds.
    bool run_to_end(QProcess& program, bool unprivileged) {
        program.setProgram(QString::fromStdString((folder / "KOVA_WIN").string()));
        program.setWorkingDirectory(QStringLiteral("/"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        if (unprivileged && geteuid() == 0) {
            // This runs in the child before exec. If root cannot be dropped, the child exits with
            // 99 rather than run as root, which would write to the read-only folder anyway.
            program.setChildProcessModifier([] {
                if (!give_up_root()) _exit(99);
            });
        }
        program.start();
        return program.waitForFinished(10000);
    }

    TempFolder folder;
};

TEST_F(ProgramStart, ASecondInstanceWhereNobodySeesABoxSaysSoOnStandardErrorAndEndsWithOne) {
    QProcess first;
    ASSERT_TRUE(start(first));
    QProcess second;
    // A false here means the second instance was still running after ten seconds, waiting on the
    // first instead of ending.
    ASSERT_TRUE(run_to_end(second, false)) << "the second instance waits";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    const std::string err = second.readAllStandardError().toStdString();
    EXPECT_NE(err.find("ロードエラー: このアプリケーションは既に起動しています。\n"), std::string::npos)
        << err;
    // The first instance goes on as it was.
    EXPECT_EQ(::kill(static_cast<pid_t>(first.processId()), 0), 0);
    first.kill();
    first.waitForFinished(10000);
}

TEST_F(ProgramStart, AFolderThatCannotBeWrittenIsSaidEvenWithALockLeftBehind) {
    QProcess crashed;
    ASSERT_TRUE(start(crashed));
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
    crashed.waitForFinished(10000);
    // SIGKILL gives the program no chance to remove its lock, so the lock stays behind as it would
    // after a crash.
    ASSERT_TRUE(fs::exists(folder / "KOVA_WIN.LCK"));
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);

    QProcess program;
    ASSERT_TRUE(run_to_end(program, true)) << "the start waits";
    EXPECT_EQ(program.exitCode(), 1);
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_NE(err.find("ミルドア処理－係船岸: プログラムのフォルダ(" + folder.path().string() +
                       ")に書き込み出来ません。\n"),
              std::string::npos)
        << err;
    // The leftover lock must not be taken for a running instance; only the write failure is
    // reported.
    EXPECT_EQ(err.find("既に起動しています"), std::string::npos) << err;
}

TEST_F(ProgramStart, StartsInItsOwnFolderAndTakesOverALockLeftBehind) {
    // These files must be deleted by start-up, while CAL_ANS.TXT must be kept.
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
    // Success means the second start wrote its reference pair even though the old lock was still
    // there.
    EXPECT_TRUE(start(second));
    second.kill();
    second.waitForFinished(10000);
}

}  // namespace
}  // namespace kova::test
