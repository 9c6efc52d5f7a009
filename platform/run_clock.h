#pragma once
// The date and time that an engine run stamps on its reports: the local clock, or, when
// SOURCE_DATE_EPOCH is set, that instant in UTC, so that a run can be reproduced byte for byte.

namespace kova {

struct RunStamp {
    int year, month, day;
    int hour, minute, second;
};

RunStamp run_clock_now();

}  // namespace kova
