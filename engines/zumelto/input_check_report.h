#pragma once

namespace kova::engine {

// The input checklist as a report, "DM0000CK.PDT": the plain-text checklist cut into text pages of 60
// lines ("DUZ_CHE1.PFM" to "DUZ_CHE10.PFM", laid out by the installed page "DUZ_CHEK.PFM"), then the
// block pages of the block-condition report.

// Reads "DUZ_CHEK.TMP" back and writes the pages and the report. A line longer than 127 bytes is cut
// into pieces of at most 127 bytes on character boundaries, each piece a line of its own; lines beyond
// the tenth page are not printed. A file that cannot be read or written ends the run.
void write_input_check_pdt();

}  // namespace kova::engine
