/*
 * Answers --help and --version for a program. program_option scans the arguments,
 * program_option_answer builds the text, and answer_program_option prints it to standard output.
 * The version comes from the first line of SYSVER.DAT in the running program's folder, found
 * through /proc/self/exe or else argv[0].
 */
#include "platform/program_options.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/cp932_codec.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace kova {

ProgramOption program_option(int argc, const char* const* argv) {
    bool version = false;
    // argv[0] is skipped, and help anywhere wins: "--version -h" gives help.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] ? argv[i] : "";
        if (a == "--help" || a == "-h") return ProgramOption::help;
        if (a == "--version") version = true;
    }
    return version ? ProgramOption::version : ProgramOption::none;
}

std::filesystem::path known_program_folder() {
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the folder is empty.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path running_program_folder(const char* argv0) {
    const std::filesystem::path known = known_program_folder();
    if (!known.empty()) return known;
    std::error_code ec;
    // The fallback resolves argv[0] against the current folder, and gives "." when even that
    // fails.
    const std::filesystem::path given = std::filesystem::absolute(argv0 ? argv0 : "", ec);
    return ec ? std::filesystem::path(".") : given.parent_path();
}

namespace {

// Whether UTF-8 text holds a control character, C0, DEL or C1, which a terminal would act on.
bool has_control(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7f) return true;
        // C1 controls, U+0080 to U+009F, are encoded as 0xC2 followed by a byte below 0xA0.
        if (c == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xa0) return true;
    }
    return false;
}

}  // namespace

VersionFile read_version_file(const std::filesystem::path& file, std::string& version) {
    version.clear();
    // A folder, a pipe or a device under the name is no version file.
    std::FILE* f = open_regular_file(file.c_str());
    if (!f) return VersionFile::cannot_read;
    std::string line;
    LineReader reader(f);
    // Only the first line is read. A stream error ranks above having no line, and an empty file
    // with no error counts as damaged.
    const bool got = reader.next(line);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return VersionFile::cannot_read;
    if (!got) return VersionFile::damaged;

    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return VersionFile::damaged;
    std::string item;
    // A quoted item runs to its closing quote, or to the end of the line if there is none. A bare
    // item runs to the first comma with its trailing blanks removed, so " 1.2 ,x" gives "1.2".
    if (line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        item = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    } else {
        item = line.substr(i, line.find(',', i) - i);
        const std::size_t last = item.find_last_not_of(" \t");
        item.erase(last == std::string::npos ? 0 : last + 1);
    }
    std::string text;
    try {
        // The conversion is strict: any byte outside code page 932 makes the file damaged.
        text = utf8_from_cp932(item);
    } catch (const CodecError&) {
        return VersionFile::damaged;
    }
    if (text.empty() || has_control(text)) return VersionFile::damaged;
    version = std::move(text);
    return VersionFile::read;
}

bool read_system_version(const std::filesystem::path& file, std::string& version) {
    // A damaged file still counts as read, with version left empty.
    return read_version_file(file, version) != VersionFile::cannot_read;
}

namespace {

// Columns a UTF-8 text takes on a terminal: two for a character of three or four bytes (the Japanese of
// the texts), one for any other.
std::size_t columns(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // Continuation bytes add nothing and a lead byte of 0xE0 or above adds two, so "aあ", four
        // bytes, takes 3 columns.
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xE0 ? 2 : 1;
    }
    return n;
}

}  // namespace

std::string filled_usage(std::string_view usage) {
    // With no line break, the whole usage is the first line and nothing is refilled.
    const std::size_t first_end = std::min(usage.find('\n'), usage.size());
    std::string out(usage.substr(0, first_end));
    // The words of the rest; a quoted command is one word, never broken inside.
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : usage.substr(first_end)) {
        if (!quoted && (c == ' ' || c == '\n')) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        // The quote characters stay in the word, and spaces and breaks between quotes are kept
        // inside it.
        if (c == '"') quoted = !quoted;
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::size_t used = 0;
    for (const std::string& w : words) {
        const std::size_t width = columns(w);
        // A word joins the current line only if it fits there with its separating space. The first
        // word, and any word wider than a line, start a new line.
        if (used > 0 && used + 1 + width <= kUsageColumns) {
            out += ' ';
            used += 1 + width;
        } else {
            out += '\n';
            used = width;
        }
        out += w;
    }
    return out;
}

std::string program_option_answer(ProgramOption option, std::string_view name, std::string_view usage,
                                  const std::filesystem::path& folder) {
    if (option == ProgramOption::help) return filled_usage(usage) + "\n";
    // Without an option the answer is empty.
    if (option != ProgramOption::version) return {};
    const std::filesystem::path file = folder / "SYSVER.DAT";
    std::string version;
    switch (read_version_file(file, version)) {
        case VersionFile::cannot_read:
            return std::string(name) + ": no version text: " + file.string() +
                   " is missing or cannot be read\n";
        case VersionFile::damaged:
            return std::string(name) + ": " + file.string() + " の内容が正しくありません。\n";
        case VersionFile::read:
            break;
    }
    return std::string(name) + " " + version + "\n";
}

bool answer_program_option(int argc, const char* const* argv, std::string_view name, std::string_view usage) {
    const ProgramOption option = program_option(argc, argv);
    // True means an answer was printed; false leaves the arguments to the program.
    if (option == ProgramOption::none) return false;
    const std::string answer =
        program_option_answer(option, name, usage, running_program_folder(argc > 0 ? argv[0] : nullptr));
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
    return true;
}

}  // namespace kova
