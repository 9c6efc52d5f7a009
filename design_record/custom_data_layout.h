#pragma once
// The lines 1 to 13 of the custom data "DUZ_DAT.CST", described once for the windowed program's writer
// and reader and for the engines' reader, with the calls of conditions_layout.h. Line 14
// (PassiveVerticalOption), which an older file lacks (then it is 1), is each side's own; it is the last:
// a file with a line after it is damaged on both sides.

#include "design_record/design_record.h"

namespace kova {

template <class IO>
void custom_data_lines_1_to_13(IO& io, CustomData& c) {
    io.d(c.WallFrictionAngle);
    io.dd(c.ClayCollapseAngle[kNormalCase], c.ClayCollapseAngle[kSeismicCase]);
    io.d(c.ConsolidationCoefficient);
    io.d(c.RestPressureCoefficient);
    io.d(c.GroundDummyLength);
    io.option(c.ClayNegativeRootOption, 0, 3);
    io.option(c.ToeRestraintOption, 0, 2);
    io.option(c.SurchargeLoadMethod, 0, 2);
    io.option(c.SeismicRoundingMethod, 0, 1);
    io.option(c.NikenResidualWaterOption, 0, 1);
    io.option(c.NikenFrontWaterOption, 0, 1);
    io.d(c.PullOutPitch);
    io.option(c.BackfillVerticalOption, 0, 1);
}

// Line 14, read only when the file holds it: an option of two values, like line 13.
template <class IO>
void custom_data_line_14(IO& io, CustomData& c) {
    io.option(c.PassiveVerticalOption, 0, 1);
}

// The value of line 14 that a calculation works with. The file keeps the user's choice (the customisation
// dialog shows it, greyed, while the backfill's vertical force is not considered, and writes it back), but
// without the backfill's vertical force (line 13 not 0) the passive vertical component is not considered
// either: then it is 1, whatever line 14 holds.
inline int passive_vertical_in_effect(const CustomData& c) {
    return c.BackfillVerticalOption != 0 ? 1 : c.PassiveVerticalOption;
}

}  // namespace kova
