#include "engines/common/check_summary.h"

#include "engines/common/output_file.h"

CheckSummary check_summary[2];

void write_check_summary_lines(std::FILE* file, const CheckSummary cases[2]) {
    for (int c = 0; c < 2; ++c) {
        const CheckSummary& s = cases[c];
        put_linef(file, "%lf,%lf,%d", s.value[0], s.limit[0], s.flag[0]);
        put_linef(file, "%lf,%lf,%d", s.value[1], s.limit[1], s.flag[1]);
        put_linef(file, "%lf,%lf,%d", s.value[2], s.limit[2], s.flag[2]);
        put_linef(file, "%lf,%lf,%d", s.value[3], s.limit[3], s.flag[3]);
        put_linef(file, "%lf,%lf,%d", s.value[4], s.limit[4], s.flag[4]);
        // The short-wall shear has no limit of its own: it repeats the shear limit.
        put_linef(file, "%lf,%lf,%d", s.value[5], s.limit[4], s.flag[5]);
        put_linef(file, "%lf,%lf,%lf,%lf,%d", s.value[6], s.value[7], s.value[8], s.limit[5], s.flag[6]);
        put_linef(file, "%lf,%lf,%d", s.value[9], s.limit[6], s.flag[7]);
    }
}

int write_check_summary() {
    const char* name = "CAL_ANZ.DAT";
    std::FILE* file = create_output_file(name);
    write_check_summary_lines(file, check_summary);
    close_output_file(file, name);
    return 0;
}
