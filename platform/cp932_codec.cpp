/*
 * Converts between UTF-8 and code page 932 through iconv, collecting the output in 1024-byte
 * chunks. The strict forms throw CodecError on the first unconvertible input, and the lenient form
 * puts '?' for each such byte and goes on.
 */
#include "platform/cp932_codec.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace kova {
namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// lenient: replace each byte that cannot be converted by '?' and go on.
std::string convert(std::string_view in, const char* to, const char* from, bool lenient) {
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) throw CodecError(std::string("no converter from ") + from);
    // The descriptor is closed on every way out, thrown errors included.
    std::unique_ptr<void, IconvCloser> cd(raw);

    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char buf[1024];
    while (src_left > 0) {
        char* dst = buf;
        size_t dst_left = sizeof buf;
        size_t rc = iconv(raw, &src, &src_left, &dst, &dst_left);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (rc == static_cast<size_t>(-1)) {
            // E2BIG only means the chunk is full; that chunk was already appended, so converting
            // goes on.
            if (errno == E2BIG) continue;
            if (!lenient) throw CodecError("text cannot be converted");
            // Input that ends inside a double-byte character also lands here; the byte is skipped
            // and the shift state reset.
            out.push_back('?');
            ++src;
            --src_left;
            iconv(raw, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* dst = buf;
    size_t dst_left = sizeof buf;
    // Flushes any closing shift sequence the converter still holds.
    iconv(raw, nullptr, nullptr, &dst, &dst_left);
    out.append(buf, static_cast<size_t>(dst - buf));
    return out;
}

}  // namespace

std::string cp932_from_utf8(std::string_view utf8) { return convert(utf8, "CP932", "UTF-8", false); }
std::string utf8_from_cp932(std::string_view cp932) { return convert(cp932, "UTF-8", "CP932", false); }
bool is_cp932_text(std::string_view cp932) {
    try {
        // The converted text is discarded; only whether it throws counts.
        utf8_from_cp932(cp932);
        return true;
    } catch (const CodecError&) {
        return false;
    }
}

std::string utf8_from_cp932_lenient(std::string_view cp932) {
    return convert(cp932, "UTF-8", "CP932", true);
}

}  // namespace kova
