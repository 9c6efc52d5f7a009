/*
 * Turns code-page-932 text into UTF-8 for display and into runs of text, each with a shift of -1,
 * 0 or 1. Drawing text switches the shift with "\D" and "\U", and form text with "$S", "$U" and
 * "$Z". RunBuilder joins neighbouring characters of the same shift into one run and keeps each
 * run's width in half-width cells. runs_cells adds up those widths.
 */
#include "report_viewer/report_text.h"

#include "platform/cp932_clip.h"
#include "platform/cp932_codec.h"

namespace kova::report {

std::size_t cp932_char_bytes(std::string_view text, std::size_t at) {
    // A lead byte in the last position counts as a single byte, so no read goes past the end.
    if (is_cp932_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size()) return 2;
    return 1;
}

std::string display_text(std::string_view cp932) {
    std::string out = utf8_from_cp932_lenient(cp932);
    // Control bytes in UTF-8 are never part of a multibyte sequence, so replacing them byte by
    // byte keeps the text valid.
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t')
            c = ' ';
        else if (u < 0x20 || u == 0x7F)
            c = '?';
    }
    return out;
}

bool shown_as_written(std::string_view cp932) {
    for (char c : cp932) {
        const auto u = static_cast<unsigned char>(c);
        // A tab is allowed. Any other control byte, or text that does not convert, is not shown as
        // written.
        if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
    }
    try {
        utf8_from_cp932(cp932);
    } catch (const CodecError&) {
        return false;
    }
    return true;
}

std::string fitted_text(std::string_view cp932, std::size_t cells) {
    // One byte is one cell, so for example a 14-byte text in 10 cells is clipped to 8 bytes and
    // gets the 2-byte ending, 10 in all.
    if (cp932.size() <= cells) return std::string(cp932);
    return std::string(clip_cp932(cp932, cells > 2 ? cells - 2 : 0)) + "\x81\x63";
}

namespace {

// Collects characters into runs; a run is closed when the shift changes.
class RunBuilder {
  public:
    void add(std::string_view bytes, int shift) {
        if (shift != shift_) flush();
        shift_ = shift;
        pending_.append(bytes);
    }
    TextRuns finish() {
        flush();
        return std::move(runs_);
    }

  private:
    void flush() {
        if (pending_.empty()) return;
        // Cells are counted from the code-page-932 bytes before conversion.
        runs_.push_back({display_text(pending_), static_cast<int>(pending_.size()), shift_});
        pending_.clear();
    }
    TextRuns runs_;
    std::string pending_;
    int shift_ = 0;
};

}  // namespace

TextRuns plain_runs(std::string_view cp932) {
    RunBuilder b;
    b.add(cp932, 0);
    return b.finish();
}

TextRuns own_text_runs(std::string_view utf8) {
    if (utf8.empty()) return {};
    // If the text does not convert, its UTF-8 byte count is the fallback width.
    int cells = static_cast<int>(utf8.size());
    try {
        cells = static_cast<int>(cp932_from_utf8(utf8).size());
    } catch (const CodecError&) {
        // measured by its UTF-8 bytes: wider than it is, never narrower
    }
    return {TextRun{std::string(utf8), cells, 0}};
}

TextRuns drawing_text_runs(std::string_view cp932) {
    RunBuilder b;
    int shift = 0;
    for (std::size_t at = 0; at < cp932.size();) {
        const std::size_t n = cp932_char_bytes(cp932, at);
        const char c = cp932[at];
        // "\D" sets the shift to -1 and "\U" to 1, and the code itself is not drawn. A backslash
        // at the end is drawn.
        if (n == 1 && c == '\\' && at + 1 < cp932.size() && (cp932[at + 1] == 'D' || cp932[at + 1] == 'U')) {
            shift = cp932[at + 1] == 'D' ? -1 : 1;
            at += 2;
            continue;
        }
        // A space or apostrophe ends the shift and is itself drawn unshifted.
        if (n == 1 && (c == ' ' || c == '\'')) shift = 0;
        b.add(cp932.substr(at, n), shift);
        at += n;
    }
    return b.finish();
}

TextRuns form_text_runs(std::string_view cp932) {
    RunBuilder b;
    int shift = 0;
    for (std::size_t at = 0; at < cp932.size();) {
        const std::size_t n = cp932_char_bytes(cp932, at);
        // Any other "$" pair is drawn as written. The shift lasts until the next code.
        if (n == 1 && cp932[at] == '$' && at + 1 < cp932.size()) {
            const char k = cp932[at + 1];
            if (k == 'S' || k == 'U' || k == 'Z') {
                shift = k == 'S' ? -1 : k == 'U' ? 1 : 0;
                at += 2;
                continue;
            }
        }
        b.add(cp932.substr(at, n), shift);
        at += n;
    }
    return b.finish();
}

double runs_cells(const TextRuns& runs) {
    double cells = 0;
    // Shifted runs are scaled, so 4 plain cells plus 2 shifted cells come to 4 + 2 × kShiftedSize.
    for (const TextRun& r : runs) cells += r.shift == 0 ? r.cells : r.cells * kShiftedSize;
    return cells;
}

}  // namespace kova::report
