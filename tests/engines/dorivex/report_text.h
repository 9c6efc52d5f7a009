#pragma once
// What a report writer puts into a file, and the expected text from UTF-8 lines.

#include <cstdio>
#include <string>

template <class Write>
std::string written(Write write) {
    std::FILE* f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::string out(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    out.resize(std::fread(out.data(), 1, out.size(), f));
    std::fclose(f);
    return out;
}
