/*
 * Runs engine programs for tests and collects what they leave behind. program_path finds the
 * program. EngineFolder makes a randomly named temporary folder for fixtures, removed with the
 * object, and CurrentFolder switches the process's current folder for the life of the object.
 * run_engine builds the engine's environment and arguments from RunOptions and points its three
 * standard streams at files in a second temporary folder. It starts the engine by posix_spawn or
 * by fork and execve, waits under a time limit, then reads the streams back and takes the message
 * boxes from standard error, or with message_pipe from standard output.
 */
#include "tests/engine_kit/engine_kit.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/cp932_codec.h"
#include "tests/engine_kit/restricted_run.h"
#include "tests/engine_kit/test_bytes.h"

// The process environment, which run_engine copies as the base of the engine's environment.
extern char** environ;

namespace kova::test {
namespace fs = std::filesystem;

// A set, non-empty KOVA_PROGRAM_DIR wins over the build-time default; an empty value counts as
// unset.
fs::path program_path(std::string_view name) {
    const char* dir = std::getenv("KOVA_PROGRAM_DIR");
    fs::path base = (dir && *dir) ? fs::path(dir) : fs::path(KOVA_PROGRAM_DIR_DEFAULT);
    return base / std::string(name);
}

std::string cp932(std::string_view utf8) {
    return cp932_from_utf8(utf8);
}

// Every line, the last included, gets CR LF before the whole text is converted once; an empty
// vector gives an empty string.
std::string cp932_lines(const std::vector<std::string>& utf8_lines) {
    std::string all;
    for (const auto& l : utf8_lines) {
        all += l;
        all += "\r\n";
    }
    return cp932_from_utf8(all);
}

// create_directory reports false for a name that already exists, so a taken random name moves on
// to another instead of sharing a folder; after 100 misses the constructor throws.
EngineFolder::EngineFolder() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("kova_engine_" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

EngineFolder::~EngineFolder() {
    // The error_code form keeps the destructor from throwing, even when the folder is already
    // gone.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void EngineFolder::put(const std::string& name, std::string_view bytes) const {
    // trunc makes put replace an earlier fixture of the same name wholly; the stream check after
    // the write also catches a file that could not be opened.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write fixture " + name);
}

void EngineFolder::copy_in(const fs::path& source, const std::string& name) const {
    // An empty name keeps the source's own file name; overwrite_existing lets a fixture be copied
    // over one already there.
    fs::copy_file(source, path_ / (name.empty() ? source.filename().string() : name),
                  fs::copy_options::overwrite_existing);
}

bool EngineFolder::exists(const std::string& name) const {
    return fs::exists(path_ / name);
}

std::string EngineFolder::read(const std::string& name) const {
    // read_bytes gives empty bytes for a missing file, so exists is the way to tell a missing file
    // from an empty one.
    return read_bytes(path_ / name);
}

// before_ is taken in the initializer, before the switch, and the destructor returns to it.
CurrentFolder::CurrentFolder(const EngineFolder& folder) : before_(fs::current_path()) {
    fs::current_path(folder.path());
}

CurrentFolder::~CurrentFolder() {
    fs::current_path(before_);
}

namespace {

// Boxes in the standard-error form: "caption: text", the text's line breaks real ones, so a line that
// begins no box continues the one before it (its breaks kept as "\n", as the pipe writes them). Only
// the engines' usual captions are recognised here; a test that must see boxes of other captions runs
// the engine with message_pipe.
std::vector<MessageBoxSeen> boxes_from_stderr(const std::string& err) {
    std::vector<MessageBoxSeen> boxes;
    std::istringstream in(err);
    std::string line;
    bool in_box = false;
    while (std::getline(in, line)) {
        // Without ": " the caption is empty, and an empty caption starts no box.
        auto sep = line.find(": ");
        std::string caption = sep == std::string::npos ? std::string() : line.substr(0, sep);
        // Only these two captions, spelled as here, start a box; lines before the first box are
        // dropped.
        if (caption == "error" || caption == "waring") {
            boxes.push_back({caption, line.substr(sep + 2)});
            in_box = true;
        } else if (in_box) {
            // A line that starts no box is joined to the last box with a backslash and an n
            // between: "error: a" followed by "b" gives the text a, backslash, n, b.
            boxes.back().text += "\\n" + line;
        }
    }
    return boxes;
}

std::vector<MessageBoxSeen> boxes_from_pipe(const std::string& out) {
    std::vector<MessageBoxSeen> boxes;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // Only lines that begin with MSGBOX and a tab are boxes; all other output is passed over.
        if (line.rfind("MSGBOX\t", 0) != 0) continue;
        // Searching from 7 passes the tab at 6, so a ends the field after MSGBOX, which is not
        // kept; the caption lies between a and b, and the rest of the line is the text.
        auto a = line.find('\t', 7);
        auto b = line.find('\t', a + 1);
        // A line with too few tabs is passed over.
        if (a == std::string::npos || b == std::string::npos) continue;
        // Both parts are converted from code page 932 leniently.
        boxes.push_back({utf8_from_cp932_lenient(line.substr(a + 1, b - a - 1)),
                         utf8_from_cp932_lenient(line.substr(b + 1))});
    }
    return boxes;
}

// Waits for the engine, killed at the run's time limit: its exit code, or -1 where it did not exit.
int wait_for_engine(pid_t pid, const RunOptions& options) {
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
    for (;;) {
        // WNOHANG polling every 5 ms lets the wait end at the deadline instead of blocking.
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            // Past the deadline the engine is killed and then reaped by a blocking waitpid; its
            // status then shows a signal, so the result is -1.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The run that ended with this code, with what the engine wrote.
EngineRun ended_run(int exit_code, const fs::path& out_path, const fs::path& err_path, const RunOptions& options) {
    EngineRun run;
    run.exit_code = exit_code;
    run.out = read_bytes(out_path);
    run.err = read_bytes(err_path);
    // message_pipe decides where the boxes come from: the tab lines of standard output, or the box
    // lines of standard error.
    run.boxes = options.message_pipe ? boxes_from_pipe(run.out) : boxes_from_stderr(run.err);
    return run;
}

}  // namespace

EngineRun run_engine(const fs::path& program, const EngineFolder& folder, const RunOptions& options) {
    // Destroyed on return, after ended_run has read the captured streams back.
    EngineFolder io;  // captured streams live apart from the engine's folder
    fs::path out_path = io.path() / "stdout", err_path = io.path() / "stderr", in_path = io.path() / "stdin";
    // The input file is written even when empty, so the engine reads an empty stream and never the
    // test's own.
    io.put("stdin", options.input);

    // The map holds each name once, and the engine gets the names in sorted order.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv(*e);
        auto eq = kv.find('=');
        if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    // Inherited message settings are dropped, so only the options below can set them.
    env.erase("KOVA_MESSAGE_PIPE");
    env.erase("KOVA_MESSAGE_ANSWER");
    env["SOURCE_DATE_EPOCH"] = options.source_date_epoch;
    // An empty source_date_epoch removes the variable altogether instead of leaving it empty.
    if (options.source_date_epoch.empty()) env.erase("SOURCE_DATE_EPOCH");
    if (!options.message_answer.empty()) env["KOVA_MESSAGE_ANSWER"] = options.message_answer;
    if (options.message_pipe) env["KOVA_MESSAGE_PIPE"] = "1";
    // extra_env comes last and overrides anything set above.
    for (const auto& [k, v] : options.extra_env) env[k] = v;

    // envp points into env_strings, so these strings must outlive it; the same holds for argv and
    // arg_strings.
    std::vector<std::string> env_strings;
    for (const auto& [k, v] : env) env_strings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string prog = program.string();
    // argv[0] is the program path, followed by the options' arguments.
    std::vector<std::string> arg_strings{prog};
    arg_strings.insert(arg_strings.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    for (auto& s : arg_strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    // A run with no limit of its own starts the engine by posix_spawn, which does not copy the test's
    // page tables as fork does: a sanitized test holds hundreds of megabytes, and a chain test starts
    // hundreds of engines. Its failures (a folder that cannot be entered, a program that cannot be
    // started) end the run as the forked child ends it, with 127.
    if (options.file_size_limit == 0 && !(options.unprivileged && geteuid() == 0)) {
        // The file actions run in the child in the order they are added: the three streams are
        // opened first, then the engine's folder is entered.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
        pid_t spawned = 0;
        // A non-zero result means the engine was not started, so no pid is waited for.
        const int failed = posix_spawn(&spawned, prog.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        const int exit_code = failed != 0 ? 127 : wait_for_engine(spawned, options);
        return ended_run(exit_code, out_path, err_path, options);
    }

    // This path is taken when a file-size limit or giving up root must happen in the child before
    // execve.
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = open(in_path.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Any failed open or chdir ends the child with 127, the code the spawn path gives too.
        if (in < 0 || out < 0 || err < 0 || chdir(folder.path().c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (options.file_size_limit != 0) {
            // Only the soft limit is lowered; the hard limit read by getrlimit stays as it was.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = options.file_size_limit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        // Root is given up last, after the streams were opened and the folder entered as the
        // test's user.
        if (options.unprivileged && geteuid() == 0) {
            if (!give_up_root()) _exit(127);
        }
        execve(prog.c_str(), argv.data(), envp.data());
        // Reached only when execve fails; _exit skips the test program's exit handlers in the
        // child.
        _exit(127);
    }
    return ended_run(wait_for_engine(pid, options), out_path, err_path, options);
}

::testing::AssertionResult same_bytes(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // i ends as the length of the common prefix, never past the shorter size; when one string is a
    // prefix of the other, i is that string's size.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    std::size_t line = 1;
    // The line is 1-based, counted in expected up to the first difference.
    for (std::size_t k = 0; k < i && k < expected.size(); ++k)
        if (expected[k] == '\n') ++line;
    auto around = [&](std::string_view s) {
        // An 80-byte window starting 40 bytes before the difference: i = 100 shows bytes 60 to
        // 139, cut short at the string's end. Because i never exceeds either size, substr does not
        // throw.
        std::size_t from = i > 40 ? i - 40 : 0;
        // Converted leniently so that code page 932 bytes print readably.
        return utf8_from_cp932_lenient(s.substr(from, 80));
    };
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " vs expected " << expected.size() << ", first difference at byte "
           << i << " (line " << line << ")\n  actual:   [" << around(actual) << "]\n  expected: ["
           << around(expected) << "]";
}

}  // namespace kova::test
