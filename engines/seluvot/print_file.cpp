#include "engines/seluvot/print_file.h"

#include <cerrno>
#include <string>

#include "engines/common/engine_messages.h"
#include "engines/common/output_file.h"

namespace kova::engine {

std::FILE* open_print_file(const char* name) {
    // Lines end in CR LF written by the line writer, so the file is opened as bytes.
    std::FILE* f = std::fopen(name, "wb");
    if (!f) {
        const std::string text =
            with_system_reason(std::string("印字用ファイル(") + name + ")がオープンできません.", errno);
        show_error_message(-1, text.c_str());
    }
    return f;
}

void close_print_file(std::FILE* file, const char* name) {
    close_output_file(file, name);
}

}  // namespace kova::engine
