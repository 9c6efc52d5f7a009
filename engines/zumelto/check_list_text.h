#pragma once

namespace kova::engine {

// The input checklist as plain text, "DUZ_CHEK.TMP": every design condition of the run as a labelled
// line, group by group, so that the user can check the input on paper. Left in the program folder.

// Writes the file whole from the engine design data; a file that cannot be written ends the run.
void write_check_list_text();

}  // namespace kova::engine
