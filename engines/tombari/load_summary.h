#pragma once
// The load tables of the block report: vertical loads with lever arms and moments (each computed case),
// buoyancy (once) and seismic inertia with heights and moments (seismic case). They build the running
// sums from which the resultants are filled.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kova::engine {

struct TombariRun;

// One body-top surcharge strip of the current case, as the load tables list it.
struct SurchargeStripRow {
    double weight, arm, moment;              // kN/m, m, kN*m/m
    double inertia, height, inertia_moment;  // seismic case only
};

void write_vertical_summary(TombariRun& run,
                            std::FILE* pdt);  // "$1  DUZ_BLV.PFM", then the normal case's vertical-load table
void write_buoyancy_summary(TombariRun& run, std::FILE* pdt);  // "$1  DUZ_FRV.PFM", then the buoyancy table
void write_seismic_summary(TombariRun& run, std::FILE* pdt);   // "$0  DUZ_BLH.PFM", then the seismic table

// "M_BLKV_A.PFM" in the normal case, "M_BLKS_A.PFM" in the seismic case; sums total_weight anew.
void write_vertical_table(TombariRun& run, std::FILE* pdt, std::int32_t load_case);
// "M_FRKV_A.PFM": a table, or a text note when the residual water level lies at or below the improved
// ground; sums total_buoyancy.
void write_buoyancy_table(TombariRun& run, std::FILE* pdt);
// "M_BLKH_A.PFM"; sums total_inertia and total_weight.
void write_seismic_table(TombariRun& run, std::FILE* pdt);

}  // namespace kova::engine
