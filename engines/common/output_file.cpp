/*
 * Creates, writes and closes the engine's output files, and any failure to create or write becomes
 * an error box with the system's reason. Text files made by create_output_file are listed by name
 * until closed or abandoned, so a formatted line whose arguments are refused can name its file.
 * WholeOutputFile removes its file unless close() completes.
 */
#include "engines/common/output_file.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/engine_messages.h"
#include "engines/common/finite_format.h"
#include "engines/common/input_file.h"
#include "platform/message_box.h"
#include "platform/text_lines.h"

namespace kova::engine {

namespace {

// The reason line is added only for a nonzero error, so a failure that sets no errno shows the
// text alone.
[[noreturn]] void fail_on_file(const char* name, const char* what, int error) {
    std::string text = std::string(name) + what;
    if (error != 0) text = with_system_reason(text, error);
    engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
}

// The common causes in the words of the messages; any other in the system's own.
std::string system_reason(int error) {
    // For example, ENOSPC gives the message's own words for a full disk; an unlisted errno gives
    // strerror's text.
    switch (error) {
        case ENOSPC:
            return "ディスクの空き容量が足りません";
        case EACCES:
        case EPERM:
            return "書き込みの権限がありません";
        case EISDIR:
            return "同じ名前のフォルダがあります";
        case EROFS:
            return "読み取り専用のディスクです";
        case EFBIG:
            return "ファイルの大きさが上限を超えます";
        default:
            return std::strerror(error);
    }
}

// The names of the text files open for output, so that a line that cannot be written names its file.
std::map<std::FILE*, std::string>& open_output_names() {
    // A function-local static, filled at creation and emptied at close or abandon, so a FILE* that
    // a later fopen reuses never carries an old name.
    static std::map<std::FILE*, std::string> names;
    return names;
}

const char* output_name(std::FILE* file) {
    const auto& names = open_output_names();
    const auto it = names.find(file);
    return it == names.end() ? nullptr : it->second.c_str();
}

}  // namespace

std::string with_system_reason(std::string text, int error) {
    return text + "\n(" + system_reason(error) + ")";
}

std::FILE* create_output_file(const char* name) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) {
        const std::string text = with_system_reason(std::string(name) + " が作成できません。", errno);
        engine_fatal(text.c_str(), kova::MB_OK | kova::MB_ICONERROR);
    }
    // The name is recorded only after the failed-open branch, so only open streams are listed.
    open_output_names()[f] = name;
    return f;
}

std::FILE* create_binary_file(const char* name, const char* kind) {
    std::FILE* f = std::fopen(name, "wb");
    // Binary files are not listed, so their lines are never named through output_name.
    if (!f) show_error_message(-1, with_system_reason(open_failure_text(kind, name), errno).c_str());
    return f;
}

void close_output_file(std::FILE* file, const char* name) {
    open_output_names().erase(file);
    // errno is cleared first so that a reason is shown only when flush or close sets one.
    errno = 0;
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    // The flush's errno is taken before fclose can overwrite it, and fclose's is used only when
    // the flush left none.
    int error = errno;
    // fclose runs even after a failed flush, so the stream is always released.
    ok = (std::fclose(file) == 0) && ok;
    if (error == 0) error = errno;
    if (!ok) fail_on_file(name, " に書き込みできません。", error);
}

void abandon_output_file(std::FILE* file) {
    open_output_names().erase(file);
    std::fclose(file);
}

WholeOutputFile::WholeOutputFile(const char* name) : name_(name), file_(create_output_file(name)) {}

WholeOutputFile::~WholeOutputFile() {
    // Reached without a completed close(): any open stream is abandoned and the partial file
    // removed.
    if (closed_) return;
    if (file_) abandon_output_file(file_);
    std::remove(name_.c_str());
}

void WholeOutputFile::close() {
    // file_ is cleared before close_output_file, so a destructor after a failed close never closes
    // the stream again, yet still removes the file because closed_ stays false.
    std::FILE* f = file_;
    file_ = nullptr;
    close_output_file(f, name_.c_str());
    closed_ = true;
}

void write_output_bytes(std::FILE* file, const char* name, const void* data, std::size_t size) {
    errno = 0;
    // A size of 0 writes nothing and cannot fail. errno is cleared so that a short write that sets
    // none shows no reason line.
    if (size != 0 && std::fwrite(data, 1, size, file) != size)
        fail_on_file(name, " に書き込みできません。", errno);
}

void put_line(std::FILE* file, std::string_view text) {
    kova::write_line(file, text);
}

void put_linev(std::FILE* file, const char* format, va_list args) {
    // The arguments are checked before formatting; output_name gives null for a file that
    // create_output_file did not make.
    require_finite_arguments(format, args, output_name(file));
    kova::write_formatted_line_v(file, format, args);
}

void put_printed_linev(std::FILE* file, const char* format, va_list args) {
    require_finite_arguments(format, args, output_name(file));
    put_line(file, printed_text(format, args));
}

void put_linef(std::FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    put_linev(file, format, args);
    va_end(args);
}

}  // namespace kova::engine
