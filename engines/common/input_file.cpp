/*
 * Turns the ways an engine's input files fail into its fatal texts. Inputs open through the
 * regular-file check, and the reason it reports decides between the missing and unreadable texts.
 * A missing-file text can be given the current folder as a last line, and binary files are read
 * whole and refused unless their length is exact.
 */
#include "engines/common/input_file.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engines/common/damaged_file.h"
#include "engines/common/engine_frame.h"
#include "engines/common/engine_messages.h"
#include "platform/cp932_codec.h"

namespace kova::engine {

std::string unreadable_file_text(const char* file) {
    return std::string(file) + " が読み込めません。";
}

std::string with_folder_looked_in(const char* missing_text) {
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles from 4096
    // bytes, with 2 MiB the largest tried. Any other error, or a longer path, returns the text
    // without the folder line.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return missing_text;
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = buffer.data();
    // The folder's name is the system's (UTF-8); the engine's texts are code page 932.
    try {
        folder = kova::cp932_from_utf8(folder);
    } catch (const kova::CodecError&) {
    }
    return std::string(missing_text) + "\n（探したフォルダ: " + folder + "）";
}

std::FILE* open_input_file(const char* name, const char* file, const std::string& missing_text) {
    kova::InputFile why;
    std::FILE* f = kova::open_regular_file(name, &why);
    if (f) return f;
    // Only a missing file gives missing_text; every other failure to open gives the unreadable
    // text.
    if (why == kova::InputFile::missing) engine_fatal(missing_text.c_str());
    engine_fatal(unreadable_file_text(file).c_str());
}

std::FILE* open_input_file(const char* name, const char* file) {
    return open_input_file(name, file, std::string(file) + " が見つかりません。");
}

std::string open_failure_text(const char* kind, const char* name) {
    return std::string("(ERROR)-") + kind + "(" + name + ")がオープンできません.";
}

bool read_exact_bytes(std::FILE* file, void* data, std::size_t size) {
    if (std::fread(data, 1, size, file) != size) return false;
    // Reading one byte past size must hit end of file, so a longer file is refused. ferror keeps a
    // read error from passing as that end.
    return std::fgetc(file) == EOF && !std::ferror(file);
}

bool read_binary_bytes(const char* name, const char* kind, void* data, std::size_t size) {
    std::FILE* f = kova::open_regular_file(name);
    if (!f) show_error_message(-1, open_failure_text(kind, name).c_str());
    const bool whole = read_exact_bytes(f, data, size);
    std::fclose(f);
    return whole;
}

void fail_damaged_binary_file(const char* name, const char* kind) {
    // For example, kind "X" and name "a.bin" name the file as "X (a.bin)".
    const std::string file = std::string(kind) + " (" + name + ")";
    fail_damaged_file(file.c_str());
}

}  // namespace kova::engine
