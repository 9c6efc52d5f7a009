#pragma once
// Texts of the report files as the viewer shows them. The files hold code-page-932 bytes; a text is
// cut into runs on the base line, lowered or raised, each with the UTF-8 to show and its width in
// half-width character cells (its code-page-932 bytes), which is how the writers measure a text.

#include <string>
#include <string_view>
#include <vector>

namespace kova::report {

struct TextRun {
    std::string text;  // UTF-8
    int cells = 0;     // half-width character cells: the run's code-page-932 bytes
    int shift = 0;     // 0 on the base line, -1 lowered, +1 raised
    bool operator==(const TextRun&) const = default;
};
using TextRuns = std::vector<TextRun>;

// UTF-8 of code-page-932 bytes for display: bytes that are no character become '?', control
// characters '?' and a tab a blank, so that a damaged file never puts garbage on a page.
std::string display_text(std::string_view cp932);

// Whether display_text shows the text as it is written: every byte part of a character, and no
// control character but a tab. A NUL or a stray byte in a value is damage that a page notes.
bool shown_as_written(std::string_view cp932);

// A text of at most `cells` half-width cells: one longer is cut on a character boundary and marked
// "…" (two cells) where cut.
std::string fitted_text(std::string_view cp932, std::size_t cells);

// The whole text as one run on the base line.
TextRuns plain_runs(std::string_view cp932);

// One of the viewer's own texts (UTF-8) as one run, measured by its code-page-932 bytes.
TextRuns own_text_runs(std::string_view utf8);

// A drawing-file text: "\D" lowers and "\U" raises what follows up to a blank, an apostrophe, the
// next shift or the end of the text.
TextRuns drawing_text_runs(std::string_view cp932);

// A table-form cell: "$S" opens a lowered and "$U" a raised part, "$Z" closes either.
TextRuns form_text_runs(std::string_view cp932);

// Width of the runs in half-width cells, a shifted run counted at the reduced size it is drawn with.
double runs_cells(const TextRuns& runs);

// Size of a lowered or raised run against its base line text, and how far it moves (in character
// heights): one rule for every back end and for the layout.
inline constexpr double kShiftedSize = 0.65;
inline constexpr double kLoweredBy = 0.2;
inline constexpr double kRaisedBy = 0.45;

// Number of bytes of the code-page-932 character that starts at text[at].
std::size_t cp932_char_bytes(std::string_view text, std::size_t at);

}  // namespace kova::report
