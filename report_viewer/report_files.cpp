/*
 * Reads report files as bounded lists of lines and finds named files in the report folder.
 * read_file_lines loads at most a little over kMaxFileBytes from a regular file and hands the
 * bytes to split_lines, which splits them through LineReader and records whether the file was cut,
 * held an overlong line or ended without a line end. whole_file_notes turns those flags into
 * notes. find_in_folder accepts only bare names and tries the exact name before a single match
 * that ignores ASCII letter case.
 */
#include "report_viewer/report_files.h"

#include <cstdio>
#include <vector>

#include "platform/regular_file.h"
#include "platform/text_lines.h"
#include "report_viewer/report_text.h"

namespace kova::report {
namespace fs = std::filesystem;

FileLines split_lines(std::string_view bytes) {
    FileLines out;
    out.opened = true;
    // Bytes past the bound are dropped before splitting, so a partial last line may remain; cut
    // tells the reader.
    if (bytes.size() > kMaxFileBytes) {
        bytes = bytes.substr(0, kMaxFileBytes);
        out.cut = true;
    }
    // An empty file counts as opened, with no lines and no flags set.
    if (bytes.empty()) return out;
    // The bytes are read through a memory stream opened for reading only, so the same LineReader
    // serves them as serves a file.
    std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!f) {
        out.opened = false;
        return out;
    }
    LineReader reader(f);
    std::string line;
    while (reader.next(line)) {
        // The count is checked before a line is stored: exactly kMaxFileLines lines is not a cut,
        // one line more is.
        if (out.lines.size() == kMaxFileLines) {
            out.cut = true;
            break;
        }
        out.lines.push_back(line);
        // Set again for every line kept, so in the end it describes the last one.
        out.unended = !reader.last_had_end();
    }
    if (reader.overlong()) out.long_line = static_cast<long>(out.lines.size()) + 1;
    std::fclose(f);
    return out;
}

std::vector<std::string> whole_file_notes(const FileLines& file, std::string_view shown, bool note_unended) {
    std::vector<std::string> notes;
    if (file.cut) notes.push_back("ファイルが大きすぎるため、先頭の部分だけを" + std::string(shown));
    if (file.long_line > 0)
        notes.push_back(std::to_string(file.long_line) +
                        "行目が長すぎて読み込めないため、それより前の行だけを" + std::string(shown));
    if (note_unended && file.unended) notes.push_back(kUnendedNote);
    return notes;
}

FileLines read_file_lines(const fs::path& path) {
    // A FIFO, a device or a folder is not opened as a report file: it would block or never end.
    std::FILE* in = open_regular_file(path.c_str());
    if (!in) return {};
    std::string bytes;
    std::vector<char> chunk(65536);
    // Reading stops only once the bound is passed, so a larger file reaches split_lines with more
    // than kMaxFileBytes and is marked cut; a file of exactly the bound is not.
    for (std::size_t got;
         bytes.size() <= kMaxFileBytes && (got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;)
        bytes.append(chunk.data(), got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    // A read error gives a FileLines whose opened is false, as an unopenable file does.
    if (failed) return {};
    return split_lines(bytes);
}

bool is_bare_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t at = 0; at < name.size();) {
        // Steps over a whole code-page-932 character at a time, so a second byte that equals '\\'
        // is not taken for a separator.
        const std::size_t n = cp932_char_bytes(name, at);
        if (n == 1 && (name[at] == '/' || name[at] == '\\' || name[at] == '\0')) return false;
        at += n;
    }
    return true;
}

std::string upper_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<fs::path> find_in_folder(const fs::path& folder, std::string_view name) {
    if (!is_bare_file_name(name)) return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / fs::path(std::string(name));
    // An exact match wins even when other names differ from it only in letter case.
    if (fs::is_regular_file(exact, ec)) return exact;
    const std::string wanted = upper_ascii(name);
    std::optional<fs::path> found;
    // An error while listing the folder ends the search with whatever single match was found so
    // far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (upper_ascii(it->path().filename().string()) != wanted) continue;
        if (!it->is_regular_file(ec)) continue;
        if (found) return std::nullopt;  // two candidates: none is guessed
        found = it->path();
    }
    return found;
}

}  // namespace kova::report
