#pragma once

namespace kova::engine {

struct HemironRun;

// This engine's stage of "CAL_ANS.DAT": it reads what the block engine left and writes the file back
// with its slots filled and the layer tables appended, then rewrites "CAL_ANS.TXT".

// Reads the first stage into cal_ans. Without the file the run fails with a note on the console and no
// box; a file too short to hold the first stage fails it with an "error" box.
void read_cal_ans(HemironRun& run);

// "CAL_ANS.DAT" (5,040 bytes) from cal_ans, then "CAL_ANS.TXT" from its two records.
void write_cal_ans(HemironRun& run);

}  // namespace kova::engine
