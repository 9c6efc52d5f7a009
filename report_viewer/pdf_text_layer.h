#pragma once
// The text layer of a PDF file that Qt's PDF engine wrote. The engine draws each text as glyphs and
// tells a reader which character each glyph stands for in a ToUnicode map per font, where it writes,
// for a glyph that the font draws for several characters, the first of them in code order. The
// Japanese fonts draw many common kanji with the glyph of their Kangxi radical (土 and ⼟ U+2F1F, 水,
// 力, 面, 用, ...), the full-width space with the em space's and the space with the tab's: searched or
// copied, the PDF would give those characters instead of the ones printed.

#include <functional>
#include <string>

namespace kova::report {

// Passes each character that a ToUnicode map of the PDF gives a single glyph through `printed`, which
// answers the character the reports print with that glyph (or the code itself). The codes are
// rewritten in place in the same four hex digits, so that no offset or length of the file changes.
// A run of glyphs that the map gives as consecutive characters is kept as written: the characters it
// would take to correct (radicals, spaces) do not come as such a run from report text.
void correct_text_layer(std::string& pdf, const std::function<char16_t(char16_t)>& printed);

}  // namespace kova::report
