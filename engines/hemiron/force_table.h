#pragma once
// The force tables: the pieces into which one pressure distribution of one load case is split, with
// the totals of its ResultantRecord slots, one file of 3,220 bytes per force kind and case. The
// report engine reads them for its force tables.

#include <cstdint>

#include "engines/common/force_table_file.h"

namespace kova::engine {

struct HemironRun;

// The sums of the forces and of the moments of the first piece_cnt[load_case] pieces.
double piece_force_total(HemironRun& run, std::int32_t load_case);
double piece_moment_total(HemironRun& run, std::int32_t load_case);

// Each writes its file of the case ("?1" normal, "?2" seismic) from the pieces and the case's
// ResultantRecord. A file that cannot be opened ends the run with the writer's message.
void write_dat_syu(HemironRun& run, std::int32_t load_case);  // active, horizontal
void write_dat_eki2(HemironRun& run,
                    std::int32_t load_case);  // "DAT_EKI2.DAT" in both cases, the seismic count
void write_dat_jyu(HemironRun& run, std::int32_t load_case);          // passive, horizontal
void write_dat_ent_active(HemironRun& run, std::int32_t load_case);   // active, vertical
void write_dat_ent_passive(HemironRun& run, std::int32_t load_case);  // passive, vertical; total moment 0
void write_dat_sui(HemironRun& run, std::int32_t load_case);          // residual water

}  // namespace kova::engine
