// The engine frame seen from outside, through the probe engine.
#include "engines/common/engine_frame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using namespace kova::test;

// The probe engine's executable path comes from the KOVA_PROBE_ENGINE macro.
const std::filesystem::path kProbe = KOVA_PROBE_ENGINE;

// The script is written as PROBE.IN in the folder before the run, one step per line; the probe is
// then run in that folder with the given options.
EngineRun run_probe(const EngineFolder& folder, const std::string& script, RunOptions options = {}) {
    folder.put("PROBE.IN", script);
    return run_engine(kProbe, folder, options);
}

// Command-line arguments do not change the run, and with no boxes shown the exit code is 0;
// WINDOW.TXT gets one CRLF line in CP932. A folder with no PROBE.IN at all also ends with 0.
TEST(EngineFrame, EndsWithZeroWhenTheJobReturnsEvenWithoutOutputAndIgnoresArguments) {
    EngineFolder folder;
    RunOptions with_args;
    with_args.args = {"/x", "ignored"};
    EngineRun run = run_probe(folder, "window\n", with_args);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_EQ(folder.read("WINDOW.TXT"), cp932("duz,ミルドア,570,400,0\r\n"));

    EngineFolder empty;
    EXPECT_EQ(run_engine(kProbe, empty).exit_code, 0);
}

// The fatal step stops the job: BEFORE.TXT, written by the step before it, is kept, and the header
// step after it never writes PROBE.PDT. The box text keeps a literal backslash and n, not a line
// break.
TEST(EngineFrame, FatalErrorShowsOneErrorBoxEndsWithOneAndKeepsWrittenFiles) {
    EngineFolder folder;
    EngineRun run = run_probe(folder, "write\nfatal\nheader\n");
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_EQ(run.boxes[0].text, "条件設定ファイル (KOVAJKN.CAL) が見つかりません。\\nテスト");
    EXPECT_EQ(folder.read("BEFORE.TXT"), "written\r\n");
    EXPECT_FALSE(folder.exists("PROBE.PDT"));
}

// The error box names the path NO_SUCH_DIR/OUT.PDT, and the run stops at that step, so the write
// step after it leaves no BEFORE.TXT.
TEST(EngineFrame, AnOutputFileThatCannotBeCreatedIsAnErrorNamingIt) {
    EngineFolder folder;
    EngineRun run = run_probe(folder, "badout\nwrite\n");
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "error");
    EXPECT_NE(run.boxes[0].text.find("NO_SUCH_DIR/OUT.PDT"), std::string::npos);
    EXPECT_FALSE(folder.exists("BEFORE.TXT"));
}

// With the epoch fixed, the run stamp comes from it rather than the clock, so two runs in separate
// folders must write byte-identical PROBE.PDT files.
TEST(EngineFrame, SourceDateEpochFixesTheHeaderAndTwoRunsAreIdentical) {
    EngineFolder a, b;
    RunOptions options;
    options.source_date_epoch = "1143187200";  // 2006-03-24 08:00:00 UTC
    ASSERT_EQ(run_probe(a, "header\n", options).exit_code, 0);
    ASSERT_EQ(run_probe(b, "header\n", options).exit_code, 0);
    std::string expected = cp932_lines({
        "プローブ〈常  時〉",
        "2006   3  24   8   0   0        untitled",
        "2006   3  24   8   0   0       untitled",
        "$1  JS_DTS1.PFM     JS_DTS1.PZK",
        "05     12.500 ",
    });
    EXPECT_TRUE(same_bytes(a.read("PROBE.PDT"), expected));
    EXPECT_TRUE(same_bytes(b.read("PROBE.PDT"), a.read("PROBE.PDT")));
}

// One answer given through the environment and the text ANSWER.TXT must then hold.
struct AnswerCase {
    const char* answer;
    const char* expected;
};

class StandardErrorBox : public ::testing::TestWithParam<AnswerCase> {};

// Without pipe mode the question goes to stderr as "caption: text" and the answer comes from
// message_answer: "yes" gives 6, while "no" and an empty answer both give 7.
TEST_P(StandardErrorBox, TakesItsAnswerFromTheEnvironment) {
    EngineFolder folder;
    RunOptions options;
    options.message_answer = GetParam().answer;
    EngineRun run = run_probe(folder, "ask\n", options);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "waring: 続行しますか？\n");
    EXPECT_EQ(folder.read("ANSWER.TXT"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, StandardErrorBox,
                         ::testing::Values(AnswerCase{"yes", "6\r\n"}, AnswerCase{"no", "7\r\n"},
                                           AnswerCase{"", "7\r\n"}));

// In pipe mode each box becomes one tab-separated line on stdout (MSGBOX, the box's style number,
// the caption and the CP932 text) and the button is read from stdin, so message_answer has no
// effect and the "6" on input answers the question.
TEST(PipeBox, WritesOneRecordAndReadsThePressedButton) {
    EngineFolder folder;
    RunOptions options;
    options.message_pipe = true;
    options.message_answer = "no";  // ignored in pipe mode
    options.input = "6\n";
    EngineRun run = run_probe(folder, "ask\nfatal\n", options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(folder.read("ANSWER.TXT"), "6\r\n");
    // Neither the question nor the fatal error reaches stderr in pipe mode.
    EXPECT_TRUE(run.err.empty());
    EXPECT_EQ(run.out, "MSGBOX\t36\twaring\t" + cp932("続行しますか？") + "\n" + "MSGBOX\t0\terror\t" +
                           cp932("条件設定ファイル (KOVAJKN.CAL) が見つかりません。\\nテスト") + "\n");
}

// With nothing on stdin the read meets end of input and the question counts as answered 7, the
// same as "no".
TEST(PipeBox, AClosedInputAnswersNo) {
    EngineFolder folder;
    RunOptions options;
    options.message_pipe = true;
    EngineRun run = run_probe(folder, "ask\n", options);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(folder.read("ANSWER.TXT"), "7\r\n");
}

// The start-up's side of a failure, in-process: how each kind reaches the user and the exit code.
struct JobCase {
    // Names the test instance through the suite's name generator.
    const char* what;
    // Run inside run_engine_job, in this process.
    void (*job)();
    int exit_code;
    const char* out;
    const char* err;
};

class RunEngineJob : public ::testing::TestWithParam<JobCase> {};

// Both variables are cleared so this in-process run uses the stderr form, not pipe mode, whatever
// the environment set. Both streams are captured before the job so each one can be checked for
// exactly the one report of the failure.
TEST_P(RunEngineJob, ShowsAFailureOnceAndGivesItsExitCode) {
    unsetenv("KOVA_MESSAGE_PIPE");
    unsetenv("KOVA_MESSAGE_ANSWER");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int code = run_engine_job(GetParam().job);
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, GetParam().exit_code);
    EXPECT_EQ(out, GetParam().out);
    EXPECT_EQ(err, GetParam().err);
}

// A box failure prints "caption: text" to stderr with its line break kept; a console failure
// prints its text as given; an answered failure prints nothing. All three give kEngineFailed, and
// a job that simply returns gives kEngineDone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunEngineJob,
    ::testing::Values(JobCase{"done", [] {}, kEngineDone, "", ""},
                      JobCase{"box", [] { engine_fatal("stop\nhere", kova::MB_OK | kova::MB_ICONERROR); },
                              kEngineFailed, "", "error: stop\nhere\n"},
                      JobCase{"console", [] { throw EngineFailure::on_console("--- ERROR ---\n", false); },
                              kEngineFailed, "", "--- ERROR ---\n"},
                      JobCase{"answered", [] { throw EngineFailure::answered("go on?"); }, kEngineFailed, "",
                              ""}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.what); });

}  // namespace
