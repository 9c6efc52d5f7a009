#pragma once
// Bytes and lines of the files that tests write and read: a whole file, what a writer puts into a
// stream, a stream holding given bytes, the image of a fixed record, values of a binary file by offset,
// and text split into lines. Header-only, so that every test target can use it.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kova::test {

// The bytes of a file; empty when it is missing.
inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The files of a folder by name, with their bytes.
using FolderFiles = std::map<std::string, std::string>;

inline FolderFiles files_of(const std::filesystem::path& folder) {
    FolderFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = read_bytes(entry.path());
    return files;
}

// What write(std::FILE*) puts into a temporary stream.
template <class Write>
std::string written(Write write) {
    std::FILE* f = std::tmpfile();
    if (!f) throw std::runtime_error("cannot open a temporary stream");
    write(f);
    std::fflush(f);
    std::string out(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    const std::size_t read = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    if (read != out.size()) throw std::runtime_error("cannot read a temporary stream back");
    return out;
}

// A temporary stream holding bytes, positioned at its start, for a reader; the caller closes it.
inline std::FILE* stream_of(std::string_view bytes) {
    std::FILE* f = std::tmpfile();
    if (!f) throw std::runtime_error("cannot open a temporary stream");
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::fclose(f);
        throw std::runtime_error("cannot fill a temporary stream");
    }
    std::rewind(f);
    return f;
}

// The bytes of a fixed record as the engines write it: its struct is pinned to the file layout.
template <class Record>
std::string record_bytes(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The little-endian double and 32-bit integer at a byte offset of a binary file, decoded from the bytes
// rather than taken from memory. An offset past the end throws, which fails the test.
inline double double_at(std::string_view bytes, std::size_t offset) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline std::int32_t int_at(std::string_view bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return static_cast<std::int32_t>(bits);
}
template <std::size_t N>
double double_at(const unsigned char (&bytes)[N], std::size_t offset) {
    return double_at(std::string_view(reinterpret_cast<const char*>(bytes), N), offset);
}
template <std::size_t N>
std::int32_t int_at(const unsigned char (&bytes)[N], std::size_t offset) {
    return int_at(std::string_view(reinterpret_cast<const char*>(bytes), N), offset);
}

// The lines of a text whose lines end in CR LF, without their ends. Text after the last CR LF is no
// line, so that a lost line end shows in the count; a bare LF stays inside its line.
inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string_view::npos; at = end + 2)
        lines.emplace_back(text.substr(at, end - at));
    return lines;
}

inline void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace kova::test
