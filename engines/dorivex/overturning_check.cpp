#include "engines/dorivex/overturning_check.h"

#include "engines/common/print_description.h"
#include "engines/dorivex/check_report.h"

namespace kova::engine {

double resisting_moment(const ResultantSlots& r) {
    return r[16] + r[26] + r[25] + r[28] + r[29];
}

double overturning_moment(const ResultantSlots& r) {
    return r[19] + r[23] + r[24] + r[22] + r[27];
}

OverturningResult compute_overturning(const ResultantSlots& r, double required_fs) {
    OverturningResult o;
    o.Mr = resisting_moment(r);
    o.Mo = overturning_moment(r);
    o.fs = truncate_fs(checked_quotient(o.Mr, o.Mo, "転倒の安全率 Fs"));
    o.pass = o.fs >= required_fs;
    return o;
}

void write_overturning_report(std::FILE* f, int load_case, const ResultantSlots& r, double required_fs,
                              int backfill_vertical_option, const OverturningResult& o) {
    pdt_template(f, 1, case_template(load_case, backfill_vertical_option != 0 ? "TEN1e" : "TEN01").c_str());
    pdt_value(f, 0, "%4.1lf", required_fs);
    pdt_value(f, 1, "%10.3lf", r[16]);
    pdt_value(f, 2, "%10.3lf", r[26]);
    pdt_value(f, 20, "%10.3lf", r[29]);
    pdt_value(f, 21, "%10.3lf", r[28]);
    pdt_value(f, 3, "%10.3lf", r[25]);
    pdt_value(f, 4, "%10.3lf", o.Mr);
    int n = 5;
    if (load_case == 1) pdt_value(f, n++, "%10.3lf", r[19]);
    pdt_value(f, n++, "%10.3lf", r[23]);
    pdt_value(f, n++, "%10.3lf", r[22]);
    pdt_value(f, 22, "%10.3lf", r[27]);
    if (load_case == 1) pdt_value(f, 23, "%10.3lf", r[24]);
    pdt_value(f, n++, "%10.3lf", o.Mo);
    pdt_value(f, n++, "%10.3lf", o.Mr);
    pdt_value(f, n++, "%10.3lf", o.Mo);
    pdt_value(f, n++, "%6.3lf", o.fs);
    put_comparison(f, n++, o.pass);
    pdt_value(f, n++, "%6.3lf", required_fs);
    put_verdict(f, n, o.pass);
}

}  // namespace kova::engine
