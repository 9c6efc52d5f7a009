// A stand-in for any engine or the report viewer in the run tests. Copied into a program folder under
// the program's name, it appends its name and arguments to "FAKE_LOG.TXT" and then does what the line
// of "FAKE_SCRIPT.TXT" that begins with its name says:
//   NAME exit N   end with exit code N (0 when the program has no line)
//   NAME ask      ask a Yes/No box, log the answer, end with 0
//   NAME tell     show an OK box, end with 1 (as an engine that fails with its message)
//   NAME kill     end by a signal
//   NAME anz      copy "FAKE_ANZ.DAT" to "CAL_ANZ.DAT", end with 0
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/message_box.h"

int main(int argc, char** argv) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    {
        std::ofstream log("FAKE_LOG.TXT", std::ios::app);
        log << name;
        for (int i = 1; i < argc; ++i) log << ' ' << argv[i];
        log << '\n';
    }
    std::ifstream script("FAKE_SCRIPT.TXT");
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string who, action;
        int code = 0;
        words >> who >> action >> code;
        if (who != name) continue;
        if (action == "exit") return code;
        if (action == "ask") {
            const int answer =
                kova::engine_message_box("続けますか？", "waring", kova::MB_YESNO | kova::MB_ICONQUESTION);
            std::ofstream("FAKE_LOG.TXT", std::ios::app) << name << " answered " << answer << '\n';
            return 0;
        }
        if (action == "tell") {
            kova::engine_message_box("計算できません。", "error", kova::MB_OK | kova::MB_ICONERROR);
            return 1;
        }
        if (action == "kill") raise(SIGKILL);
        if (action == "anz") {
            std::filesystem::copy_file("FAKE_ANZ.DAT", "CAL_ANZ.DAT");
            return 0;
        }
    }
    return 0;
}
